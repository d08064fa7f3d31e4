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
#include "process_meters.h"

using lq::bench::cpu_ms;
using lq::bench::mono_ns;
using lq::bench::peak_kib;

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
