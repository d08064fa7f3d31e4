// The window loop on SDL's dummy video driver, driven by pushed events: keys, the pointer
// under scaling, closing the window, and the dialogs answered by pointer and by keys.
#include "platform/window.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "common/adverts.h"
#include "common/global_state.h"
#include "common/style.h"
#include "host/dialog_look.h"
#include "quiz/typed_layout.h"
#include "support.h"

namespace {

class WindowLoop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    TTF_Init();
  }
  static void TearDownTestSuite() {
    TTF_Quit();
    SDL_Quit();
  }

  void open(int w, int h) {
    lq::Options o;
    o.window_w = w;
    o.window_h = h;
    o.data_dir = dir_.path();
    std::string error;
    ASSERT_TRUE(window_.open(o, LITQUIZ_BUILD_ASSETS, error)) << error;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    window_.poll_events();
  }

  static void push_key(SDL_EventType type, SDL_Keycode key) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.keysym.sym = key;
    ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&ev);
  }
  static void push_pad(Uint8 button) {
    SDL_Event ev{};
    ev.type = SDL_CONTROLLERBUTTONDOWN;
    ev.cbutton.button = button;
    ev.cbutton.state = SDL_PRESSED;
    SDL_PushEvent(&ev);
  }
  static void push_click(int x, int y, int clicks = 1) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEBUTTONDOWN;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.which = 0;
    ev.button.clicks = Uint8(clicks);
    ev.button.x = x;
    ev.button.y = y;
    SDL_PushEvent(&ev);
  }

  lq::test::TempDir dir_;
  lq::GameWindow window_;
};

TEST_F(WindowLoop, KeysArriveAsTheGamesCodesAndTextFillsTheBuffer) {
  open(1280, 720);
  struct Case {
    SDL_Keycode key;
    int code;
  } cases[] = {{SDLK_RETURN, lq::keys::kEnter},
               {SDLK_KP_ENTER, lq::keys::kEnter},
               {SDLK_AC_BACK, lq::keys::kBackspace},
               {SDLK_SPACE, lq::keys::kSpace},
               {SDLK_DOWN, lq::keys::kDown},
               {SDLK_q, 'Q'},
               {SDLK_7, '7'},
               {SDLK_DELETE, lq::keys::kDelete}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    push_key(SDL_KEYDOWN, c.key);
    window_.poll_events();
    EXPECT_EQ(window_.pending_input().pressed.count(c.code), 1u);
    EXPECT_EQ(window_.pending_input().held.count(c.code), 1u);
    window_.run_frame();
    EXPECT_EQ(window_.pending_input().pressed.count(c.code), 0u) << "pressed for one frame";
    EXPECT_EQ(window_.pending_input().held.count(c.code), 1u) << "held until released";
    push_key(SDL_KEYUP, c.key);
    window_.poll_events();
    EXPECT_EQ(window_.pending_input().held.count(c.code), 0u);
  }
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "ёж");
  SDL_PushEvent(&text);
  window_.poll_events();
  EXPECT_EQ(window_.world().typed_text, "ёж");
  push_key(SDL_KEYDOWN, SDLK_BACKSPACE);
  window_.poll_events();
  EXPECT_EQ(window_.world().typed_text, "ё") << "Backspace takes one character, not one byte";
}

TEST_F(WindowLoop, PointerLandsInRoomUnitsUnderScalingAndBars) {
  struct Case {
    int w, h, px, py;
    double rx, ry;
  } cases[] = {
      {1280, 720, 640, 360, 512, 288},  // 1.25 times the room, no bars
      {1280, 720, 0, 0, 0, 0},
      {1280, 800, 0, 40, 0, 0},  // bars of 40 pixels above and below
      {1280, 800, 1280, 760, 1024, 576},
      {800, 800, 400, 400, 512, 288},  // bars at top and bottom of a square window
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.px << "," << c.py);
    lq::GameWindow window;
    lq::Options o;
    o.window_w = c.w;
    o.window_h = c.h;
    o.data_dir = dir_.path();
    std::string error;
    ASSERT_TRUE(window.open(o, LITQUIZ_BUILD_ASSETS, error)) << error;
    window.present();  // fits the canvas to the window
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    push_click(c.px, c.py);
    window.poll_events();
    ASSERT_EQ(window.pending_input().presses.size(), 1u);
    EXPECT_NEAR(window.pending_input().presses[0].x, c.rx, 0.01);
    EXPECT_NEAR(window.pending_input().presses[0].y, c.ry, 0.01);
  }
}

// A double click on «Играть»: the first press opens the mode choice; the second, some
// frames later where a mode card now stands, was aimed at the menu and opens nothing.
TEST_F(WindowLoop, TheSecondPressOfADoubleClickStaysWithTheScreenItWasAimedAt) {
  open(1280, 720);
  window_.present();
  lq::Element* play = window_.world().find("o_game");
  ASSERT_NE(play, nullptr);
  const int px = int(play->x * 1.25), py = int(play->y * 1.25);
  push_click(px, py, 1);
  window_.poll_events();
  window_.run_frame();
  ASSERT_EQ(window_.world().screen(), "r_choose");
  for (int i = 0; i < 8; ++i) window_.run_frame();
  push_click(px, py, 2);
  window_.poll_events();
  window_.run_frame();
  window_.run_frame();
  EXPECT_EQ(window_.world().screen(), "r_choose");
  // A single press there is the player's own: it opens the card.
  push_click(px, py, 1);
  window_.poll_events();
  window_.run_frame();
  window_.run_frame();
  EXPECT_NE(window_.world().screen(), "r_choose");
}

// The pad's buttons arrive as the game's, through SDL's game-controller events; Tab with
// Shift is a key of its own.
TEST_F(WindowLoop, PadButtonsAndShiftTabArrive) {
  open(1280, 720);
  const struct {
    Uint8 button;
    int code;
  } cases[] = {{SDL_CONTROLLER_BUTTON_A, lq::pad::kA},
               {SDL_CONTROLLER_BUTTON_B, lq::pad::kB},
               {SDL_CONTROLLER_BUTTON_DPAD_DOWN, lq::pad::kDown},
               {SDL_CONTROLLER_BUTTON_DPAD_LEFT, lq::pad::kLeft}};
  for (const auto& c : cases) {
    SDL_Event ev{};
    ev.type = SDL_CONTROLLERBUTTONDOWN;
    ev.cbutton.button = c.button;
    ev.cbutton.state = SDL_PRESSED;
    SDL_PushEvent(&ev);
    window_.poll_events();
    EXPECT_EQ(window_.pending_input().pad_pressed.count(c.code), 1u) << c.code;
    window_.run_frame();
    EXPECT_TRUE(window_.pending_input().pad_pressed.empty()) << "pressed for one frame";
  }
  SDL_SetModState(KMOD_LSHIFT);
  push_key(SDL_KEYDOWN, SDLK_TAB);
  window_.poll_events();
  EXPECT_EQ(window_.pending_input().pressed.count(lq::keys::kBackTab), 1u);
  SDL_SetModState(KMOD_NONE);
  window_.run_frame();
  push_key(SDL_KEYDOWN, SDLK_TAB);
  window_.poll_events();
  EXPECT_EQ(window_.pending_input().pressed.count(lq::keys::kTab), 1u);
}

// At the smallest window the letter keys are still a finger's target and the small text reads.
TEST(WindowSize, TheSmallestWindowKeepsKeysAFingerWide) {
  const double scale =
      std::min(double(lq::kMinWindowWidth) / lq::kRoomWidth, double(lq::kMinWindowHeight) / lq::kRoomHeight);
  EXPECT_GE(lq::typed_layout::kKey * scale, 44.0) << "a letter key, in points";
  EXPECT_GE(22 * scale, 15.0) << "the smallest text, in points";
}

// Taps count as SDL counts clicks: soon after the last one and near it, the run goes on.
TEST(TapRun, CountsTheTapsOfADoubleTap) {
  lq::TapRun taps;
  EXPECT_EQ(taps.next({100, 100}, 1000), 1);
  EXPECT_EQ(taps.next({110, 95}, 1200), 2);
  EXPECT_EQ(taps.next({110, 95}, 1900), 1) << "too late";
  EXPECT_EQ(taps.next({300, 95}, 2000), 1) << "too far";
}

// The house banner lies at the bottom centre of the picture, a quarter of its width, as in
// the headless picture, whatever the window's size and the desktop's.
TEST_F(WindowLoop, TheHouseBannerStandsInThePictureAsHeadlessAtEverySize) {
  const struct { int w, h; } sizes[] = {{1280, 720}, {600, 780}, {3840, 2160}, {1024, 1024}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
    lq::GameWindow window;
    lq::Options o;
    o.window_w = size.w;
    o.window_h = size.h;
    o.data_dir = dir_.path();
    std::string error;
    ASSERT_TRUE(window.open(o, LITQUIZ_BUILD_ASSETS, error)) << error;
    window.run_frame();
    auto* banner = dynamic_cast<lq::HouseBanner*>(window.world().find("o_house_ads"));
    ASSERT_NE(banner, nullptr);
    lq::Rect r;
    ASSERT_TRUE(banner->placed(r));
    EXPECT_NEAR(r.left, 384, 0.01);
    EXPECT_NEAR(r.right, 640, 0.01);
    EXPECT_NEAR(r.top, 536, 0.01);
    EXPECT_NEAR(r.bottom, 576, 0.01);
  }
}

TEST_F(WindowLoop, ClosingTheWindowEndsTheGameAndSavesTheProfile) {
  open(1280, 720);
  lq::global(window_.world()).money = 321;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window_.poll_events()) << "the loop stops";
  window_.close();
  EXPECT_TRUE(window_.world().ended());
  EXPECT_NE(dir_.read("global.ini").find("money=321"), std::string::npos);
}

// Neither HOME nor a data folder from SDL: the game says so once and plays without saving;
// the folder it was started in (here one with a global.ini of someone else's) is not touched.
TEST_F(WindowLoop, WithNoDataFolderNothingIsWrittenWhereTheGameStarted) {
  const std::string foreign = "[GLOBAL]\nmoney=7\nsomeone=else\n";
  dir_.write("global.ini", foreign);
  const std::filesystem::path before = std::filesystem::current_path();
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  std::string xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  ::unsetenv("HOME");
  ::unsetenv("XDG_DATA_HOME");
  std::filesystem::current_path(dir_.path());
  lq::Options o;
  o.window_w = 1280;
  o.window_h = 720;
  std::string error;
  testing::internal::CaptureStderr();
  const bool opened = window_.open(o, LITQUIZ_BUILD_ASSETS, error);
  if (opened) {
    EXPECT_EQ(lq::global(window_.world()).money, 0) << "the folder's file is not the game's";
    lq::global(window_.world()).money = 321;
    window_.world().goto_screen("r_choose");
    window_.run_frame();
    window_.close();
  }
  const std::string said = testing::internal::GetCapturedStderr();
  std::filesystem::current_path(before);
  if (!home.empty()) ::setenv("HOME", home.c_str(), 1);
  if (!xdg.empty()) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  ASSERT_TRUE(opened) << error;
  EXPECT_NE(said.find("this run is not saved"), std::string::npos) << said;
  EXPECT_EQ(dir_.read("global.ini"), foreign);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_.path())) ++files;
  EXPECT_EQ(files, 1) << "nothing else written there";
}

TEST_F(WindowLoop, DialogsAnswerByPointerEnterAndEscape) {
  open(1280, 720);
  window_.present();
  const double s = 1280.0 / 1024;
  auto at = [&](double room_x) {
    return [=] { push_click(int(room_x * s), int(lq::DialogLook::kButtonsY * s)); };
  };
  struct Case {
    const char* what;
    std::function<void()> push;
    bool question, answer;
  } cases[] = {
      {"Enter", [] { push_key(SDL_KEYDOWN, SDLK_RETURN); }, true, true},
      {"Escape", [] { push_key(SDL_KEYDOWN, SDLK_ESCAPE); }, true, false},
      {"Android back", [] { push_key(SDL_KEYDOWN, SDLK_AC_BACK); }, true, false},
      {"yes button", at(lq::DialogLook::kYesX), true, true},
      {"no button", at(lq::DialogLook::kNoX), true, false},
      {"pad A", [] { push_pad(SDL_CONTROLLER_BUTTON_A); }, true, true},
      {"pad B", [] { push_pad(SDL_CONTROLLER_BUTTON_B); }, true, false},
      {"OK of a message", at(lq::DialogLook::kOkX), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    push_click(5, 5);  // off every button: the dialog waits on
    c.push();
    if (c.question) {
      EXPECT_EQ(window_.world().dialogs().ask(window_.world(), "Вы уверены?"), c.answer);
    } else {
      window_.world().dialogs().message(window_.world(), "Недостаточно монет!");  // returns once answered
    }
  }
}

// When the renderer loses its textures (Android resume, some GL drivers), the pictures and
// texts are made again for the next frame instead of being drawn from dead textures.
TEST_F(WindowLoop, TexturesAreMadeAgainAfterARenderReset) {
  open(1280, 720);
  window_.run_frame();  // the menu's first frame
  window_.present();
  EXPECT_GT(window_.canvas().take_render_count(), 0) << "the first frame is made";
  window_.present();
  EXPECT_EQ(window_.canvas().take_render_count(), 0) << "a steady frame makes nothing";
  for (Uint32 type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
    SDL_Event ev{};
    ev.type = type;
    SDL_PushEvent(&ev);
    window_.poll_events();
    window_.present();
    EXPECT_GT(window_.canvas().take_render_count(), 0) << "made again after event " << type;
  }
}

// The open files, the fonts apart: a face is held open once for measuring and once a size in
// use for drawing, and which sizes a window shows at once depends on its size; every other
// file (cache files, the writer's, sockets) must not outlive its use.
struct OpenFiles {
  int fonts = 0;
  int other = 0;
};

OpenFiles open_files() {
  OpenFiles n;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    auto target = std::filesystem::read_symlink(e.path(), ec);
    (target.extension() == ".ttf" ? n.fonts : n.other) += 1;
  }
  return n;
}

long resident_kib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// A storm of window resizes between the smallest window and 4K: after each, the open files
// are back where they were and memory does not creep. LITQUIZ_RESIZE_STORM sets how many
// (1000 for the long form; the tests run a short one).
// Open files and memory are counted only once the picture workers have nothing left to do
// (they open cache files for a moment): what is counted does not depend on how busy the
// machine is.
void wait_for_the_workers(lq::GameWindow& window) {
  for (int i = 0; i < 60000 && !window.canvas().prewarm_idle(); ++i) {
    window.canvas().collect_prewarmed(size_t(1) << 40);  // what is made is taken, as frames take it
    SDL_Delay(1);
  }
  ASSERT_TRUE(window.canvas().prewarm_idle()) << "the picture workers finished within a minute";
}

TEST_F(WindowLoop, ResizeStormLeavesFilesAndMemoryWhereTheyWere) {
  open(1280, 720);
  window_.run_frame();
  window_.present();
  wait_for_the_workers(window_);
  const OpenFiles files = open_files();
  // Every named font at most twice: once to measure, once at the size it is drawn.
  const int font_bound = 2 * int(lq::game_fonts().faces().size());
  int early_peak = files.other;
  int storm = 40;
  if (const char* n = std::getenv("LITQUIZ_RESIZE_STORM")) storm = std::max(1, std::atoi(n));
  std::mt19937 rng(3);
  long settled = 0;
  for (int i = 0; i < storm; ++i) {
    int w = std::uniform_int_distribution<int>(320, 3840)(rng);
    int h = std::uniform_int_distribution<int>(180, 2160)(rng);
    window_.resize_for_test(w, h);
    window_.run_frame();
    // Shown whole before the next resize, however busy the machine: the texts (and so the
    // font sizes) each size asks for are then the same in every run.
    for (int k = 0; k < 500 && !window_.present(); ++k) SDL_Delay(1);
    // Fonts given up at one scale are kept to be reused at the next, so they never pile up past
    // one a named font and size in use; the other files are back where they were.
    wait_for_the_workers(window_);
    const OpenFiles now = open_files();
    EXPECT_LE(now.fonts, font_bound) << "fonts after resize " << i << " to " << w << "x" << h;
    EXPECT_LE(now.other, files.other + 1) << "after resize " << i << " to " << w << "x" << h;
    if (i < storm / 4) {
      early_peak = std::max(early_peak, now.other);
    } else {
      EXPECT_LE(now.other, early_peak) << "creeping after resize " << i << " to " << w << "x" << h;
    }
    if (i == storm / 4) settled = resident_kib();
  }
  window_.resize_for_test(1280, 720);
  window_.present();
  wait_for_the_workers(window_);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)  // their shadow memory grows by itself
  if (settled > 0) {
    EXPECT_LT(resident_kib(), settled + 64 * 1024) << "memory does not creep with every resize";
  }
#endif
}

}  // namespace
