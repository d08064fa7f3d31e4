// litquiz_perf_floor: the least SDL2 program doing the work of the game's first frame and of
// its steady frames, linked with SDL2, SDL2_ttf and SDL2_image only. litquiz_perf runs it as
// the floor the game's figures are measured against.
//
//   litquiz_perf_floor ASSET_DIR W H start|steady|memory
// start: prints the monotonic clock at the first present (ns) and the CPU time so far (ms);
// steady: milliseconds a frame over 300 frames; memory: peak resident MiB after them.
#include <SDL.h>
#include <SDL_ttf.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include "minimal_sdl.h"

namespace {
long long mono_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}
double cpu_ms() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}
long peak_kib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return 2;
  const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
  const std::string what = argv[4];
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  TTF_Init();
  bench::MinimalSdl m;
  if (!m.open(argv[1], w, h)) return 1;
  if (what == "start") {
    std::printf("%lld %f\n", mono_ns(), cpu_ms());
  } else {
    for (int i = 0; i < 30; ++i) m.frame();
    long long t = mono_ns();
    const int n = 300;
    for (int i = 0; i < n; ++i) m.frame();
    if (what == "steady")
      std::printf("%f\n", (mono_ns() - t) / 1e6 / n);
    else
      std::printf("%f\n", peak_kib() / 1024.0);
  }
  m.close();
  TTF_Quit();
  SDL_Quit();
  return 0;
}
