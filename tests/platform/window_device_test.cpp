// The window as a desktop and a phone treat it, on SDL's dummy video driver: its smallest
// size, full screen at the desktop's size and the keys that toggle it, its icon, and the
// phone held sideways only.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/settings.h"
#include "platform/window.h"
#include "support.h"

namespace {

class WindowDevice : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    lq::set_window_hints();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    TTF_Init();
  }
  static void TearDownTestSuite() {
    TTF_Quit();
    SDL_Quit();
  }

  SDL_Window* open(bool fullscreen, int w = 1280, int h = 720) {
    lq::Options o;
    o.window_w = w;
    o.window_h = h;
    o.fullscreen = fullscreen;
    o.data_dir = dir_.path();
    std::string error;
    EXPECT_TRUE(window_.open(o, LITQUIZ_BUILD_ASSETS, error)) << error;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    window_.poll_events();
    return newest_window();
  }
  // The game's window: the one opened last (each test opens its own).
  static SDL_Window* newest_window() {
    SDL_Window* found = nullptr;
    for (Uint32 id = 1; id < 256; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) found = w;
    return found;
  }
  static bool full(SDL_Window* w) { return SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP; }
  static void push_key(SDL_Keycode key, Uint16 mod) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = key;
    ev.key.keysym.mod = mod;
    ev.key.state = SDL_PRESSED;
    SDL_PushEvent(&ev);
    ev.type = SDL_KEYUP;
    ev.key.state = SDL_RELEASED;
    SDL_PushEvent(&ev);
  }

  lq::test::TempDir dir_;
  lq::GameWindow window_;
};

TEST_F(WindowDevice, NoSmallerThanTheSmallestReadableWindow) {
  SDL_Window* w = open(false);
  ASSERT_NE(w, nullptr);
  int mw = 0, mh = 0;
  SDL_GetWindowMinimumSize(w, &mw, &mh);
  EXPECT_EQ(mw, 704);  // the letter keys 44 points wide
  EXPECT_EQ(mh, 396);
}

// Full screen asks for the desktop's whole size, whatever window size was asked for; a
// desktop of unknown size leaves the size asked for.
TEST(WindowSize, FullScreenOpensAtTheDesktopsSize) {
  struct Case {
    bool fullscreen;
    int desktop_w, desktop_h;
    int w, h;
  } cases[] = {{true, 2560, 1440, 2560, 1440},
               {true, 1920, 1200, 1920, 1200},
               {false, 2560, 1440, 1280, 720},
               {true, 0, 0, 1280, 720}};
  for (const auto& c : cases) {
    lq::Options o;
    o.fullscreen = c.fullscreen;
    SDL_DisplayMode desktop{};
    desktop.w = c.desktop_w;
    desktop.h = c.desktop_h;
    SDL_Point size = lq::opening_size(o, desktop);
    EXPECT_EQ(size.x, c.w);
    EXPECT_EQ(size.y, c.h);
  }
}

TEST_F(WindowDevice, FullScreenFromTheStart) {
  SDL_Window* w = open(true, 800, 450);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(full(w));
}

// F11 and Alt+Enter turn full screen on and off; neither reaches the game as a key, while a
// plain Enter still does.
TEST_F(WindowDevice, F11AndAltEnterToggleFullScreen) {
  SDL_Window* w = open(false);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(full(w));
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
  } cases[] = {{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}, {SDLK_KP_ENTER, KMOD_RALT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    // The key reaches the game as F11, whose settings switch full screen (and keep it).
    push_key(c.key, c.mod);
    window_.poll_events();
    EXPECT_EQ(window_.pending_input().pressed.count(lq::keys::kEnter), 0u);
    EXPECT_EQ(window_.pending_input().pressed.count(lq::keys::kF11), 1u);
    window_.run_frame();
    EXPECT_TRUE(full(w));
    push_key(c.key, c.mod);
    window_.poll_events();
    window_.run_frame();
    EXPECT_FALSE(full(w));
  }
  push_key(SDLK_RETURN, KMOD_NONE);
  window_.poll_events();
  EXPECT_FALSE(full(w));
  EXPECT_EQ(window_.pending_input().pressed.count(lq::keys::kEnter), 1u);
}

// The icon the window carries is the game's own picture, and it loads at the icon's size.
TEST_F(WindowDevice, TheIconIsInTheAssetFolderAndLoads) {
  std::string file = (std::filesystem::path(LITQUIZ_BUILD_ASSETS) / "s_icon.svg").string();
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  ASSERT_NE(rw, nullptr) << file;
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(rw, 64, 64);
  SDL_RWclose(rw);
  ASSERT_NE(icon, nullptr) << IMG_GetError();
  EXPECT_EQ(icon->w, 64);
  EXPECT_EQ(icon->h, 64);
  SDL_FreeSurface(icon);
}

TEST_F(WindowDevice, APhoneShowsTheGameInLandscapeOnly) {
  const char* hint = SDL_GetHint(SDL_HINT_ORIENTATIONS);
  ASSERT_NE(hint, nullptr);
  std::string orientations = hint;
  EXPECT_NE(orientations.find("LandscapeLeft"), std::string::npos);
  EXPECT_NE(orientations.find("LandscapeRight"), std::string::npos);
  EXPECT_EQ(orientations.find("Portrait"), std::string::npos);
}

}  // namespace
