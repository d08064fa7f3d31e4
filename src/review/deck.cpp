#include "review/deck.h"

#include <algorithm>
#include <ctime>

namespace lq {

namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back
// (H. Hinnant's civil-date algorithms).
int days_from_civil(int y, int m, int d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civil_from_days(int z, int& y, int& m, int& d) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = yoe + era * 400 + (m <= 2);
}

}  // namespace

bool valid_date(long long yyyymmdd) {
  // Years 1900 to 9999: wide enough for any clock, narrow enough for plain int arithmetic.
  if (yyyymmdd < 19000101 || yyyymmdd > 99991231) return false;
  int y = int(yyyymmdd / 10000), m = int(yyyymmdd / 100 % 100), d = int(yyyymmdd % 100);
  if (m < 1 || m > 12 || d < 1) return false;
  int yy, mm, dd;
  civil_from_days(days_from_civil(y, m, d), yy, mm, dd);
  return yy == y && mm == m && dd == d;  // 31 April comes back as 1 May
}

int day_of_date(int yyyymmdd) {
  return days_from_civil(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

int date_of_day(int day) {
  int y, m, d;
  civil_from_days(day, y, m, d);
  return y * 10000 + m * 100 + d;
}

int local_date() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &now);
#else
  localtime_r(&now, &tm);
#endif
  return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

int box_interval(int box) {
  static constexpr int kDays[kBoxes] = {0, 1, 3, 7, 21};
  return kDays[std::clamp(box, 1, kBoxes) - 1];
}

void ReviewDeck::miss(const std::string& id, int today) {
  if (id.empty()) return;
  ReviewCard* card = find_mut(id);
  if (!card) {
    cards_.push_back({id, 1, today, false});
    return;
  }
  card->box = 1;
  card->due = today + box_interval(1);
  card->learned = false;
}

ReviewMove ReviewDeck::answer(const std::string& id, bool right, int today) {
  ReviewCard* card = find_mut(id);
  if (!card) return ReviewMove::None;
  if (!right) {
    card->box = 1;
    card->due = today + box_interval(1);
    card->learned = false;
    return ReviewMove::BackToBox1;
  }
  if (card->learned) return ReviewMove::None;
  if (card->box >= kBoxes) {
    card->learned = true;
    return ReviewMove::Learned;
  }
  card->box += 1;
  card->due = today + box_interval(card->box);
  return ReviewMove::Up;
}

std::vector<std::string> ReviewDeck::due(int today, size_t limit) const {
  std::vector<const ReviewCard*> due;
  for (const auto& c : cards_)
    if (!c.learned && c.due <= today) due.push_back(&c);
  std::stable_sort(due.begin(), due.end(),
                   [](const ReviewCard* a, const ReviewCard* b) { return a->due < b->due; });
  std::vector<std::string> ids;
  for (size_t i = 0; i < due.size() && i < limit; ++i) ids.push_back(due[i]->id);
  return ids;
}

int ReviewDeck::due_count(int today) const {
  return int(std::count_if(cards_.begin(), cards_.end(),
                           [today](const ReviewCard& c) { return !c.learned && c.due <= today; }));
}

int ReviewDeck::learned_count() const {
  return int(std::count_if(cards_.begin(), cards_.end(), [](const ReviewCard& c) { return c.learned; }));
}

int ReviewDeck::next_due(int today) const {
  int next = -1;
  for (const auto& c : cards_)
    if (!c.learned) next = next < 0 ? c.due : std::min(next, c.due);
  return next < 0 ? -1 : std::max(next, today);
}

const ReviewCard* ReviewDeck::find(const std::string& id) const {
  for (const auto& c : cards_)
    if (c.id == id) return &c;
  return nullptr;
}

ReviewCard* ReviewDeck::find_mut(const std::string& id) { return const_cast<ReviewCard*>(find(id)); }

void ReviewDeck::add_stored(const ReviewCard& card) {
  if (card.id.empty() || find(card.id)) return;
  cards_.push_back(card);
}

}  // namespace lq
