// The desktop window holds the game while the player is away: minimised, or with the focus
// on another window, the loop runs no frames (so no question's clock runs) until the window
// is back; and the keypad's figures answer as the row's do.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/window.h"
#include "support.h"

namespace {

class WindowAway : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER), 0) << SDL_GetError();
    TTF_Init();
  }
  static void TearDownTestSuite() {
    TTF_Quit();
    SDL_Quit();
  }

  void open() {
    lq::Options o;
    o.window_w = 1024;
    o.window_h = 576;
    o.data_dir = dir_.path();
    std::string error;
    ASSERT_TRUE(window_.open(o, LITQUIZ_BUILD_ASSETS, error)) << error;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    window_.poll_events();
  }

  static void push_window(Uint8 event) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = event;
    SDL_PushEvent(&ev);
  }

  // The whole loop, for a quarter of a second: a timer closes the window.
  long long frames_run_in_a_quarter_second() {
    long long before = window_.world().frame_count();
    SDL_TimerID timer = SDL_AddTimer(
        250,
        [](Uint32, void*) -> Uint32 {
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
          return 0;
        },
        nullptr);
    window_.run();
    SDL_RemoveTimer(timer);
    return window_.world().frame_count() - before;
  }

  // The whole loop until it has run `wanted` frames, however slow the machine is; a timer
  // closes the window after `give_up_ms` if it never gets there.
  long long frames_run_until(long long wanted, Uint32 give_up_ms) {
    long long before = window_.world().frame_count();
    SDL_TimerID timer = SDL_AddTimer(
        give_up_ms,
        [](Uint32, void*) -> Uint32 {
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
          return 0;
        },
        nullptr);
    window_.run([&](lq::GameWindow& w) { return w.world().frame_count() - before < wanted; });
    SDL_RemoveTimer(timer);
    return window_.world().frame_count() - before;
  }

  lq::test::TempDir dir_;
  lq::GameWindow window_;
};

TEST_F(WindowAway, MinimisedOrUnfocusedTheFramesHold) {
  open();
  struct Step {
    Uint8 event;
    bool held;
  };
  const Step steps[] = {
      {SDL_WINDOWEVENT_FOCUS_LOST, true},
      {SDL_WINDOWEVENT_FOCUS_GAINED, false},
      {SDL_WINDOWEVENT_MINIMIZED, true},
      {SDL_WINDOWEVENT_RESTORED, false},
      // Away both ways: back only when both are back.
      {SDL_WINDOWEVENT_FOCUS_LOST, true},
      {SDL_WINDOWEVENT_MINIMIZED, true},
      {SDL_WINDOWEVENT_RESTORED, true},
      {SDL_WINDOWEVENT_FOCUS_GAINED, false},
      {SDL_WINDOWEVENT_MINIMIZED, true},
      {SDL_WINDOWEVENT_MAXIMIZED, false},
      {SDL_WINDOWEVENT_EXPOSED, false},
  };
  for (const Step& s : steps) {
    push_window(s.event);
    window_.poll_events();
    EXPECT_EQ(window_.frames_held(), s.held) << int(s.event);
  }
}

TEST_F(WindowAway, TheLoopRunsNoFrameWhileAway) {
  open();
  push_window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(frames_run_in_a_quarter_second(), 0);
}

TEST_F(WindowAway, TheLoopRunsFramesWhenBack) {
  open();
  push_window(SDL_WINDOWEVENT_FOCUS_LOST);
  push_window(SDL_WINDOWEVENT_FOCUS_GAINED);
  // Counted in frames, not in time: a busy machine runs them late, but runs them.
  EXPECT_GE(frames_run_until(6, 20000), 6);
}

TEST(KeyCodes, TheKeypadsFiguresAreTheRows) {
  struct Case {
    SDL_Keycode key;
    int code;
  } cases[] = {{SDLK_KP_1, '1'}, {SDLK_KP_2, '2'}, {SDLK_KP_3, '3'}, {SDLK_KP_4, '4'},
               {SDLK_KP_9, '9'}, {SDLK_KP_0, '0'}, {SDLK_1, '1'},    {SDLK_4, '4'}};
  for (const auto& c : cases) EXPECT_EQ(lq::key_code(c.key), c.code) << SDL_GetKeyName(c.key);
}

}  // namespace
