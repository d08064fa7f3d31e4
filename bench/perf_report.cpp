// litquiz_perf: the game's figures beside the minimal SDL program's, from one run, each the
// median of --runs runs (5 unless told), every run a fresh process on SDL's dummy video
// driver and software renderer at 1920x1080. It prints one table: minimal, game, ratio.
//
//   litquiz_perf [--runs N] [--only NAME]
#include <SDL.h>
#include <SDL_ttf.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "build_config.h"
#include "common/style.h"
#include "host/host.h"
#include "minimal_sdl.h"
#include "platform/app.h"
#include "platform/sdl_canvas.h"
#include "platform/window.h"
#include "services/services.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kW = 1920, kH = 1080;
Clock::time_point g_start;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

long peak_kib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

const std::string kAssets = lq::build_config::kBuildAssets;

// ---- what a child process measures ---------------------------------------------------------

struct GameRun {
  lq::GameWindow window;
  bool open(const std::string& data_dir) {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    TTF_Init();
    lq::Options o;
    o.window_w = kW;
    o.window_h = kH;
    o.data_dir = data_dir;
    std::string error;
    if (!window.open(o, kAssets, error)) {
      std::fprintf(stderr, "cannot open the game: %s\n", error.c_str());
      return false;
    }
    return true;
  }
  void frame() {
    window.poll_events();
    window.run_frame();
    window.present();
  }
  void go(const std::string& screen) {
    window.world().goto_screen(screen);
    window.world().apply_screen_change();
  }
  // Frames until the screen is drawn whole and the workers have nothing left to do for it.
  void settle() {
    for (int i = 0; i < 600; ++i) {
      frame();
      if (window.canvas().prewarm_idle() && window.canvas().prepare(window.world().draw_list(), Clock::now()))
        break;
      SDL_Delay(2);
    }
  }
  std::vector<std::string> route() {
    // Every screen, as a player clicking through them would meet them: the menu, the mode
    // choices, then each grid with its levels, then the rest.
    std::vector<std::string> all = window.world().registry().screen_names(), out;
    auto take = [&](const std::string& prefix) {
      std::vector<std::string> group;
      for (const auto& s : all)
        if (s.rfind(prefix, 0) == 0 && std::find(out.begin(), out.end(), s) == out.end()) group.push_back(s);
      std::sort(group.begin(), group.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
      });
      out.insert(out.end(), group.begin(), group.end());
    };
    for (const char* p :
         {"r_menu", "r_choose", "r_rejim3", "r_vopros", "r_rejim", "r_input", "r_prejim2", "r_portret", "r_"})
      take(p);
    out.erase(std::remove(out.begin(), out.end(), std::string("r_init")), out.end());
    return out;
  }
};

int child(const std::vector<std::string>& a) {
  const std::string what = a[0];
  if (what == "startup-minimal") {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    TTF_Init();
    bench::MinimalSdl m;
    if (!m.open(kAssets, kW, kH)) return 1;
    std::printf("%f\n", ms_since(g_start));
    return 0;
  }
  if (what == "startup-game") {
    GameRun g;
    if (!g.open(a[1])) return 1;
    g.frame();
    std::printf("%f\n", ms_since(g_start));
    for (int i = 0; i < 2000 && !g.window.canvas().prewarm_idle(); ++i)
      SDL_Delay(5);  // the cache fills for the next start
    return 0;
  }
  if (what == "steady-minimal" || what == "memory-minimal") {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    TTF_Init();
    bench::MinimalSdl m;
    if (!m.open(kAssets, kW, kH)) return 1;
    for (int i = 0; i < 30; ++i) m.frame();
    auto t = Clock::now();
    const int n = 300;
    for (int i = 0; i < n; ++i) m.frame();
    if (what == "steady-minimal")
      std::printf("%f\n", ms_since(t) / n);
    else
      std::printf("%f\n", peak_kib() / 1024.0);
    return 0;
  }
  if (what == "steady-game") {
    GameRun g;
    if (!g.open(a[1])) return 1;
    g.frame();
    g.go(a[2]);
    g.settle();
    for (int i = 0; i < 30; ++i) g.frame();
    g.window.canvas().take_counts();
    auto t = Clock::now();
    const int n = 300;
    for (int i = 0; i < n; ++i) g.frame();
    double per = ms_since(t) / n;
    lq::SdlCanvas::Counts c = g.window.canvas().take_counts();
    std::printf("%f %d %d %d\n", per, c.glyphs, c.uploads, c.rasterized + c.from_disk);
    return 0;
  }
  if (what == "memory-game") {
    GameRun g;
    if (!g.open(a[1])) return 1;
    g.frame();
    for (const auto& s : g.route()) {
      g.go(s);
      for (int i = 0; i < 8; ++i) g.frame();
    }
    std::printf("%f %f\n", peak_kib() / 1024.0, g.window.canvas().texture_bytes() / 1048576.0);
    return 0;
  }
  if (what == "clicks-game") {
    // A screen change every frame, as fast as frames come: the worst frame, and how many
    // frames kept the last one on show because pictures were still being made.
    GameRun g;
    if (!g.open(a[1])) return 1;
    g.frame();
    double worst = 0;
    int over = 0, held = 0, frames = 0;
    for (const auto& s : g.route()) {
      auto t = Clock::now();
      g.go(s);
      g.frame();
      double ms = ms_since(t);
      worst = std::max(worst, ms);
      over += ms > 16.7;
      held += !g.window.canvas().prepare(g.window.world().draw_list(), Clock::now());
      ++frames;
    }
    std::printf("%f %d %d %d\n", worst, over, held, frames);
    for (int i = 0; i < 2000 && !g.window.canvas().prewarm_idle(); ++i) SDL_Delay(5);
    return 0;
  }
  if (what == "logic") {
    // The world's own frame on a poem level (no drawing of pixels), with `extra` answer
    // buttons more: microseconds a frame.
    SDL_Init(0);
    TTF_Init();
    lq::GameAssets assets(kAssets);
    lq::FontCache fonts(assets.font_dir(), assets.fonts());
    lq::TtfMetrics metrics(fonts);
    struct NoDialogs : lq::Dialogs {
      bool ask(lq::World&, const std::string&) override { return false; }
      void message(lq::World&, const std::string&) override {}
    } dialogs;
    lq::Display display;
    lq::NullServices services;
    lq::SessionPlatform platform{&dialogs, &display, &metrics, services.services()};
    lq::Session session(assets, a[1], platform, lq::build_settings(), 1);
    session.start();
    lq::World& w = session.world();
    w.goto_screen("r_vopros");
    w.apply_screen_change();
    int extra = std::atoi(a[2].c_str());
    for (int i = 0; i < extra; ++i) w.create("o_button", 2000, 2000);  // off the room: drawn, never pressed
    for (int i = 0; i < 200; ++i) w.run_frame({});
    const int n = extra ? 2000 : 200000;
    auto t = Clock::now();
    for (int i = 0; i < n; ++i) w.run_frame({});
    std::printf("%f\n", ms_since(t) * 1000.0 / n);
    return 0;
  }
  std::fprintf(stderr, "unknown child %s\n", what.c_str());
  return 2;
}

// ---- the parent: runs children, gathers medians, prints the table ----------------------------

std::string self_path;

std::vector<double> run_child(const std::vector<std::string>& args) {
  std::string cmd = "'" + self_path + "' --child";
  for (const auto& a : args) cmd += " '" + a + "'";
  FILE* p = popen(cmd.c_str(), "r");
  std::vector<double> out;
  if (!p) return out;
  char buf[512];
  std::string text;
  while (std::fgets(buf, sizeof buf, p)) text += buf;
  if (pclose(p) != 0) std::fprintf(stderr, "child failed: %s\n", cmd.c_str());
  std::istringstream in(text);
  double v;
  while (in >> v) out.push_back(v);
  return out;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Temp {
  std::string path;
  Temp() {
    std::string pattern = (fs::temp_directory_path() / "litquiz-perf-XXXXXX").string();
    path = ::mkdtemp(pattern.data()) ? pattern : "/tmp";
  }
  ~Temp() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void row(const char* what, double minimal, double game, const char* unit, const std::string& note = "") {
  std::printf("| %-58s | %9.3f %-3s | %9.3f %-3s | %6.2fx | %s\n", what, minimal, unit, game, unit,
              minimal > 0 ? game / minimal : 0.0, note.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  g_start = Clock::now();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--child") return child({args.begin() + 1, args.end()});

  int runs = 5;
  std::string only;
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--runs") runs = std::max(1, std::atoi(args[i + 1].c_str()));
    if (args[i] == "--only") only = args[i + 1];
  }
  self_path = fs::canonical("/proc/self/exe").string();
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::setenv("SDL_RENDER_DRIVER", "software", 1);
  auto want = [&](const char* name) { return only.empty() || only == name; };

  std::printf("litquiz_perf: %d runs a figure, medians; dummy video, software renderer, %dx%d\n\n", runs, kW,
              kH);
  std::printf("| %-58s | %-13s | %-13s | %-7s |\n", "figure", "minimal SDL", "game", "ratio");
  std::printf("|%s|%s|%s|%s|\n", std::string(60, '-').c_str(), std::string(15, '-').c_str(),
              std::string(15, '-').c_str(), std::string(9, '-').c_str());

  if (want("startup")) {
    std::vector<double> minimal, cold, warm;
    for (int r = 0; r < runs; ++r) {
      Temp dir;
      minimal.push_back(run_child({"startup-minimal"})[0]);
      cold.push_back(run_child({"startup-game", dir.path})[0]);  // an empty cache folder: the first start
      warm.push_back(run_child({"startup-game", dir.path})[0]);  // the same folder: the next start
    }
    row("start to first frame, first start (cache cold)", median(minimal), median(cold), "ms");
    row("start to first frame, second start (cache warm)", median(minimal), median(warm), "ms");
  }
  if (want("steady")) {
    std::vector<double> minimal;
    std::map<std::string, std::vector<double>> game, glyphs, uploads, made;
    const char* screens[] = {"r_vopros", "r_input", "r_portret"};
    Temp dir;
    run_child({"startup-game", dir.path});  // fills the cache
    for (int r = 0; r < runs; ++r) {
      minimal.push_back(run_child({"steady-minimal"})[0]);
      for (const char* s : screens) {
        auto v = run_child({"steady-game", dir.path, s});
        if (v.size() < 4) continue;
        game[s].push_back(v[0]);
        glyphs[s].push_back(v[1]);
        uploads[s].push_back(v[2]);
        made[s].push_back(v[3]);
      }
    }
    const char* names[] = {"steady frame, poem level (clock running)",
                           "steady frame, typed level (clock running)",
                           "steady frame, portrait level (clock running)"};
    for (int i = 0; i < 3; ++i) {
      const char* s = screens[i];
      char note[160];
      std::snprintf(note, sizeof note, "in 300 frames: %g glyph renders, %g uploads, %g pictures made",
                    *std::max_element(glyphs[s].begin(), glyphs[s].end()),
                    *std::max_element(uploads[s].begin(), uploads[s].end()),
                    *std::max_element(made[s].begin(), made[s].end()));
      row(names[i], median(minimal), median(game[s]), "ms", note);
    }
  }
  if (want("memory")) {
    std::vector<double> minimal, cold, warm, held;
    for (int r = 0; r < runs; ++r) {
      Temp dir;
      minimal.push_back(run_child({"memory-minimal"})[0]);
      auto c = run_child({"memory-game", dir.path});
      auto w = run_child({"memory-game", dir.path});
      if (c.size() < 2 || w.size() < 2) continue;
      cold.push_back(c[0]);
      warm.push_back(w[0]);
      held.push_back(w[1]);
    }
    double m = median(minimal);
    row("peak memory after every screen, cache cold", m, median(cold), "MiB",
        "game - minimal = " + std::to_string(int(median(cold) - m + 0.5)) + " MiB");
    row("peak memory after every screen, cache warm", m, median(warm), "MiB",
        "game - minimal = " + std::to_string(int(median(warm) - m + 0.5)) +
            " MiB; textures held at the end " + std::to_string(int(median(held) + 0.5)) + " MiB");
  }
  if (want("clicks")) {
    std::vector<double> minimal, worst_cold, worst_warm, over_cold, over_warm, held_cold, held_warm, frames;
    for (int r = 0; r < runs; ++r) {
      Temp dir;
      minimal.push_back(run_child({"steady-minimal"})[0]);
      auto c = run_child({"clicks-game", dir.path});
      auto w = run_child({"clicks-game", dir.path});
      if (c.size() < 4 || w.size() < 4) continue;
      worst_cold.push_back(c[0]);
      over_cold.push_back(c[1]);
      held_cold.push_back(c[2]);
      worst_warm.push_back(w[0]);
      over_warm.push_back(w[1]);
      held_warm.push_back(w[2]);
      frames.push_back(c[3]);
    }
    auto note = [&](std::vector<double>& over, std::vector<double>& held) {
      char s[160];
      std::snprintf(s, sizeof s, "%g screen changes: %g frames over 16.7 ms, %g kept the last frame up",
                    median(frames), median(over), median(held));
      return std::string(s);
    };
    row("worst frame, a screen change every frame, cache cold", median(minimal), median(worst_cold), "ms",
        note(over_cold, held_cold));
    row("worst frame, a screen change every frame, cache warm", median(minimal), median(worst_warm), "ms",
        note(over_warm, held_warm));
  }
  if (want("logic")) {
    std::vector<double> base, k1, k2;
    Temp dir;
    for (int r = 0; r < runs; ++r) {
      base.push_back(run_child({"logic", dir.path, "0"})[0]);
      k1.push_back(run_child({"logic", dir.path, "1000"})[0]);
      k2.push_back(run_child({"logic", dir.path, "2000"})[0]);
    }
    std::printf(
        "\nlogic frame (the world's frame, no pixels): poem level %.2f us (%.0f frames a second); "
        "with 1000 answer buttons more %.1f us, with 2000 %.1f us (2000/1000: %.2fx, linear is 2x)\n",
        median(base), 1e6 / median(base), median(k1), median(k2), median(k2) / median(k1));
  }
  return 0;
}
