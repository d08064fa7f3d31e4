// litquiz_perf: what a player feels, beside the least SDL program doing the same work (the
// floor, litquiz_perf_floor), from one run. Every figure is taken over --runs fresh processes
// (5 unless told) and given as its median with the least and the most beside it.
//
// A start is timed from just before the process is made (fork and exec, the dynamic linker
// and every library's constructors included) to the return of the first SDL_RenderPresent,
// with the sound opened as the game opens it (SDL's own choice of audio driver, as on a
// player's machine). CPU time is the whole process's, every thread's, up to that present.
// Starts run on SDL's dummy video driver with the software renderer; the screen changes run
// in a real X11 window under Xvfb when Xvfb is installed (the game's own renderer choice,
// vsync asked for), else on the dummy driver, which the output then says.
//
//   litquiz_perf [--runs N] [--only start|window|memory|disk|steady|logic] [--no-x11]
#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "build_config.h"
#include "common/style.h"
#include "host/host.h"
#include "platform/app.h"
#include "platform/sdl_canvas.h"
#include "platform/window.h"
#include "process_meters.h"
#include "services/services.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using lq::bench::cpu_ms;
using lq::bench::mono_ns;
using lq::bench::peak_kib;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

uint64_t folder_bytes(const std::string& dir) {
  uint64_t total = 0;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) total += it->file_size(ec);
  return total;
}

const std::string kAssets = lq::build_config::kBuildAssets;

// ---- what a child process measures ---------------------------------------------------------

struct GameRun {
  lq::GameWindow window;
  bool open(const std::string& data_dir, int w, int h) {
    lq::set_window_hints();
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    TTF_Init();
    lq::Options o;
    o.window_w = w;
    o.window_h = h;
    o.data_dir = data_dir;
    std::string error;
    if (!window.open(o, kAssets, error)) {
      std::fprintf(stderr, "cannot open the game: %s\n", error.c_str());
      return false;
    }
    return true;
  }
  // One frame as the game's loop runs it; true when it was shown.
  bool frame() {
    window.poll_events();
    window.run_frame();
    return window.present();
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
  void wait_idle(int seconds) {
    auto t = Clock::now();
    while (!window.canvas().prewarm_idle() && ms_since(t) < seconds * 1000.0) {
      frame();
      SDL_Delay(5);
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

// A profile as a hand-edited or very old one may be: every real key and `n` keys no game uses.
void write_junk_profile(const std::string& dir, int n) {
  fs::create_directories(dir);
  std::ofstream f(fs::path(dir) / "global.ini", std::ios::binary);
  f << "[GLOBAL]\nmoney=500\notvet_all=12\n";
  for (int i = 0; i < n; ++i) f << "junk" << i << "=" << i << "\n";
}

int child(const std::vector<std::string>& a) {
  const std::string what = a[0];
  if (what == "start") {
    // The game as the player starts it, to its first frame shown; then on until the workers
    // are done, so that the next start finds the cache as a player's second start would.
    lq::Options o;
    o.data_dir = a[1];
    o.window_w = std::atoi(a[2].c_str());
    o.window_h = std::atoi(a[3].c_str());
    bool first = true;
    Clock::time_point shown;
    std::string driver = "none";
    int rc = lq::run_window(o, kAssets, [&](lq::GameWindow& w) {
      if (first) {
        std::printf("%lld %f\n", mono_ns(), cpu_ms());
        std::fflush(stdout);
        first = false;
        shown = Clock::now();
      }
      if (const char* d = SDL_GetCurrentAudioDriver()) driver = d;
      return !w.canvas().prewarm_idle() && ms_since(shown) < 30000;
    });
    std::fprintf(stderr, "audio %s\n", driver.c_str());
    return rc;
  }
  const std::string data = a.size() > 1 ? a[1] : "";
  const int w = a.size() > 3 ? std::atoi(a[2].c_str()) : 1920,
            h = a.size() > 3 ? std::atoi(a[3].c_str()) : 1080;
  if (what == "steady") {
    GameRun g;
    if (!g.open(data, w, h)) return 1;
    g.frame();
    g.go(a[4]);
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
  if (what == "memory") {
    GameRun g;
    if (!g.open(data, w, h)) return 1;
    g.frame();
    for (const auto& s : g.route()) {
      g.go(s);
      for (int i = 0; i < 8; ++i) g.frame();
      if (std::getenv("LITQUIZ_PERF_FRAMES"))
        std::fprintf(stderr, "%s peak %.1f textures %.1f\n", s.c_str(), peak_kib() / 1024.0,
                     g.window.canvas().texture_bytes() / 1048576.0);
    }
    std::printf("%f %f\n", peak_kib() / 1024.0, g.window.canvas().texture_bytes() / 1048576.0);
    return 0;
  }
  if (what == "disk") {
    // Every screen, each until it is drawn whole, then on until the workers are done: what
    // the cache folder holds for one window size after a long game.
    GameRun g;
    if (!g.open(data, w, h)) return 1;
    g.frame();
    for (const auto& s : g.route()) {
      g.go(s);
      g.settle();
    }
    g.wait_idle(60);
    g.window.close();
    std::printf("%f\n", folder_bytes((fs::path(data) / "pictures").string()) / 1e6);
    return 0;
  }
  if (what == "clicks") {
    // A screen change every third frame. Each frame is timed from the last present's return
    // to its own: with vsync a frame on time takes one refresh (16.7 ms), and one that took
    // longer missed it (counted past 25 ms, half a refresh late). The two frames after each
    // change, the same screen with nothing new, show what the window itself costs there.
    if (a.size() > 4) write_junk_profile(data, std::atoi(a[4].c_str()));
    GameRun g;
    if (!g.open(data, w, h)) return 1;
    for (int i = 0; i < 30; ++i) g.frame();
    double worst = 0;
    int missed = 0, held = 0, frames = 0, still_missed = 0;
    auto t = Clock::now();
    for (const auto& s : g.route()) {
      g.go(s);
      held += !g.frame();
      double ms = ms_since(t);
      t = Clock::now();
      worst = std::max(worst, ms);
      missed += ms > 25;
      ++frames;
      for (int i = 0; i < 2; ++i) {
        g.frame();
        still_missed += ms_since(t) > 25;
        t = Clock::now();
      }
      if (std::getenv("LITQUIZ_PERF_FRAMES")) std::fprintf(stderr, "%s %.1f ms\n", s.c_str(), ms);
    }
    std::printf("%f %d %d %d %d\n", worst, missed, held, frames, still_missed);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(SDL_GetRenderer(SDL_GetWindowFromID(1)), &info) == 0)
      std::fprintf(stderr, "renderer %s%s\n", info.name,
                   info.flags & SDL_RENDERER_PRESENTVSYNC ? " vsync" : "");
    g.wait_idle(30);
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
    lq::SilentDialogs dialogs;
    lq::Display display;
    lq::NullServices services;
    lq::SessionPlatform platform{&dialogs, &display, &metrics, services.services()};
    lq::Session session(assets, data, platform, lq::build_settings(), 1);
    session.start();
    lq::World& world = session.world();
    world.goto_screen("r_vopros");
    world.apply_screen_change();
    int extra = std::atoi(a[2].c_str());
    for (int i = 0; i < extra; ++i)
      world.create("o_button", 2000, 2000);  // off the room: drawn, never pressed
    for (int i = 0; i < 200; ++i) world.run_frame({});
    const int n = extra ? 2000 : 200000;
    auto t = Clock::now();
    for (int i = 0; i < n; ++i) world.run_frame({});
    std::printf("%f\n", ms_since(t) * 1000.0 / n);
    return 0;
  }
  std::fprintf(stderr, "unknown child %s\n", what.c_str());
  return 2;
}

// ---- the parent: runs children, gathers figures, prints the table ---------------------------

std::string self_path, floor_path;

struct Env {
  bool pinned = false;  // on two cores, as a small phone has
  bool x11 = false;     // in the Xvfb window
};
std::string g_display;  // ":N" when Xvfb runs

struct Result {
  long long started_ns = 0;
  std::vector<double> values;
  std::string err;
  bool ok = false;
};

// Runs `argv` as a fresh process, its stdout read back as numbers; started_ns is the
// monotonic clock just before the fork.
Result spawn(const std::vector<std::string>& argv, const Env& env) {
  Result r;
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return r;
  r.started_ns = mono_ns();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]);
    close(err[0]);
    if (env.pinned) {
      cpu_set_t allowed, two;
      CPU_ZERO(&two);
      if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        for (int c = 0, n = 0; c < CPU_SETSIZE && n < 2; ++c)
          if (CPU_ISSET(c, &allowed)) {
            CPU_SET(c, &two);
            ++n;
          }
      sched_setaffinity(0, sizeof two, &two);
    }
    if (env.x11) {
      ::setenv("SDL_VIDEODRIVER", "x11", 1);
      ::setenv("DISPLAY", g_display.c_str(), 1);
      ::unsetenv("SDL_RENDER_DRIVER");
    } else {
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
      ::setenv("SDL_RENDER_DRIVER", "software", 1);
    }
    std::vector<char*> args;
    for (const auto& s : argv) args.push_back(const_cast<char*>(s.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, size_t(n));
  while ((n = read(err[0], buf, sizeof buf)) > 0) r.err.append(buf, size_t(n));
  close(out[0]);
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!r.ok) std::fprintf(stderr, "child failed: %s %s\n%s", argv[0].c_str(), argv[1].c_str(), r.err.c_str());
  std::istringstream in(text);
  double v;
  while (in >> v) r.values.push_back(v);
  return r;
}

Result game(std::vector<std::string> args, const Env& env = {}) {
  args.insert(args.begin(), {self_path, "--child"});
  return spawn(args, env);
}

struct Stat {
  std::vector<double> v;
  void add(double x) { v.push_back(x); }
  double median() const {
    if (v.empty()) return 0;
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    size_t n = s.size();
    return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
  }
  double min() const { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
  double max() const { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
  std::string text(const char* fmt = "%.1f") const {
    char a[32], b[32], c[32], s[120];
    std::snprintf(a, sizeof a, fmt, median());
    std::snprintf(b, sizeof b, fmt, min());
    std::snprintf(c, sizeof c, fmt, max());
    std::snprintf(s, sizeof s, "%s (%s-%s)", a, b, c);
    return s;
  }
};

// A start of the floor or of the game: wall time from the fork to the first present, CPU
// time to it.
struct StartStats {
  Stat wall, cpu;
};
void add_start(StartStats& s, const Result& r) {
  if (r.values.size() < 2) return;
  s.wall.add((r.values[0] - double(r.started_ns)) / 1e6);
  s.cpu.add(r.values[1]);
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

void header() {
  std::printf("| %-52s | %-24s | %-24s | %-7s | %-12s |\n", "figure", "floor: median (min-max)",
              "game: median (min-max)", "ratio", "goal");
  std::printf("|%s|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(26, '-').c_str(),
              std::string(26, '-').c_str(), std::string(9, '-').c_str(), std::string(14, '-').c_str());
}
void row(const std::string& what, const std::string& floor, const std::string& game, double ratio,
         const std::string& goal) {
  char r[16] = "";
  if (ratio > 0) std::snprintf(r, sizeof r, "%.2fx", ratio);
  std::printf("| %-52s | %-24s | %-24s | %-7s | %-12s |\n", what.c_str(), floor.c_str(), game.c_str(), r,
              goal.c_str());
}
void ratio_row(const std::string& what, const Stat& floor, const Stat& game, const std::string& goal,
               const char* unit) {
  row(what, floor.text() + " " + unit, game.text() + " " + unit,
      floor.median() > 0 ? game.median() / floor.median() : 0, goal);
}

// Xvfb on a display of its own, for as long as the report runs.
struct Xvfb {
  pid_t pid = -1;
  bool start() {
    std::string bin;
    for (const char* d : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
      if (access(d, X_OK) == 0) bin = d;
    if (bin.empty()) return false;
    for (int n = 90 + getpid() % 100, tries = 0; tries < 20; ++n, ++tries) {
      std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
      if (access(sock.c_str(), F_OK) == 0 ||
          access(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), F_OK) == 0)
        continue;
      std::string display = ":" + std::to_string(n);
      pid = fork();
      if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(bin.c_str(), bin.c_str(), display.c_str(), "-screen", "0", "3840x2160x24", "-nolisten", "tcp",
              "-noreset", static_cast<char*>(nullptr));
        _exit(127);
      }
      for (int i = 0; i < 100; ++i) {
        if (access(sock.c_str(), F_OK) == 0) {
          g_display = display;
          SDL_Delay(100);
          return true;
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        SDL_Delay(50);
      }
      stop();
    }
    return false;
  }
  void stop() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    pid = -1;
  }
  ~Xvfb() { stop(); }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--child") return child({args.begin() + 1, args.end()});

  int runs = 5;
  std::string only;
  bool no_x11 = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--runs" && i + 1 < args.size()) runs = std::max(1, std::atoi(args[i + 1].c_str()));
    if (args[i] == "--only" && i + 1 < args.size()) only = args[i + 1];
    if (args[i] == "--no-x11") no_x11 = true;
  }
  self_path = fs::canonical("/proc/self/exe").string();
  floor_path = (fs::path(self_path).parent_path() / "litquiz_perf_floor").string();
  ::unsetenv("SDL_AUDIODRIVER");  // the sound opens as on a player's machine
  auto want = [&](const char* name) { return only.empty() || only == name; };
  auto floor_start = [&](int w, int h, const Env& env) {
    return spawn({floor_path, kAssets, std::to_string(w), std::to_string(h), "start"}, env);
  };
  Xvfb xvfb;
  const bool x11 = !no_x11 && (want("window") || want("memory")) && xvfb.start();

  std::printf(
      "litquiz_perf: %d runs a figure; median (least-most). Floor: litquiz_perf_floor, the least SDL2 "
      "program\n"
      "(SDL2, SDL2_ttf, SDL2_image only) making the same first frame: a window, a renderer, one font, one "
      "SVG\n"
      "picture rasterized, a full-screen fill, 40 pictures and 12 texts. Starts: from just before fork+exec "
      "to\n"
      "the return of the first SDL_RenderPresent (the linker, library constructors, SDL, the profile, the\n"
      "pictures and the sound's opening included), SDL's dummy video driver, software renderer; the game\n"
      "opens its sound as a player's machine does (SDL's own driver choice; the floor opens none). CPU: "
      "every\n"
      "thread of the process up to that present. 2 cores: the process pinned to two CPUs "
      "(sched_setaffinity,\n"
      "as taskset -c 0,1). Cold: an empty cache folder; warm: the same folder, after a start that ran until\n"
      "its picture workers were done. Screen changes: %s.\n\n",
      runs,
      x11 ? ("a real X11 window on Xvfb " + g_display +
             " at 1920x1080, the game's own renderer choice (accelerated if it can), vsync asked for; one "
             "frame "
             "a screen, timed present to present: past 25 ms a frame missed a refresh; the floor column "
             "there is the "
             "same window's frames with no change")
                .c_str()
          : "SDL's dummy driver (no Xvfb here), software renderer, one frame a screen");
  header();

  if (want("start")) {
    StartStats floor2, cold2, floor, cold, warm, floor720, warm720, floor4k, warm4k;
    const Env two{true, false}, all{};
    std::string audio;
    for (int r = 0; r < runs; ++r) {
      {
        Temp d;
        add_start(floor2, floor_start(1920, 1080, two));
        add_start(cold2, game({"start", d.path, "1920", "1080"}, two));
      }
      Temp d;
      add_start(floor, floor_start(1920, 1080, all));
      Result c = game({"start", d.path, "1920", "1080"}, all);
      add_start(cold, c);
      if (auto at = c.err.find("audio "); at != std::string::npos)
        audio = c.err.substr(at + 6, c.err.find('\n', at) - at - 6);
      add_start(warm, game({"start", d.path, "1920", "1080"}, all));
      Temp d720, d4k;
      game({"start", d720.path, "1280", "720"}, all);
      add_start(floor720, floor_start(1280, 720, all));
      add_start(warm720, game({"start", d720.path, "1280", "720"}, all));
      game({"start", d4k.path, "3840", "2160"}, all);
      add_start(floor4k, floor_start(3840, 2160, all));
      add_start(warm4k, game({"start", d4k.path, "3840", "2160"}, all));
    }
    ratio_row("first frame, cold cache, 2 cores, 1920x1080", floor2.wall, cold2.wall, "<= 1.5x", "ms");
    ratio_row("first frame, cold cache, all cores, 1920x1080", floor.wall, cold.wall, "<= 1.3x", "ms");
    ratio_row("first frame, warm cache, 1920x1080", floor.wall, warm.wall, "<= 1.1x", "ms");
    ratio_row("first frame, warm cache, 1280x720", floor720.wall, warm720.wall, "<= 1.1x", "ms");
    ratio_row("first frame, warm cache, 3840x2160", floor4k.wall, warm4k.wall, "<= 1.1x", "ms");
    ratio_row("CPU time to the first frame, cold cache, all cores", floor.cpu, cold.cpu, "<= 2x", "ms");
    ratio_row("CPU time to the first frame, cold cache, 2 cores", floor2.cpu, cold2.cpu, "<= 2x", "ms");
    ratio_row("CPU time to the first frame, warm cache", floor.cpu, warm.cpu, "", "ms");
    std::printf("|   (the game's sound opened with SDL's \"%s\" audio driver)\n", audio.c_str());
  }
  if (want("window")) {
    const Env env{false, x11};
    std::string renderer;
    Stat over_cold, over_warm, worst_cold, worst_warm, held_cold, held_warm, frames, over_junk, worst_junk,
        still;
    for (int r = 0; r < runs; ++r) {
      Temp d, j;
      Result c = game({"clicks", d.path, "1920", "1080"}, env);
      if (auto at = c.err.find("renderer "); at != std::string::npos)
        renderer = c.err.substr(at + 9, c.err.find('\n', at) - at - 9);
      Result w = game({"clicks", d.path, "1920", "1080"}, env);
      game({"clicks", j.path, "1920", "1080"}, env);  // the cache warm, so only the profile differs
      Result k = game({"clicks", j.path, "1920", "1080", "10000"}, env);
      if (c.values.size() < 5 || w.values.size() < 5 || k.values.size() < 5) continue;
      still.add(w.values[4]);
      worst_cold.add(c.values[0]);
      over_cold.add(c.values[1]);
      held_cold.add(c.values[2]);
      frames.add(c.values[3]);
      worst_warm.add(w.values[0]);
      over_warm.add(w.values[1]);
      held_warm.add(w.values[2]);
      worst_junk.add(k.values[0]);
      over_junk.add(k.values[1]);
    }
    char what[120];
    std::snprintf(what, sizeof what, "%g frames, no change: frames that missed a refresh",
                  2 * frames.median());
    row(what, still.text("%.0f"), "", 0, "");
    std::snprintf(what, sizeof what, "%g screen changes: frames that missed a refresh, cold",
                  frames.median());
    row(what, still.text("%.0f"), over_cold.text("%.0f"), 0, "0");
    std::snprintf(what, sizeof what, "%g screen changes: frames that missed a refresh, warm",
                  frames.median());
    row(what, still.text("%.0f"), over_warm.text("%.0f"), 0, "0");
    row("  worst frame of them, cold / warm (ms)", "", worst_cold.text() + " / " + worst_warm.text(), 0, "");
    row("  frames that kept the last one up, cold / warm", "",
        held_cold.text("%.0f") + " / " + held_warm.text("%.0f"), 0, "");
    row("profile with 10^4 extra keys: frames that missed a refresh", still.text("%.0f"),
        over_junk.text("%.0f"), 0, "0");
    row("  worst frame of them (ms)", "", worst_junk.text(), 0, "");
    std::printf("|   (the window's renderer: %s)\n", renderer.c_str());
  }
  if (want("memory")) {
    Stat floor, cold, warm, held;
    for (int r = 0; r < runs; ++r) {
      Temp d;
      Result f = spawn({floor_path, kAssets, "1920", "1080", "memory"}, {});
      Result c = game({"memory", d.path, "1920", "1080"});
      Result w = game({"memory", d.path, "1920", "1080"});
      if (f.values.empty() || c.values.size() < 2 || w.values.size() < 2) continue;
      floor.add(f.values[0]);
      cold.add(c.values[0] - f.values[0]);
      warm.add(w.values[0] - f.values[0]);
      held.add(w.values[1]);
    }
    row("peak memory over every screen, 1080p (MiB)", floor.text(), "floor + " + cold.text() + " cold", 0,
        "floor + 15");
    row("", "", "floor + " + warm.text() + " warm", 0, "floor + 15");
    row("  textures held at the end (MiB)", "", held.text(), 0, "");
  }
  if (want("disk")) {
    Stat hd, uhd, both;
    for (int r = 0; r < std::min(runs, 3); ++r) {
      Temp d, d4;
      Result a = game({"disk", d.path, "1920", "1080"});
      Result b = game({"disk", d4.path, "3840", "2160"});
      Result c = game({"disk", d.path, "3840", "2160"});  // the second size beside the first
      if (a.values.empty() || b.values.empty() || c.values.empty()) continue;
      hd.add(a.values[0]);
      uhd.add(b.values[0]);
      both.add(c.values[0]);
    }
    row("picture cache on disk after every screen, 1080p (MB)", "", hd.text(), 0, "<= 20 a size");
    row("picture cache on disk after every screen, 4K (MB)", "", uhd.text(), 0, "<= 20 a size");
    row("  both sizes in one folder (MB)", "", both.text(), 0, "");
  }
  if (want("steady")) {
    Stat floor;
    std::map<std::string, Stat> frame, glyphs, uploads, made;
    const char* screens[] = {"r_vopros", "r_input", "r_portret"};
    Temp d;
    game({"start", d.path, "1920", "1080"});  // fills the cache
    for (int r = 0; r < runs; ++r) {
      Result f = spawn({floor_path, kAssets, "1920", "1080", "steady"}, {});
      if (!f.values.empty()) floor.add(f.values[0]);
      for (const char* s : screens) {
        Result g = game({"steady", d.path, "1920", "1080", s});
        if (g.values.size() < 4) continue;
        frame[s].add(g.values[0]);
        glyphs[s].add(g.values[1]);
        uploads[s].add(g.values[2]);
        made[s].add(g.values[3]);
      }
    }
    const char* names[] = {"steady frame, poem level (clock running)",
                           "steady frame, typed level (clock running)",
                           "steady frame, portrait level (clock running)"};
    for (int i = 0; i < 3; ++i) {
      const char* s = screens[i];
      ratio_row(names[i], floor, frame[s], "<= 1x", "ms");
      std::printf("|   in 300 frames: %g glyph renders, %g uploads, %g pictures made\n", glyphs[s].max(),
                  uploads[s].max(), made[s].max());
    }
  }
  if (want("logic")) {
    Stat base, k1, k2;
    Temp d;
    for (int r = 0; r < runs; ++r) {
      base.add(game({"logic", d.path, "0"}).values.at(0));
      k1.add(game({"logic", d.path, "1000"}).values.at(0));
      k2.add(game({"logic", d.path, "2000"}).values.at(0));
    }
    std::printf(
        "\nlogic frame (the world's frame, no pixels): poem level %.2f us (%.0f frames a second); "
        "with 1000 answer buttons more %.1f us, with 2000 %.1f us (2000/1000: %.2fx, linear is 2x)\n",
        base.median(), 1e6 / base.median(), k1.median(), k2.median(), k2.median() / k1.median());
  }
  return 0;
}
