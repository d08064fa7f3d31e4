// The poem bank's form, walked item by item.
#include "content/poem_bank.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "content/dump.h"
#include "content/portrait_bank.h"
#include "text.h"

namespace {

using lq::test::code_points;
using lq::test::decode;
using lq::test::lower;
using lq::test::upper;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t h = text.find('#', start);
    out.push_back(text.substr(start, h == std::string::npos ? std::string::npos : h - start));
    if (h == std::string::npos) return out;
    start = h + 1;
  }
}

// "И. Фамилия": one capital initial, a full stop, a blank, a capitalised surname.
bool one_initial_name(const std::string& s) {
  std::u32string u = decode(s);
  if (u.size() < 5 || !upper(u[0]) || u[1] != U'.' || u[2] != U' ' || !upper(u[3])) return false;
  for (size_t i = 4; i < u.size(); ++i)
    if (!lower(u[i])) return false;
  return true;
}

// A name whose one-initial form would point to another writer carries the patronymic too:
// "А. Толстой" is Alexey Nikolayevich, the novelist.
const std::set<std::string> kTwoInitialNames = {"А. К. Толстой"};
const std::set<std::string> kMisleadingNames = {"А. Толстой"};

bool author_name(const std::string& s) { return one_initial_name(s) || kTwoInitialNames.count(s) > 0; }

// The poem's identity for the uniqueness check: its first line, without punctuation and case.
std::string first_line_key(const std::string& text) {
  std::string line = lines_of(text).front(), key;
  for (unsigned char c : line)
    if (c >= 0x80 || std::isalnum(c)) key += char(c);
  return key;
}

std::string encode(const std::u32string& u) {
  std::string out;
  for (char32_t c : u) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

bool digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// How a source line dates its poem (docs/content-dating.md): the year of writing "1825"; where
// the writing is not dated, the year of first printing "опубл. 1836", after the poet's death
// "опубл. 1879, посмертно"; only where no source gives a year, a decade "1820-е" or
// "не позднее 1836" as scholarly editions write them. Years from 1700 to 1999.
struct Dating {
  int from = 0, to = 0;  // the years it may mean
  bool printed = false, posthumous = false, approximate = false;
};

bool four_digits(const std::u32string& u, size_t at) {
  if (at + 4 > u.size() || u[at] != U'1' || u[at + 1] < U'7') return false;
  for (size_t i = at; i < at + 4; ++i)
    if (!digit(u[i])) return false;
  return true;
}

std::optional<Dating> dating(const std::string& s) {
  const std::u32string u = decode(s), printed = U"опубл. ", not_later = U"не позднее ";
  const std::u32string posthumous = U", посмертно";
  auto year_at = [&](size_t at) { return std::stoi(encode(u.substr(at, 4))); };
  Dating d;
  size_t at = 0, end = 4;
  if (u.compare(0, printed.size(), printed) == 0) {
    d.printed = true;
    at = printed.size();
    end = at + 4;
    if (u.size() > end) {
      if (u.substr(end) != posthumous) return std::nullopt;
      d.posthumous = true;
    }
  } else if (u.compare(0, not_later.size(), not_later) == 0) {
    d.approximate = true;
    at = not_later.size();
    end = at + 4;
  } else if (u.size() == 6 && u[3] == U'0' && u[4] == U'-' && u[5] == U'е') {
    d.approximate = true;
    end = 6;
  }
  if (!four_digits(u, at) || (u.size() != end && !d.posthumous)) return std::nullopt;
  d.from = d.to = year_at(at);
  if (end == 6) d.to = d.from + 9;                                    // a decade
  if (u.compare(0, not_later.size(), not_later) == 0) d.from = 1700;  // any year up to it
  return d;
}

bool year_form(const std::string& s) { return dating(s).has_value(); }

// The years a year, a printing or a decade may mean.
std::pair<int, int> year_span(const std::string& s) {
  auto d = dating(s);
  return d ? std::make_pair(d->from, d->to) : std::make_pair(0, 0);
}

std::vector<std::u32string> words_of(const std::string& s) {
  std::vector<std::u32string> out{U""};
  for (char32_t c : decode(s)) {
    if (c == U' ')
      out.push_back(U"");
    else
      out.back() += c;
  }
  return out;
}

// A capital and small letters; a hyphenated surname takes a capital after the hyphen.
bool capitalised(const std::u32string& w) {
  if (w.size() < 2 || !upper(w[0])) return false;
  for (size_t i = 1; i < w.size(); ++i) {
    if (w[i] == U'-' && i + 2 < w.size() && upper(w[i + 1])) {
      ++i;
      continue;
    }
    if (!lower(w[i])) return false;
  }
  return true;
}

// The pen names readers know in two words.
const std::set<std::string> kPenNames = {"Андрей Белый", "Велимир Хлебников", "Игорь Северянин",
                                         "Фёдор Сологуб"};

// "Имя Отчество Фамилия", or a pen name of two words.
bool full_name_form(const std::string& s) {
  auto w = words_of(s);
  if (w.size() != 3 && !(w.size() == 2 && kPenNames.count(s))) return false;
  for (const auto& word : w)
    if (!capitalised(word)) return false;
  return true;
}

// The full name and the button name one writer: the surname, and an initial for each word
// before it ("А. К. Толстой" for Алексей Константинович).
bool same_writer(const std::string& full, const std::string& button) {
  auto f = words_of(full), b = words_of(button);
  if (b.size() < 2 || b.size() > f.size() || b.back() != f.back()) return false;
  for (size_t i = 0; i + 1 < b.size(); ++i)
    if (b[i] != std::u32string{f[i][0], U'.'}) return false;
  return true;
}

// How an untitled poem is named after its first line: a closing comma, stop, colon or dash
// gives way to "…", a closing "!" or "?" takes ".."; quotation marks inside become „“.
std::string opening_title(const std::string& line) {
  std::u32string u = decode(line);
  while (!u.empty() && std::u32string(U" ,.;:—–-…").find(u.back()) != std::u32string::npos) u.pop_back();
  for (auto& c : u) c = c == U'«' ? U'„' : c == U'»' ? U'“' : c;
  bool mark = !u.empty() && (u.back() == U'!' || u.back() == U'?');
  return encode(u) + (mark ? ".." : "…");
}

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Letters and digits only, small, "ё" as "е": two spellings of one line compare equal.
std::u32string folded(const std::string& s) {
  std::u32string out;
  for (char32_t c : decode(s)) {
    if (upper(c)) c = c == U'Ё' ? U'ё' : c + 0x20;
    if (c == U'ё') c = U'е';
    if (c >= U'A' && c <= U'Z') c += 0x20;
    if (lower(c) || digit(c) || (c >= U'a' && c <= U'z')) out += c;
  }
  return out;
}

// Poems whose own title is their first line, as the poet gave it.
const std::set<std::string> kTitledByFirstLine = {"Послушайте!"};

// A title in the first-line form ends as opening_title makes it end.
bool first_line_form(const std::string& title) {
  return ends_with(title, "…") || ends_with(title, "!..") || ends_with(title, "?..");
}

TEST(PoemBank, SourceFormsHaveTheirCases) {
  struct Year {
    const char* text;
    bool ok;
  } years[] = {{"1825", true},
               {"1820-е", true},
               {"1700", true},
               {"1999", true},
               {"1825-е", false},
               {"1820е", false},
               {"1820-х", false},
               {"182", false},
               {"18250", false},
               {"1699", false},
               {"2001", false},
               {"", false},
               {"18x5", false},
               {"1820-e", false},  // a Latin "e"
               {"опубл. 1836", true},
               {"опубл. 1879, посмертно", true},
               {"не позднее 1836", true},
               {"опубл.1836", false},
               {"опубл. 1836,", false},
               {"опубл. 1836 посмертно", false},
               {"опубл. 18360", false},
               {"не позднее 1830-е", false},
               {"1836, посмертно", false},
               {"напечатано 1836", false},
               {"около 1836", false},
               {"1836?", false}};
  for (const auto& c : years) EXPECT_EQ(year_form(c.text), c.ok) << c.text;
  EXPECT_EQ(year_span("1825"), std::make_pair(1825, 1825));
  EXPECT_EQ(year_span("1820-е"), std::make_pair(1820, 1829));
  EXPECT_EQ(year_span("опубл. 1836"), std::make_pair(1836, 1836));
  EXPECT_EQ(year_span("не позднее 1836"), std::make_pair(1700, 1836));
  EXPECT_TRUE(dating("опубл. 1879, посмертно")->posthumous);
  EXPECT_FALSE(dating("опубл. 1879")->posthumous);
  EXPECT_TRUE(dating("опубл. 1879")->printed);
  EXPECT_TRUE(dating("не позднее 1836")->approximate);
  EXPECT_FALSE(dating("1836")->approximate);

  struct Name {
    const char* text;
    bool ok;
  } names[] = {{"Александр Сергеевич Пушкин", true},
               {"Андрей Белый", true},
               {"Михаил Евграфович Салтыков-Щедрин", true},
               {"Александр Пушкин", false},
               {"А. С. Пушкин", false},
               {"александр Сергеевич Пушкин", false},
               {"Александр  Пушкин", false},
               {"Александр Сергеевич Пушкин Младший", false},
               {"Пушкин", false},
               {"", false}};
  for (const auto& c : names) EXPECT_EQ(full_name_form(c.text), c.ok) << c.text;

  struct Same {
    const char* full;
    const char* button;
    bool ok;
  } same[] = {{"Александр Сергеевич Пушкин", "А. Пушкин", true},
              {"Алексей Константинович Толстой", "А. К. Толстой", true},
              {"Андрей Белый", "А. Белый", true},
              {"Алексей Николаевич Толстой", "А. К. Толстой", false},
              {"Лев Николаевич Толстой", "А. Толстой", false},
              {"Александр Сергеевич Пушкин", "А. Пушкина", false},
              {"Андрей Белый", "А. Б. Белый", false}};
  for (const auto& c : same) EXPECT_EQ(same_writer(c.full, c.button), c.ok) << c.full << " / " << c.button;

  struct Opening {
    const char* line;
    const char* title;
  } openings[] = {
      {"Я вас любил: любовь ещё, быть может,", "Я вас любил: любовь ещё, быть может…"},
      {"Пора, мой друг, пора! покоя сердце просит —", "Пора, мой друг, пора! покоя сердце просит…"},
      {"Откуда такая нежность?", "Откуда такая нежность?.."},
      {"Сжала руки под тёмной вуалью…", "Сжала руки под тёмной вуалью…"},
      {"Я не увижу знаменитой «Федры»", "Я не увижу знаменитой „Федры“…"},
      {"Ночь, улица, фонарь, аптека,", "Ночь, улица, фонарь, аптека…"}};
  for (const auto& c : openings) EXPECT_EQ(opening_title(c.line), c.title) << c.line;
  EXPECT_TRUE(folded("Ещё в полях белеет снег,") == U"ещевполяхбелеетснег");
  EXPECT_TRUE(folded("Notre Dame") == U"notredame");
  EXPECT_TRUE(first_line_form("Февраль. Достать чернил и плакать!.."));
  EXPECT_FALSE(first_line_form("Послушайте!"));
}

// The poets' lives: from the portraits where the poet has one, else from this table.
const std::map<std::string, std::pair<int, int>> kLivesWithoutPortrait = {
    {"Александр Петрович Сумароков", {1717, 1777}}, {"Алексей Константинович Толстой", {1817, 1875}},
    {"Алексей Николаевич Апухтин", {1840, 1893}},   {"Алексей Николаевич Плещеев", {1825, 1893}},
    {"Алексей Степанович Хомяков", {1804, 1860}},   {"Василий Кириллович Тредиаковский", {1703, 1769}},
    {"Владимир Сергеевич Соловьёв", {1853, 1900}},  {"Владислав Фелицианович Ходасевич", {1886, 1939}},
    {"Денис Васильевич Давыдов", {1784, 1839}},     {"Дмитрий Владимирович Веневитинов", {1805, 1827}},
    {"Иван Захарович Суриков", {1841, 1880}},       {"Иннокентий Фёдорович Анненский", {1855, 1909}},
    {"Кондратий Фёдорович Рылеев", {1795, 1826}},   {"Николай Михайлович Языков", {1803, 1846}},
    {"Семён Яковлевич Надсон", {1862, 1887}},       {"Яков Петрович Полонский", {1819, 1898}},
};

std::map<std::string, std::pair<int, int>> lives() {
  auto out = kLivesWithoutPortrait;
  for (const auto& writer : lq::portrait_kinds()) {
    std::string years = writer.years;
    out.emplace(writer.full_name,
                std::make_pair(std::stoi(years.substr(0, 4)), std::stoi(encode(decode(years).substr(5)))));
  }
  return out;
}

// The poems no source at hand dates by a year, written nor printed: only these may stand
// with a decade or «не позднее …». Each is a poem the reference texts give without a date.
const std::set<std::string> kUndatedPoems = {
    "Белый снег, пушистый",                    // Суриков, «Зима»
    "Бушует полая вода,",                      // Бунин
    "Ещё и холоден и сыр",                     // Бунин
    "Это было не раз, это будет не раз",       // Гумилёв
    "Небо нас совсем свело с ума:",            // Анненский, «Старая шарманка»
    "Крылышкуя золотописьмом",                 // Хлебников, «Кузнечик»
    "Как в раковине малой — Океана",           // Волошин
    "Было на улице полутемно.",                // Ходасевич
    "Жёлтый пар петербургской зимы,",          // Анненский, «Петербург»
    "Есть грот: наяда там в полдневные часы",  // Баратынский
    "Три женщины — белая, чёрная, алая —",     // Брюсов
};

// One dating rule for every item: a four-digit year of writing or of first printing, within
// the poet's life unless the line says the printing came after it; a decade or «не позднее …»
// only for a poem no source dates.
TEST(PoemBank, EveryYearIsDatedByOneRule) {
  const auto life = lives();
  std::set<std::string> undated_used;
  int printed = 0;
  for (const auto& level : lq::poem_bank())
    for (size_t i = 0; i < level.items.size(); ++i) {
      const auto& item = level.items[i];
      std::string first = lines_of(item.text).front();
      SCOPED_TRACE("level " + std::to_string(level.level) + " item " + std::to_string(i) + ": " + first);
      auto d = dating(item.year);
      ASSERT_TRUE(d.has_value()) << item.year;
      if (d->approximate) {
        EXPECT_TRUE(kUndatedPoems.count(first)) << item.year << ": a decade where a source gives the year";
        undated_used.insert(first);
      }
      printed += d->printed;
      auto it = life.find(item.poet);
      ASSERT_NE(it, life.end()) << item.poet << ": no life years";
      auto [born, died] = it->second;
      if (d->posthumous) {
        EXPECT_GT(d->from, died) << item.year << ": printed after a death in " << died;
      } else {
        EXPECT_TRUE(d->to >= born + 10 && d->from <= died) << item.year << " against " << born << "–" << died;
      }
    }
  for (const auto& first : kUndatedPoems) EXPECT_TRUE(undated_used.count(first)) << first << " is dated now";
  EXPECT_GE(printed, 5);
}

// The bank is spread over many poets: none answers more than ten items, and a good number of
// poets answer one or two.
TEST(PoemBank, NoPoetAnswersMoreThanTenItems) {
  std::map<std::string, int> answers;
  for (const auto& level : lq::poem_bank())
    for (const auto& item : level.items) ++answers[item.choices[item.correct - 1]];
  int few = 0;
  for (const auto& [poet, n] : answers) {
    EXPECT_LE(n, 10) << poet;
    few += n <= 2;
  }
  EXPECT_GE(few, 20);
}

// Every item says where its lines come from: the title as printed, the year, the poet in full,
// and the poet is the writer of the right answer.
TEST(PoemBank, EveryItemNamesItsSource) {
  std::map<std::string, std::string> poet_of;  // button name -> full name
  int by_first_line = 0, with_first_line = 0, lived = 0;
  for (const auto& level : lq::poem_bank())
    for (size_t i = 0; i < level.items.size(); ++i) {
      const auto& item = level.items[i];
      SCOPED_TRACE("level " + std::to_string(level.level) + " item " + std::to_string(i));
      std::string title = item.title, first = item.first_line, year = item.year, poet = item.poet;
      std::string opening = opening_title(lines_of(item.text).front());

      ASSERT_FALSE(title.empty());
      EXPECT_LE(code_points(title), 80u) << title;
      EXPECT_TRUE(title.front() != ' ' && title.back() != ' ' && title.find("  ") == std::string::npos)
          << title;
      for (const char* mark : {"«", "»", "#"}) EXPECT_EQ(title.find(mark), std::string::npos) << title;
      if (!first.empty()) {
        ++with_first_line;
        EXPECT_EQ(first, opening) << "the first line beside the title is the poem's";
      } else if (first_line_form(title)) {
        ++by_first_line;
        EXPECT_EQ(title, opening) << "an untitled poem goes by its first line";
      } else if (!kTitledByFirstLine.count(title)) {
        EXPECT_NE(folded(title), folded(opening)) << title << ": the first line, in its form";
      }

      EXPECT_TRUE(year_form(year)) << year;

      EXPECT_TRUE(full_name_form(poet)) << poet;
      std::string answer = item.choices[item.correct - 1];
      EXPECT_TRUE(same_writer(poet, answer)) << poet << " / " << answer;
      auto [it, fresh] = poet_of.emplace(answer, poet);
      EXPECT_EQ(it->second, poet) << "one full name for " << answer;

      // A poet who also has a portrait: the same full name, the year within the life.
      for (const auto& writer : lq::portrait_kinds()) {
        if (!same_writer(writer.full_name, answer)) continue;
        EXPECT_EQ(poet, writer.full_name);
        int born = std::stoi(std::string(writer.years).substr(0, 4));
        int died = std::stoi(encode(decode(writer.years).substr(5)));
        EXPECT_EQ(lives().at(poet), std::make_pair(born, died)) << "one life for " << poet;
        ++lived;
        break;
      }
    }
  EXPECT_GE(by_first_line, 60) << "most lyric verse is untitled";
  EXPECT_GE(with_first_line, 5);
  EXPECT_GE(lived, 150) << "most poets of the bank have a portrait";
}

TEST(PoemBank, HasEighteenLevelsOfTenInOrder) {
  auto bank = lq::poem_bank();
  ASSERT_EQ(bank.size(), 18u);
  for (size_t i = 0; i < bank.size(); ++i) {
    const auto& level = bank[i];
    int n = int(i) + 1;
    EXPECT_EQ(level.level, n);
    EXPECT_EQ(std::string(level.screen), n == 1 ? std::string("r_vopros") : "r_vopros" + std::to_string(n));
    EXPECT_EQ(level.lvl_next, n == 18 ? 18 : n + 1);
    EXPECT_EQ(lq::poem_level_for_screen(level.screen), &level);
  }
  EXPECT_EQ(lq::poem_level_for_screen("r_input"), nullptr);
}

TEST(PoemBank, EveryItemHasTheFormOfTheBank) {
  std::set<std::string> poems;
  std::map<std::string, int> answers;
  std::set<std::string> names;
  int positions[5] = {};
  int line_counts[6] = {};
  for (const auto& level : lq::poem_bank())
    for (size_t i = 0; i < level.items.size(); ++i) {
      const auto& item = level.items[i];
      SCOPED_TRACE("level " + std::to_string(level.level) + " item " + std::to_string(i));
      std::string text = item.text;
      size_t length = code_points(text);
      EXPECT_GE(length, 53u);
      EXPECT_LE(length, 212u);
      auto lines = lines_of(text);
      EXPECT_GE(lines.size(), 3u);
      EXPECT_LE(lines.size(), 5u);
      if (lines.size() <= 5) ++line_counts[lines.size()];
      for (size_t l = 0; l < lines.size(); ++l) {
        EXPECT_LE(code_points(lines[l]), 61u) << lines[l];
        EXPECT_FALSE(lines[l].empty());
        if (l > 0) {
          EXPECT_EQ(lines[l][0], ' ') << "a line after # starts with a blank";
        }
        EXPECT_NE(lines[l].size() > 1 ? lines[l][1] : 'x', ' ') << "one blank only";
      }
      std::set<std::string> distinct;
      for (const char* c : item.choices) {
        std::string s = c;
        EXPECT_TRUE(author_name(s)) << s;
        EXPECT_EQ(kMisleadingNames.count(s), 0u) << s << " names another writer";
        EXPECT_LE(code_points(s), 17u) << s;
        distinct.insert(s);
        names.insert(s);
      }
      EXPECT_EQ(distinct.size(), 4u) << "four different authors";
      ASSERT_GE(item.correct, 1);
      ASSERT_LE(item.correct, 4);
      ++positions[item.correct];
      ++answers[item.choices[item.correct - 1]];
      auto [a, b] = item.blanked;
      EXPECT_TRUE(a >= 1 && a < b && b <= 4) << "a valid pair, in order";
      EXPECT_NE(a, item.correct);
      EXPECT_NE(b, item.correct);
      EXPECT_TRUE(poems.insert(first_line_key(text)).second) << "the same poem twice: " << lines.front();
    }
  // The correct answer is spread over all four places, most often in the first.
  EXPECT_GT(positions[1], positions[2]);
  EXPECT_GT(positions[2], positions[3]);
  EXPECT_GT(positions[3], positions[4]);
  EXPECT_GE(positions[4], 20);
  for (const auto& [poet, n] : answers) EXPECT_LE(n, 14) << poet;
  EXPECT_GE(answers.size(), 35u);
  EXPECT_GE(names.size(), 40u);
  EXPECT_LE(names.size(), 60u);
  EXPECT_GE(line_counts[4], 170);
}

TEST(PoemBank, FiftyFiftyMostlyBlanksTheOtherParity) {
  int other_parity = 0, total = 0;
  for (const auto& level : lq::poem_bank())
    for (const auto& item : level.items) {
      ++total;
      bool odd = item.correct % 2 == 1;
      if ((odd && item.blanked[0] == 2 && item.blanked[1] == 4) ||
          (!odd && item.blanked[0] == 1 && item.blanked[1] == 3))
        ++other_parity;
    }
  EXPECT_GT(other_parity * 2, total);
}

// The dump is the bank, level by level and item by item, in its documented form.
TEST(ContentDump, PoemSectionIsTheBank) {
  auto doc = nlohmann::json::parse(lq::dump_content_json());
  const auto& poem = doc.at("poem");
  const auto bank = lq::poem_bank();
  ASSERT_EQ(poem.size(), bank.size());
  for (size_t l = 0; l < bank.size(); ++l) {
    const auto& level = poem[l];
    SCOPED_TRACE(bank[l].screen);
    EXPECT_EQ(level.at("level").get<int>(), bank[l].level);
    EXPECT_EQ(level.at("screen").get<std::string>(), bank[l].screen);
    EXPECT_EQ(level.at("lvl_next").get<int>(), bank[l].lvl_next);
    const auto& items = level.at("items");
    ASSERT_EQ(items.size(), bank[l].items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      const lq::PoemItem& want = bank[l].items[i];
      EXPECT_EQ(items[i].at("text").get<std::string>(), want.text);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(items[i].at("choices")[k].get<std::string>(), want.choices[k]);
      EXPECT_EQ(items[i].at("correct").get<int>(), want.correct);
      EXPECT_EQ(items[i].at("blanked")[0].get<int>(), want.blanked[0]);
      EXPECT_EQ(items[i].at("blanked")[1].get<int>(), want.blanked[1]);
      EXPECT_EQ(items[i].at("title").get<std::string>(), want.title);
      EXPECT_EQ(items[i].at("first_line").get<std::string>(), want.first_line);
      EXPECT_EQ(items[i].at("year").get<std::string>(), want.year);
      EXPECT_EQ(items[i].at("poet").get<std::string>(), want.poet);
    }
  }
}

}  // namespace
