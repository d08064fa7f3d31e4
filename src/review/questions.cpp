#include "review/questions.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "content/poem_bank.h"
#include "content/portrait_bank.h"
#include "content/typed_bank.h"

namespace lq {

namespace {

std::string or_empty(const char* s) { return s ? s : ""; }

struct Index {
  std::vector<BankQuestion> questions;
  std::map<std::string, size_t> by_id;
  std::map<std::tuple<int, int, int>, size_t> by_place;
};

const Index& index() {
  static const Index built = [] {
    Index ix;
    auto add = [&ix](BankQuestion q, const std::string& id) {
      ix.by_place[{int(q.mode), q.level, q.index}] = ix.questions.size();
      // A text asked twice in a mode is one card: the first place names it.
      ix.by_id.emplace(id, ix.questions.size());
      ix.questions.push_back(q);
    };
    for (const PoemLevel& level : poem_bank())
      for (size_t i = 0; i < level.items.size(); ++i) {
        BankQuestion q{Mode::Poem, level.level, int(i), &level.items[i], nullptr, nullptr};
        add(q, question_id(level.items[i]));
      }
    for (const TypedLevel& level : typed_bank())
      for (size_t i = 0; i < level.items.size(); ++i) {
        BankQuestion q{Mode::Typed, level.level, int(i), nullptr, &level.items[i], nullptr};
        add(q, question_id(level.items[i]));
      }
    for (const PortraitLevel& level : portrait_bank())
      for (size_t i = 0; i < level.items.size(); ++i) {
        BankQuestion q{Mode::Portrait, level.level, int(i), nullptr, nullptr, &level.items[i]};
        add(q, question_id(level.items[i]));
      }
    return ix;
  }();
  return built;
}

// The words of a name ("Мигель де Сервантес Сааведра"): blanks between them.
std::vector<std::string> words_of(const std::string& s) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find(' ', start);
    if (end == std::string::npos) end = s.size();
    if (end > start) words.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// A name's word starts with a capital (Latin or Cyrillic, "Ё" too); the particles of
// foreign names are let through.
bool name_word(const std::string& w) {
  if (w == "де" || w == "фон" || w == "ван" || w == "дер" || w == "да") return true;
  if (w.empty()) return false;
  unsigned char c0 = static_cast<unsigned char>(w[0]);
  if (c0 >= 'A' && c0 <= 'Z') return true;
  if (w.size() < 2) return false;
  unsigned char c1 = static_cast<unsigned char>(w[1]);
  // А..Я is D0 90..D0 AF; Ё is D0 81.
  return c0 == 0xD0 && ((c1 >= 0x90 && c1 <= 0xAF) || c1 == 0x81);
}

// A typed question asks for a writer when its note begins with a full name and the years
// ("Уильям Шекспир (1564–1616), …") and the answer is that name's surname, or one of the
// words of a longer name ("Мигель де Сервантес Сааведра").
std::string typed_writer(const TypedItem& item) {
  const std::string note = or_empty(item.note), answer = or_empty(item.true_text);
  size_t open = note.find(" (");
  if (open == std::string::npos || open + 2 >= note.size() || note[open + 2] < '0' || note[open + 2] > '9')
    return "";
  const std::string name = note.substr(0, open);
  std::vector<std::string> words = words_of(name);
  if (words.size() < 2) return "";
  for (const auto& w : words)
    if (!name_word(w)) return "";
  if (words.back() == answer) return name;
  if (words.size() >= 3)
    for (const auto& w : words)
      if (w == answer) return name;
  return "";
}

}  // namespace

std::string question_id(Mode mode, const std::string& text) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  std::string id = mode_info(mode).name;
  id += '-';
  id += hex;
  return id;
}

std::string question_id(const PoemItem& item) { return question_id(Mode::Poem, or_empty(item.text)); }

std::string question_id(const TypedItem& item) { return question_id(Mode::Typed, or_empty(item.text)); }

std::string question_id(const PortraitItem& item) {
  std::string text = or_empty(item.portrait);
  for (const char* c : item.choices) {
    text += '|';
    if (c) text += c;
  }
  return question_id(Mode::Portrait, text);
}

std::string question_id(const BankQuestion& q) {
  if (q.poem) return question_id(*q.poem);
  if (q.typed) return question_id(*q.typed);
  if (q.portrait) return question_id(*q.portrait);
  return "";
}

const BankQuestion* find_bank_question(const std::string& id) {
  const Index& ix = index();
  auto it = ix.by_id.find(id);
  return it == ix.by_id.end() ? nullptr : &ix.questions[it->second];
}

const BankQuestion* bank_question(Mode mode, int level, int idx) {
  const Index& ix = index();
  auto it = ix.by_place.find({int(mode), level, idx});
  return it == ix.by_place.end() ? nullptr : &ix.questions[it->second];
}

std::string question_writer(const BankQuestion& q) {
  if (q.poem) {
    std::string poet = or_empty(q.poem->poet);
    if (!poet.empty()) return poet;
    int k = q.poem->correct;
    return k >= 1 && k <= 4 ? or_empty(q.poem->choices[size_t(k - 1)]) : "";
  }
  if (q.portrait) {
    const PortraitKind* writer = portrait_kind(or_empty(q.portrait->portrait));
    if (!writer) return "";
    std::string full = or_empty(writer->full_name);
    return full.empty() ? or_empty(writer->name) : full;
  }
  if (q.typed) return typed_writer(*q.typed);
  return "";
}

}  // namespace lq
