// What the player has done in play, mode by mode: questions answered and answered right,
// level by level, the longest run of right answers, the levels completed, and the writers
// missed. Review rounds are not play: they count in the deck, not here.
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/modes.h"

namespace lq {

inline constexpr int kStatLevels = 18;

struct ModeStats {
  std::array<int, kStatLevels> answered{};  // by level, level 1 first
  std::array<int, kStatLevels> right{};
  int run = 0;          // right answers in a row, up to the latest question
  int best_streak = 0;  // the longest such run
  int completed = 0;    // levels completed: bit L-1 for level L

  int total_answered() const;
  int total_right() const;
  int levels_completed() const;
};

struct WriterMisses {
  std::string writer;
  int count = 0;
};

class PlayStats {
 public:
  // One question settled in play: right at the first try, or missed. A miss of a question
  // that asks for a writer counts against that writer.
  void count(Mode mode, int level, bool right, const std::string& writer);
  void complete(Mode mode, int level);

  const ModeStats& mode(Mode m) const { return modes_[size_t(m)]; }
  ModeStats& mode(Mode m) { return modes_[size_t(m)]; }
  // The writers missed most, most first (the first missed first among equals), at most n.
  std::vector<WriterMisses> most_missed(size_t n) const;
  const std::vector<WriterMisses>& misses() const { return misses_; }
  void add_misses(const std::string& writer, int count);  // for the file
  void clear();

 private:
  std::array<ModeStats, 3> modes_{};
  std::vector<WriterMisses> misses_;  // in the order first missed
};

}  // namespace lq
