// The SDL canvas on a software renderer: caches, background rasterization, scaling.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/sdl_canvas.h"
#include "shell/style.h"

namespace {

class Canvas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_Init(0);
    TTF_Init();
  }
  Canvas() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    pictures_.load_dir(LITQUIZ_BUILD_ASSETS);
    fonts_ = std::make_unique<lq::FontCache>((std::filesystem::path(LITQUIZ_BUILD_ASSETS) / "fonts").string(),
                                             lq::game_fonts());
    metrics_ = std::make_unique<lq::TtfMetrics>(*fonts_);
    canvas_ = std::make_unique<lq::SdlCanvas>(renderer_, pictures_, *fonts_, *metrics_, lq::colors::kBars);
    canvas_->set_output(1920, 1080);
  }
  ~Canvas() override {
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Uint32 pixel(int x, int y) {
    return static_cast<Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  lq::PictureCatalog pictures_;
  std::unique_ptr<lq::FontCache> fonts_;
  std::unique_ptr<lq::TtfMetrics> metrics_;
  std::unique_ptr<lq::SdlCanvas> canvas_;
};

TEST_F(Canvas, FitsTheRoomUniformlyWithBars) {
  canvas_->set_output(1920, 1200);  // taller than 16:9: bars above and below
  EXPECT_DOUBLE_EQ(canvas_->scale(), 1920.0 / 1024);
  EXPECT_DOUBLE_EQ(canvas_->offset_x(), 0);
  EXPECT_DOUBLE_EQ(canvas_->offset_y(), (1200 - 576 * 1920.0 / 1024) / 2);
  lq::Point p = canvas_->to_room(960, 600);
  EXPECT_NEAR(p.x, 512, 1e-9);
  EXPECT_NEAR(p.y, 288, 1e-9);
}

TEST_F(Canvas, SteadyFramesRasterizeNothing) {
  auto frame = [&] {
    canvas_->begin_frame();
    canvas_->picture("s_board", 0, 512, 196, 1, 1, 1);
    canvas_->text("font0", 80, 120, "Я помню чудное мгновенье:# Передо мной явилась ты,", lq::Align::Left,
                  lq::colors::kInk, 1);
    canvas_->text("f_dost", 512, 20, "Уровень 1", lq::Align::Center, lq::colors::kSepia, 1);
  };
  frame();
  EXPECT_EQ(canvas_->take_render_count(), 4);  // one picture, three lines of text
  frame();
  frame();
  EXPECT_EQ(canvas_->take_render_count(), 0);
}

TEST_F(Canvas, BackgroundRasterizationFillsTheCache) {
  canvas_->prewarm();
  for (int i = 0; i < 2000 && !canvas_->prewarm_idle(); ++i) {
    canvas_->collect_prewarmed(8);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  canvas_->collect_prewarmed(1000);
  EXPECT_TRUE(canvas_->prewarm_idle());
  canvas_->take_render_count();
  canvas_->begin_frame();
  for (const auto& [name, info] : pictures_.all())
    for (size_t f = 0; f < info.frame_files.size(); ++f) canvas_->picture(name, int(f), 512, 288, 1, 1, 1);
  EXPECT_EQ(canvas_->take_render_count(), 0) << "every picture was ready before it was drawn";
}

TEST_F(Canvas, OpaqueBackgroundCoversTheOutput) {
  canvas_->begin_frame();
  canvas_->picture("s_bg", 0, 512, 288, 1, 1, 1);
  SDL_RenderPresent(renderer_);
  Uint32 p = pixel(960, 540);
  EXPECT_EQ(p >> 24, 0xFFu) << "the paper is fully opaque";
  EXPECT_GT((p >> 16) & 0xFF, 0xC0u) << "and light";
}

// A resize sweep opens no more fonts than one per face and size in use: the sizes of an old
// scale are given up and their fonts reused for the new one.
TEST_F(Canvas, ResizeSweepKeepsTheOpenFontsBounded) {
  auto draw_texts = [&] {
    canvas_->begin_frame();
    canvas_->text("font0", 100, 100, "Мороз и солнце", lq::Align::Left, lq::colors::kInk, 1);
    canvas_->text("f_dost", 512, 20, "Уровень 1", lq::Align::Center, lq::colors::kSepia, 1);
    canvas_->text("f_time", 170, 48, "20", lq::Align::Center, lq::colors::kPaper, 1);
  };
  canvas_->set_output(1024, 576);
  draw_texts();
  const int after_one = fonts_->open_fonts();
  for (int w = 640; w <= 1920; w += 37) {
    canvas_->set_output(w, w * 9 / 16);
    draw_texts();
  }
  EXPECT_GT(after_one, 0);
  EXPECT_LE(fonts_->open_fonts(), after_one + 3) << "one font a face and size in use, not one a size ever seen";
}

}  // namespace
