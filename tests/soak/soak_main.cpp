// The long soak: litquiz_soak [--frames N] [--seeds A-B]; prints what it did and every
// invariant that broke. Exit status 1 when one did.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "soak.h"

int main(int argc, char** argv) {
  long long frames = 1000000;
  unsigned first = 1, last = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--frames")) frames = std::atoll(argv[i + 1]);
    if (!std::strcmp(argv[i], "--seeds") && std::sscanf(argv[i + 1], "%u-%u", &first, &last) < 1) return 2;
  }
  if (last < first) last = first;
  int bad = 0;
  for (unsigned seed = first; seed <= last; ++seed) {
    auto r = lq::test::soak({seed, frames});
    std::printf(
        "seed %u: %lld frames, %d sessions, %d kills, %d quits, %d garbage files, %d screens, %d levels "
        "completed, %d game overs, %d time-outs\n",
        seed, r.frames, r.sessions, r.kills, r.quits, r.garbage_files, r.screens_seen, r.levels_completed,
        r.game_overs, r.time_outs);
    for (const auto& v : r.violations) std::printf("  %s\n", v.c_str());
    bad += !r.violations.empty();
  }
  return bad ? 1 : 0;
}
