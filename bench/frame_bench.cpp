// Start-up to the first presented frame, and the cost of steady frames, drawn by the real
// SDL canvas into a software-rendered 1920x1080 picture (no display needed).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "build_config.h"
#include "common/style.h"
#include "host/host.h"
#include "platform/app.h"
#include "platform/sdl_canvas.h"

namespace {

namespace fs = std::filesystem;

std::string asset_dir() {
  std::string error;
  if (lq::check_asset_dir(lq::build_config::kBuildAssets, error)) return lq::build_config::kBuildAssets;
  throw std::runtime_error(error);
}

// Everything a run of the game holds, built by the game's own host, drawn by the real SDL
// canvas into a software-rendered 1920x1080 picture.
struct Game {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<lq::GameAssets> assets;
  std::unique_ptr<lq::FontCache> fonts;
  std::unique_ptr<lq::TtfMetrics> metrics;
  std::unique_ptr<lq::SdlCanvas> canvas;
  lq::SilentDialogs dialogs;
  lq::Display display;
  lq::NullServices services;
  std::unique_ptr<lq::Session> session;

  explicit Game(const std::string& dir) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assets = std::make_unique<lq::GameAssets>(asset_dir());
    fonts = std::make_unique<lq::FontCache>(assets->font_dir(), assets->fonts());
    metrics = std::make_unique<lq::TtfMetrics>(*fonts);
    canvas =
        std::make_unique<lq::SdlCanvas>(renderer, assets->pictures(), *fonts, *metrics, lq::colors::kBars);
    canvas->set_output(1920, 1080);
    lq::SessionPlatform platform{&dialogs, &display, metrics.get(), services.services()};
    session = std::make_unique<lq::Session>(*assets, dir, platform, lq::build_settings(), 1);
    session->start();
  }
  ~Game() {
    session.reset();
    canvas.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  lq::World& world() { return session->world(); }
  void frame() {
    world().run_frame(lq::FrameInput{});
    canvas->begin_frame();
    world().draw_list().replay(*canvas);
    SDL_RenderPresent(renderer);
  }
};

std::string temp_dir() {
  auto d = fs::temp_directory_path() / "litquiz-bench";
  fs::create_directories(d);
  return d.string();
}

void BM_StartupToFirstFrame(benchmark::State& state) {
  std::string dir = temp_dir();
  for (auto _ : state) {
    Game g(dir);
    g.frame();
    benchmark::DoNotOptimize(g.world().frame_count());
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

void steady(benchmark::State& state, const char* screen) {
  Game g(temp_dir());
  if (std::string(screen) != "r_menu") {
    g.world().goto_screen(screen);
    g.world().apply_screen_change();
  }
  for (int i = 0; i < 3; ++i) g.frame();  // fill the caches
  g.canvas->take_render_count();
  for (auto _ : state) g.frame();
  state.counters["rasterized_per_frame"] =
      benchmark::Counter(g.canvas->take_render_count(), benchmark::Counter::kAvgIterations);
}

void BM_SteadyFrameMenu(benchmark::State& state) { steady(state, "r_menu"); }
void BM_SteadyFramePoemLevel(benchmark::State& state) { steady(state, "r_vopros18"); }
BENCHMARK(BM_SteadyFrameMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFramePoemLevel)->Unit(benchmark::kMicrosecond);

// The world's own work in a frame, without drawing pixels.
void BM_WorldFramePoemLevel(benchmark::State& state) {
  Game g(temp_dir());
  g.world().goto_screen("r_vopros");
  g.world().apply_screen_change();
  for (auto _ : state) g.world().run_frame(lq::FrameInput{});
}
BENCHMARK(BM_WorldFramePoemLevel)->Unit(benchmark::kMicrosecond);

// The same with many answer buttons more: a frame's cost grows in step with the elements.
void BM_WorldFrameManyButtons(benchmark::State& state) {
  Game g(temp_dir());
  g.world().goto_screen("r_vopros");
  g.world().apply_screen_change();
  for (int i = 0; i < state.range(0); ++i) g.world().create("o_button", 2000, 2000);
  for (auto _ : state) g.world().run_frame(lq::FrameInput{});
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WorldFrameManyButtons)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  SDL_Init(0);
  TTF_Init();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
