// The SDL canvas on a software renderer: caches, background rasterization, scaling.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "common/style.h"
#include "platform/sdl_canvas.h"
#include "runtime/draw_list.h"
#include "support.h"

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
  Uint32 pixel(int x, int y) { return static_cast<Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x]; }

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

// Filling the disk cache ahead holds nothing in memory; afterwards every picture is read
// back, none rasterized.
TEST_F(Canvas, BackgroundRasterizationFillsTheDiskCache) {
  lq::test::TempDir dir;
  lq::PictureDiskCache disk(dir.path());
  lq::PictureRasterizer rasterizer(&disk, 2);
  lq::SdlCanvas canvas(renderer_, pictures_, *fonts_, *metrics_, lq::colors::kBars, &rasterizer);
  canvas.set_output(640, 360);  // small: the whole catalogue is made
  canvas.prewarm();
  for (int i = 0; i < 4000 && !canvas.prewarm_idle(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(canvas.prewarm_idle());
  EXPECT_EQ(canvas.picture_textures(), 0u) << "made for the disk, not kept";
  int frames = 0;
  canvas.begin_frame();
  for (const auto& [name, info] : pictures_.all())
    for (size_t f = 0; f < info.frame_files.size(); ++f, ++frames)
      canvas.picture(name, int(f), 512, 288, 1, 1, 1);
  lq::SdlCanvas::Counts c = canvas.take_counts();
  EXPECT_EQ(c.rasterized, 0) << "every picture was ready before it was drawn";
  EXPECT_EQ(c.from_disk, frames);
  EXPECT_EQ(rasterizer.rasterized(), frames) << "each rasterized once, ahead";
}

// A full-screen background goes up in bands across frames, none sending more than its
// budget, and the frame is ready after a few; drawn at once (as under a dialog), it goes up
// whole.
TEST_F(Canvas, BigUploadsAreSpreadAcrossFrames) {
  lq::DrawList frame(*metrics_);
  frame.picture("s_bg_menu", 0, 0, 0, 1, 1, 1);
  const auto soon = [] { return lq::SdlCanvas::Clock::now() + std::chrono::seconds(5); };
  int frames = 1;
  while (!canvas_->prepare(frame, soon()) && frames < 50) ++frames;
  EXPECT_GE(frames, 4) << "8 MB of pixels, 2 MiB a frame";
  EXPECT_LE(frames, 6);
  EXPECT_EQ(canvas_->take_counts().uploads, 1);
  canvas_->set_output(1280, 720);  // new pixels; and now drawn before it was prepared
  canvas_->begin_frame();
  frame.replay(*canvas_);
  canvas_->end_frame();
  EXPECT_EQ(canvas_->take_counts().uploads, 1);
  EXPECT_TRUE(canvas_->prepare(frame, soon())) << "whole already";
}

// A frame whose clock ticks, in either colour, renders no glyph and uploads no texture: the
// clock's numbers are made with the time the first frame leaves, and one texture of a
// number serves every colour.
TEST_F(Canvas, TickingClockRendersNothing) {
  auto frame = [&](int seconds) {
    canvas_->begin_frame();
    canvas_->picture("s_bg", 0, 512, 288, 1, 1, 1);
    canvas_->text("f_time", 170, 48, std::to_string(seconds), lq::Align::Center,
                  seconds <= 5 ? lq::Color{0xff, 0xb2, 0x5a} : lq::colors::kPaper, 1);
    canvas_->text("font0", 80, 120, "Мороз и солнце", lq::Align::Left, lq::colors::kInk, 1);
    canvas_->end_frame();
  };
  frame(20);
  lq::SdlCanvas::Counts first = canvas_->take_counts();
  EXPECT_EQ(first.rasterized, 1);
  EXPECT_EQ(first.glyphs, 2) << "the frame makes only what it shows";
  canvas_->collect_prewarmed();
  EXPECT_GE(canvas_->take_counts().ahead, 20) << "the clock's numbers, made after it";
  for (int s = 19; s >= 0; --s) {
    frame(s);
    canvas_->collect_prewarmed();
    lq::SdlCanvas::Counts c = canvas_->take_counts();
    EXPECT_EQ(c.glyphs, 0) << s;
    EXPECT_EQ(c.uploads, 0) << s;
    EXPECT_EQ(c.rasterized + c.from_disk, 0) << s;
  }
}

// The clear is skipped only when an opaque picture covers every pixel: the bars beside the
// room, and a frame that draws nothing, are still cleared.
TEST_F(Canvas, ClearSkippedOnlyWhenTheBackgroundCoversTheOutput) {
  const Uint32 bars =
      SDL_MapRGB(surface_->format, lq::colors::kBars.r, lq::colors::kBars.g, lq::colors::kBars.b);
  struct Case {
    const char* what;
    int w, h;
    bool background;
    int x, y;
    bool cleared;
  } cases[] = {
      {"bars above and below", 1920, 1200, true, 960, 5, true},
      {"nothing drawn", 1920, 1080, false, 960, 540, true},
      {"covered by the paper", 1920, 1080, true, 960, 540, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    canvas_->set_output(c.w, c.h);
    SDL_FillRect(surface_, nullptr, 0xFF123456);
    canvas_->begin_frame();
    if (c.background) canvas_->picture("s_bg", 0, 512, 288, 1, 1, 1);
    canvas_->end_frame();
    SDL_RenderPresent(renderer_);
    Uint32 p = pixel(c.x, c.y);
    EXPECT_EQ(p == bars, c.cleared) << std::hex << p;
    EXPECT_NE(p, 0xFF123456u) << "every pixel is drawn over";
  }
}

// Beyond the budget the least recently drawn texture goes; what the last frame drew stays,
// and a picture given up is made again when it is drawn again.
TEST_F(Canvas, TexturesStayWithinTheBudgetLeastRecentlyDrawnFirst) {
  canvas_->set_output(1024, 576);
  const lq::PictureInfo& info = *pictures_.find("s_board");
  const size_t board = size_t(std::lround(info.width)) * size_t(std::lround(info.height)) * 4;
  canvas_->set_texture_budget(size_t(1) << 20);  // the board fits, not the paper as well
  auto draw = [&](const char* name, int frame) {
    canvas_->begin_frame();
    canvas_->picture(name, frame, 512, 288, 1, 1, 1);
    canvas_->end_frame();
    return canvas_->take_counts().rasterized;
  };
  EXPECT_EQ(draw("s_bg", 0), 1);
  EXPECT_EQ(canvas_->picture_textures(), 1u) << "bigger than the budget, but the frame drew it";
  EXPECT_EQ(draw("s_board", 0), 1);
  EXPECT_EQ(canvas_->picture_textures(), 1u) << "the paper went: the board is the last frame's";
  EXPECT_LE(canvas_->texture_bytes(), board);
  EXPECT_EQ(draw("s_board", 0), 0);
  EXPECT_EQ(draw("s_bg", 0), 1) << "made again";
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
  EXPECT_LE(fonts_->open_fonts(), after_one + 3)
      << "one font a face and size in use, not one a size ever seen";
}

}  // namespace
