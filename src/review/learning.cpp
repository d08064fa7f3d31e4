#include "review/learning.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "review/questions.h"
#include "runtime/ini.h"

namespace lq {

namespace {

namespace fs = std::filesystem;

constexpr const char* kReviewSection = "REVIEW";
constexpr const char* kStatsSection = "STATS";
constexpr long long kMaxCards = 10000;  // far more than the banks hold
constexpr long long kMaxCount = 2000000000LL;

std::string num(long long v) { return std::to_string(v); }

long long count_or_zero(const IniDocument& doc, const char* section, const std::string& key) {
  long long v = doc.number(section, key, 0);
  return v >= 0 && v <= kMaxCount ? v : 0;
}

std::string mode_key(Mode m, const std::string& what) { return std::string(mode_info(m).name) + "_" + what; }

enum class Read { Absent, Text, Damaged, Unreadable };

// The file's bytes, through the storage's capped read. A link is not followed: it is not
// the game's file, and is set aside as damage is.
Read read_learning_file(const std::string& path, std::string& out) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return Read::Damaged;
  switch (read_file_capped(path, out, size_t(kLearningFileCap))) {
    case ReadOutcome::Absent:
      return Read::Absent;
    case ReadOutcome::Unreadable:
      return Read::Unreadable;
    case ReadOutcome::TooBig:
      return Read::Damaged;
    case ReadOutcome::Read:
      break;
  }
  return Read::Text;
}

bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Moves a damaged file out of the way, whole: NAME.bad, or NAME.bad2 … NAME.bad99.
bool set_aside(const std::string& path) {
  for (int n = 1; n <= 99; ++n) {
    std::string to = path + ".bad" + (n == 1 ? "" : std::to_string(n));
    std::error_code ec;
    if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) continue;
    if (std::rename(path.c_str(), to.c_str()) == 0) {
      std::fprintf(stderr, "litquiz: %s is damaged; it is kept as %s and the game starts it afresh\n",
                   path.c_str(), to.c_str());
      return true;
    }
    break;
  }
  std::fprintf(stderr, "litquiz: %s is damaged and cannot be moved aside; it is left as it is\n",
               path.c_str());
  return false;
}

// Reads one file into `parse`; anything wrong with it leaves the parsed state empty.
template <class Parse, class Clear>
void load_one(const IniStorage& storage, const char* name, LearningFile& file, Parse parse, Clear clear) {
  file = {};
  clear();
  const std::string path = storage.path_of(name);
  if (path.empty()) return;
  std::string text;
  switch (read_learning_file(path, text)) {
    case Read::Absent:
      return;
    case Read::Unreadable:
      std::fprintf(stderr, "litquiz: cannot read %s; it is left untouched and not saved in this run\n",
                   path.c_str());
      file.blocked = true;
      return;
    case Read::Damaged:
      file.blocked = !set_aside(path);
      return;
    case Read::Text:
      break;
  }
  if (blank(text)) return;
  if (!parse(text)) {
    clear();
    file.blocked = !set_aside(path);
    return;
  }
  file.written = text;
}

bool save_one(const IniStorage& storage, const char* name, LearningFile& file, const std::string& text) {
  if (file.blocked) return false;
  if (text == file.written) return true;
  // The storage's own whole-file write: a temporary file, flushed, renamed over the old one;
  // a failure is said once a run and the file tried again at the next save.
  if (!storage.replace(name, text)) return false;
  file.written = text;
  return true;
}

}  // namespace

std::string review_text(const ReviewDeck& deck) {
  IniDocument doc;
  const auto& cards = deck.cards();
  doc.set(kReviewSection, "count", num(static_cast<long long>(cards.size())));
  for (size_t i = 0; i < cards.size(); ++i) {
    const std::string n = num(static_cast<long long>(i + 1));
    doc.set(kReviewSection, "id" + n, cards[i].id);
    doc.set(kReviewSection, "box" + n, num(cards[i].box));
    doc.set(kReviewSection, "due" + n, num(date_of_day(cards[i].due)));
    doc.set(kReviewSection, "learned" + n, cards[i].learned ? "1" : "0");
  }
  // The last line: a file that ends before it was cut short.
  doc.set(kReviewSection, "end", num(static_cast<long long>(cards.size())));
  return doc.serialize();
}

bool parse_review(const std::string& text, ReviewDeck& deck) {
  deck.clear();
  IniDocument doc;
  doc.parse(text);
  long long count = doc.number(kReviewSection, "count", -1);
  if (count < 0 || count > kMaxCards || doc.number(kReviewSection, "end", -1) != count) return false;
  for (long long i = 1; i <= count; ++i) {
    const std::string n = num(i);
    auto id = doc.value(kReviewSection, "id" + n);
    if (!id) return false;
    // A hand-edited value out of its range takes the value that loses nothing: box 1, due
    // now, not learned.
    ReviewCard card;
    card.id = *id;
    long long box = doc.number(kReviewSection, "box" + n, 1);
    card.box = box >= 1 && box <= kBoxes ? int(box) : 1;
    long long due = doc.number(kReviewSection, "due" + n, 0);
    card.due = valid_date(due) ? day_of_date(int(due)) : day_of_date(19700101);
    card.learned = doc.number(kReviewSection, "learned" + n, 0) == 1 && card.box == kBoxes;
    deck.add_stored(card);
  }
  return true;
}

std::string stats_text(const PlayStats& stats) {
  IniDocument doc;
  for (Mode m : {Mode::Poem, Mode::Typed, Mode::Portrait}) {
    const ModeStats& s = stats.mode(m);
    for (int level = 1; level <= kStatLevels; ++level) {
      const std::string l = "level" + num(level) + "_";
      doc.set(kStatsSection, mode_key(m, l + "answered"), num(s.answered[size_t(level - 1)]));
      doc.set(kStatsSection, mode_key(m, l + "right"), num(s.right[size_t(level - 1)]));
    }
    doc.set(kStatsSection, mode_key(m, "run"), num(s.run));
    doc.set(kStatsSection, mode_key(m, "best_streak"), num(s.best_streak));
    doc.set(kStatsSection, mode_key(m, "completed"), num(s.completed));
  }
  const auto& misses = stats.misses();
  doc.set(kStatsSection, "writers", num(static_cast<long long>(misses.size())));
  for (size_t i = 0; i < misses.size(); ++i) {
    const std::string n = num(static_cast<long long>(i + 1));
    doc.set(kStatsSection, "writer" + n, misses[i].writer);
    doc.set(kStatsSection, "writer" + n + "_misses", num(misses[i].count));
  }
  doc.set(kStatsSection, "end", "1");
  return doc.serialize();
}

bool parse_stats(const std::string& text, PlayStats& stats) {
  stats.clear();
  IniDocument doc;
  doc.parse(text);
  if (doc.number(kStatsSection, "end", 0) != 1) return false;
  long long writers = doc.number(kStatsSection, "writers", -1);
  if (writers < 0 || writers > kMaxCards) return false;
  for (Mode m : {Mode::Poem, Mode::Typed, Mode::Portrait}) {
    ModeStats& s = stats.mode(m);
    for (int level = 1; level <= kStatLevels; ++level) {
      const std::string l = "level" + num(level) + "_";
      const size_t i = size_t(level - 1);
      s.answered[i] = int(count_or_zero(doc, kStatsSection, mode_key(m, l + "answered")));
      // No more right than answered; and the sums must stay within an int.
      s.right[i] = std::min(s.answered[i], int(count_or_zero(doc, kStatsSection, mode_key(m, l + "right"))));
      s.answered[i] = std::min(s.answered[i], int(kMaxCount / kStatLevels));
      s.right[i] = std::min(s.right[i], s.answered[i]);
    }
    s.run = int(std::min<long long>(count_or_zero(doc, kStatsSection, mode_key(m, "run")), s.total_right()));
    s.best_streak = int(
        std::min<long long>(count_or_zero(doc, kStatsSection, mode_key(m, "best_streak")), s.total_right()));
    s.best_streak = std::max(s.best_streak, s.run);
    s.completed = int(count_or_zero(doc, kStatsSection, mode_key(m, "completed")) & ((1 << kStatLevels) - 1));
  }
  for (long long i = 1; i <= writers; ++i) {
    const std::string n = num(i);
    auto writer = doc.value(kStatsSection, "writer" + n);
    if (!writer) return false;
    long long count = count_or_zero(doc, kStatsSection, "writer" + n + "_misses");
    stats.add_misses(*writer, int(std::min<long long>(count, kMaxCount / 2)));
  }
  return true;
}

void load_learning(const IniStorage& storage, Learning& learning) {
  load_one(
      storage, kReviewFile, learning.review_file,
      [&](const std::string& text) {
        ReviewDeck stored;
        if (!parse_review(text, stored)) return false;
        // A card whose question changed its text (or left the bank) names nothing now.
        learning.deck.clear();
        for (const ReviewCard& card : stored.cards())
          if (find_bank_question(card.id)) learning.deck.add_stored(card);
        return true;
      },
      [&] { learning.deck.clear(); });
  load_one(
      storage, kStatsFile, learning.stats_file,
      [&](const std::string& text) { return parse_stats(text, learning.stats); },
      [&] { learning.stats.clear(); });
}

bool save_learning(const IniStorage& storage, Learning& learning) {
  bool review = save_one(storage, kReviewFile, learning.review_file, review_text(learning.deck));
  bool stats = save_one(storage, kStatsFile, learning.stats_file, stats_text(learning.stats));
  return review && stats;
}

}  // namespace lq
