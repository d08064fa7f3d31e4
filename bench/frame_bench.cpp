// Start-up to the first presented frame, and the cost of steady frames, drawn by the real
// SDL canvas into a software-rendered 1920x1080 picture (no display needed).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/sdl_canvas.h"
#include "runtime/world.h"
#include "shell/game.h"
#include "shell/system.h"

namespace {

namespace fs = std::filesystem;

struct NoDialogs : lq::Dialogs {
  bool ask(lq::World&, const std::string&) override { return false; }
  void message(lq::World&, const std::string&) override {}
};

// Everything a run of the game holds, built the way the game builds it.
struct Game {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  lq::Registry registry;
  lq::PictureCatalog pictures;
  std::unique_ptr<lq::FontCache> fonts;
  std::unique_ptr<lq::TtfMetrics> metrics;
  std::unique_ptr<lq::SdlCanvas> canvas;
  NoDialogs dialogs;
  lq::Services services;
  lq::Display display;
  std::unique_ptr<lq::World> world;
  std::string data_dir;

  explicit Game(const std::string& dir) : data_dir(dir) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    lq::register_game(registry);
    std::string assets = lq::find_asset_dir();
    pictures.load_dir(assets);
    fonts = std::make_unique<lq::FontCache>((fs::path(assets) / "fonts").string());
    metrics = std::make_unique<lq::TtfMetrics>(*fonts);
    canvas = std::make_unique<lq::SdlCanvas>(renderer, pictures, *fonts, *metrics);
    canvas->set_output(1920, 1080);
    world = std::make_unique<lq::World>(registry, pictures, lq::IniStorage(data_dir),
                                        lq::Platform{&dialogs, &services, &display, metrics.get()}, lq::Settings{});
    lq::start_game(*world);
  }
  ~Game() {
    world.reset();
    canvas.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void frame() {
    world->run_frame(lq::FrameInput{});
    canvas->begin_frame();
    world->draw_list().replay(*canvas);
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
    benchmark::DoNotOptimize(g.world->frame_count());
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

void steady(benchmark::State& state, const char* screen) {
  Game g(temp_dir());
  if (std::string(screen) != "r_menu") {
    g.world->goto_screen(screen);
    g.world->apply_screen_change();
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
  g.world->goto_screen("r_vopros");
  g.world->apply_screen_change();
  for (auto _ : state) g.world->run_frame(lq::FrameInput{});
}
BENCHMARK(BM_WorldFramePoemLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  SDL_Init(0);
  TTF_Init();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
