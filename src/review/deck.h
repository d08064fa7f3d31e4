// The review deck: the questions the player missed in play, coming back at growing
// intervals until they stick (Leitner's boxes). A missed question goes into box 1, due
// today; each right answer in a review round moves it up a box and further off; a wrong
// one sends it back to box 1. Right in box 5, it is learned: kept, counted, never due.
#pragma once
#include <string>
#include <vector>

namespace lq {

// Calendar days. A date is written YYYYMMDD (20270101); a day is a count of days, so that
// "three days on" is plain addition.
bool valid_date(long long yyyymmdd);
int day_of_date(int yyyymmdd);  // the date must be valid
int date_of_day(int day);
int local_date();  // today on this machine's clock, YYYYMMDD

inline constexpr int kBoxes = 5;
// Days from a move into box b (1 to 5) to the day it is due again.
int box_interval(int box);

struct ReviewCard {
  std::string id;  // the question: its mode and a hash of its text
  int box = 1;     // 1 to 5
  int due = 0;     // the day it is due (a day, not a date)
  bool learned = false;
};

// What one answer in a review round did to its card.
enum class ReviewMove { None, Up, Learned, BackToBox1 };

class ReviewDeck {
 public:
  // A miss in play: a new card in box 1, or a card already in the deck back to box 1; due
  // today either way.
  void miss(const std::string& id, int today);
  // An answer in a review round. Unknown ids change nothing.
  ReviewMove answer(const std::string& id, bool right, int today);

  // Due cards, the longest overdue first (the deck's own order among equals), at most `limit`.
  std::vector<std::string> due(int today, size_t limit) const;
  int due_count(int today) const;
  int learned_count() const;
  int size() const { return int(cards_.size()); }
  // The first day on which a card is due (today when one is due now); -1 when every card is
  // learned or the deck is empty.
  int next_due(int today) const;

  const ReviewCard* find(const std::string& id) const;
  const std::vector<ReviewCard>& cards() const { return cards_; }
  // For the file: cards as they were stored. A second card with an id already there is
  // dropped.
  void add_stored(const ReviewCard& card);
  void clear() { cards_.clear(); }

 private:
  ReviewCard* find_mut(const std::string& id);
  std::vector<ReviewCard> cards_;
};

}  // namespace lq
