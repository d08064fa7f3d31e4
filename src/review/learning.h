// What the game keeps for the player to learn by: the review deck and the statistics of
// play, each in a file of its own (review.ini, stats.ini) beside the other progress files.
#pragma once
#include <string>

#include "review/deck.h"
#include "review/stats.h"

namespace lq {

class IniStorage;

inline constexpr const char* kReviewFile = "review.ini";
inline constexpr const char* kStatsFile = "stats.ini";
// No file the game writes comes near this; a bigger one is not the game's.
inline constexpr long long kLearningFileCap = 256 * 1024;

// One of the two files, as this run knows it.
struct LearningFile {
  std::string written;   // the text last read or written: a save that changes nothing writes nothing
  bool blocked = false;  // there but unreadable, or could not be set aside: never written over
};

// A review round: up to ten due questions, asked one screen at a time. Not saved: what was
// answered is in the deck already.
inline constexpr size_t kRoundQuestions = 10;
struct ReviewRound {
  bool active = false;
  std::vector<std::string> ids;  // the round's questions, the longest overdue first
  size_t current = 0;            // the one asked now; ids.size(): the summary
  int reviewed = 0, right = 0, moved_up = 0, back_to_box1 = 0, learned = 0;
  bool advancing = false;  // the next question's screen is on its way: the round goes on
};

struct Learning {
  ReviewDeck deck;
  PlayStats stats;
  ReviewRound round;
  LearningFile review_file, stats_file;
};

// Reads both files. A file that is garbage, cut short or too big is set aside whole, as
// NAME.bad (NAME.bad2 … when that is taken), untouched, and reads as empty; so does a link.
// Cards whose question is no longer in the banks are dropped quietly.
void load_learning(const IniStorage& storage, Learning& learning);
// Writes what changed, each file through the storage's whole-file write (a temporary file
// renamed over the old one). False when a file could not be written (it is tried again at
// the next save).
bool save_learning(const IniStorage& storage, Learning& learning);

// The files' texts, for the loader and for tests.
std::string review_text(const ReviewDeck& deck);
std::string stats_text(const PlayStats& stats);
// False when the text is not a whole file of its kind; what can be read is read.
bool parse_review(const std::string& text, ReviewDeck& deck);
bool parse_stats(const std::string& text, PlayStats& stats);

}  // namespace lq
