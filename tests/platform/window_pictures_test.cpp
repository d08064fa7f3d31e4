// The window's pictures across runs, on SDL's dummy video driver: a second start reads back
// what the first rasterized, and knows the screens the player went to from each.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/window.h"
#include "support.h"

namespace {

class WindowPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    TTF_Init();
  }
  static void TearDownTestSuite() {
    TTF_Quit();
    SDL_Quit();
  }

  std::unique_ptr<lq::GameWindow> open(int width = 960, int height = 540) {
    auto w = std::make_unique<lq::GameWindow>();
    lq::Options o;
    o.window_w = width;
    o.window_h = height;
    o.data_dir = dir_.path();
    std::string error;
    EXPECT_TRUE(w->open(o, LITQUIZ_BUILD_ASSETS, error)) << error;
    return w;
  }
  static void frame(lq::GameWindow& w) {
    w.poll_events();
    w.run_frame();
    w.present();
  }
  // Frames until the workers have nothing left and every picture made ahead is taken in.
  static void settle(lq::GameWindow& w) {
    for (int i = 0; i < 3000 && !w.canvas().prewarm_idle(); ++i) {
      SDL_Delay(2);
      w.canvas().collect_prewarmed();
    }
    ASSERT_TRUE(w.canvas().prewarm_idle());
  }
  static void go(lq::GameWindow& w, const std::string& screen) {
    w.world().goto_screen(screen);
    w.world().apply_screen_change();
  }

  lq::test::TempDir dir_;
};

TEST_F(WindowPictures, ASecondStartReadsThePicturesBack) {
  {
    auto first = open();
    frame(*first);
    EXPECT_GT(first->canvas().rasterizer().rasterized(), 0) << "the first start ever rasterizes the menu";
    settle(*first);
    first->close();
  }
  auto second = open();
  frame(*second);
  lq::SdlCanvas::Counts c = second->canvas().take_counts();
  EXPECT_EQ(second->canvas().rasterizer().rasterized(), 0);
  EXPECT_EQ(c.rasterized, 0);
  EXPECT_GT(c.from_disk, 0) << "the menu comes back from the cache folder";
}

// At the common screen sizes the game ships the first screen's pictures made: a first start
// ever rasterizes none of them before its first frame.
TEST_F(WindowPictures, AFirstStartAtACommonSizeRasterizesNothingForItsFirstFrame) {
  auto first = open(1280, 720);
  frame(*first);
  lq::SdlCanvas::Counts c = first->canvas().take_counts();
  EXPECT_EQ(c.rasterized, 0);
  EXPECT_GT(c.from_disk, 3) << "the background and the menu's pictures come with the game";
}

// Once the player has gone from the menu to the mode choice, the next start makes the mode
// choice's pictures while the menu shows: the click finds them ready.
TEST_F(WindowPictures, TheScreenOneClickAwayIsReadyBeforeTheClick) {
  {
    auto first = open();
    frame(*first);
    go(*first, "r_choose");
    frame(*first);
    settle(*first);
    first->close();
  }
  auto second = open();
  second->canvas().set_texture_budget(size_t(64) << 20);  // room for both screens whatever the size
  frame(*second);
  settle(*second);
  lq::SdlCanvas::Counts ahead = second->canvas().take_counts();
  EXPECT_GT(ahead.ahead, 0) << "made while the menu showed";
  go(*second, "r_choose");
  frame(*second);
  lq::SdlCanvas::Counts c = second->canvas().take_counts();
  EXPECT_EQ(c.rasterized + c.from_disk, 0) << "nothing left to make when the screen changed";
}

}  // namespace
