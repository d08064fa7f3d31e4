#include "review/stats.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace lq {

int ModeStats::total_answered() const { return std::accumulate(answered.begin(), answered.end(), 0); }

int ModeStats::total_right() const { return std::accumulate(right.begin(), right.end(), 0); }

int ModeStats::levels_completed() const {
  return std::popcount(unsigned(completed) & ((1u << kStatLevels) - 1));
}

void PlayStats::count(Mode m, int level, bool right, const std::string& writer) {
  if (level < 1 || level > kStatLevels) return;
  ModeStats& s = mode(m);
  s.answered[size_t(level - 1)] += 1;
  if (right) {
    s.right[size_t(level - 1)] += 1;
    s.run += 1;
    s.best_streak = std::max(s.best_streak, s.run);
    return;
  }
  s.run = 0;
  if (!writer.empty()) add_misses(writer, 1);
}

void PlayStats::complete(Mode m, int level) {
  if (level >= 1 && level <= kStatLevels) mode(m).completed |= 1 << (level - 1);
}

std::vector<WriterMisses> PlayStats::most_missed(size_t n) const {
  std::vector<WriterMisses> sorted = misses_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const WriterMisses& a, const WriterMisses& b) { return a.count > b.count; });
  if (sorted.size() > n) sorted.resize(n);
  return sorted;
}

void PlayStats::add_misses(const std::string& writer, int count) {
  if (writer.empty() || count <= 0) return;
  for (auto& w : misses_)
    if (w.writer == writer) {
      w.count += count;
      return;
    }
  misses_.push_back({writer, count});
}

void PlayStats::clear() {
  modes_ = {};
  misses_.clear();
}

}  // namespace lq
