// The soak: the real game loop driven by a seeded random player for many frames, across
// every screen, checking the game's invariants after every frame.
#pragma once
#include <string>
#include <vector>

namespace lq::test {

struct SoakOptions {
  unsigned seed = 1;
  long long frames = 10000;
};

struct SoakReport {
  long long frames = 0;
  int sessions = 0, kills = 0, quits = 0, garbage_files = 0;
  int screens_seen = 0;
  int levels_completed = 0;
  int game_overs = 0, time_outs = 0;
  std::vector<std::string> violations;  // the first few, with the frame they came in
};

SoakReport soak(const SoakOptions& options);

}  // namespace lq::test
