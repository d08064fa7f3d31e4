// The portrait bank's form, walked item by item, and its portraits against the writers' table.
#include "content/portrait_bank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/dump.h"
#include "text.h"

namespace {

using lq::test::code_points;
using lq::test::decode;
using lq::test::lower;
using lq::test::upper;

namespace fs = std::filesystem;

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

// "И. Фамилия": an initial, a full stop, a blank, the surname capitalised.
bool one_initial_name(const std::string& s) {
  std::u32string u = decode(s);
  return u.size() >= 5 && upper(u[0]) && u[1] == U'.' && u[2] == U' ' && capitalised(u.substr(3));
}

// A name whose one-initial form names three writers carries the patronymic too: "А. Толстой"
// could be Alexey Konstantinovich, Alexey Nikolayevich or, to many, Lev Nikolayevich.
const std::set<std::string> kTwoInitialNames = {"А. Н. Толстой"};
const std::set<std::string> kMisleadingNames = {"А. Толстой"};

bool writer_name(const std::string& s) { return one_initial_name(s) || kTwoInitialNames.count(s) > 0; }

TEST(PortraitBank, NamesHaveTheirForm) {
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {
      {"А. Чехов", true},
      {"М. Салтыков-Щедрин", true},
      {"Н. Гумилёв", true},
      {"А Чехов", false},
      {"А.Чехов", false},
      {"А. чехов", false},
      {"А. Чехов-", false},
      {"А. Салтыков-щедрин", false},
      {"Антон Чехов", false},
      {"A. Chekhov", false},
      {"", false},
      {"А. Че#хов", false},
      {"А. Н. Толстой", true},
      {"А. Н. Чехов", false},
      {"А. Толстой", true},
  };
  for (const auto& c : cases) EXPECT_EQ(writer_name(c.name), c.ok) << c.name;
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

// The pen names readers know in two words.
const std::set<std::string> kPenNames = {"Фёдор Сологуб",   "Максим Горький", "Надежда Тэффи",
                                         "Андрей Белый",    "Александр Грин", "Велимир Хлебников",
                                         "Игорь Северянин", "Илья Ильф",      "Даниил Хармс"};

// "Имя Отчество Фамилия", or a pen name of two words.
bool full_name_form(const std::string& s) {
  auto w = words_of(s);
  if (w.size() != 3 && !(w.size() == 2 && kPenNames.count(s))) return false;
  for (const auto& word : w)
    if (!capitalised(word)) return false;
  return true;
}

// The full name is the writer the buttons name "И. Фамилия" ("И. О. Фамилия"): the same
// surname, and the initial of each name before it.
bool same_writer(const std::string& full, const std::string& button) {
  auto f = words_of(full), b = words_of(button);
  if (b.size() < 2 || b.size() > f.size() || b.back() != f.back()) return false;
  for (size_t i = 0; i + 1 < b.size(); ++i)
    if (b[i] != std::u32string{f[i][0], U'.'}) return false;
  return true;
}

bool digits(const std::u32string& u, size_t from, size_t n) {
  for (size_t i = from; i < from + n; ++i)
    if (i >= u.size() || u[i] < U'0' || u[i] > U'9') return false;
  return true;
}

// "1860–1904": birth and death, an en dash between, a life of 20 to 100 years.
bool years_form(const std::string& s) {
  std::u32string u = decode(s);
  if (u.size() != 9 || !digits(u, 0, 4) || u[4] != U'–' || !digits(u, 5, 4)) return false;
  int born = std::stoi(s.substr(0, 4)), died = std::stoi(s.substr(s.size() - 4));
  return born >= 1700 && died - born >= 20 && died - born <= 100;
}

// One short line: at most 40 characters, titles in «» that open and close in turn, no blank
// at either end.
bool known_for_form(const std::string& s) {
  std::u32string u = decode(s);
  if (u.empty() || u.size() > 40 || u.front() == U' ' || u.back() == U' ') return false;
  int titles = 0;
  bool open = false;
  for (char32_t c : u) {
    if (c == U'«') {
      if (open) return false;
      open = true;
    } else if (c == U'»') {
      if (!open) return false;
      open = false;
      ++titles;
    }
  }
  return !open && titles >= 1;
}

TEST(PortraitBank, SourceFormsHaveTheirCases) {
  struct Case {
    const char* text;
    bool ok;
  };
  for (const auto& c : std::vector<Case>{{"1860–1904", true},
                                         {"1711–1765", true},
                                         {"1860-1904", false},
                                         {"1860—1904", false},
                                         {"1860 – 1904", false},
                                         {"1904–1860", false},
                                         {"1860–1870", false},
                                         {"1800–1910", false},
                                         {"186–1904", false},
                                         {"1860–", false},
                                         {"", false}})
    EXPECT_EQ(years_form(c.text), c.ok) << c.text;
  for (const auto& c : std::vector<Case>{{"Антон Павлович Чехов", true},
                                         {"Михаил Евграфович Салтыков-Щедрин", true},
                                         {"Максим Горький", true},
                                         {"Антон Чехов", false},
                                         {"А. П. Чехов", false},
                                         {"антон Павлович Чехов", false},
                                         {"Максим Горький (Алексей Максимович Пешков)", false},
                                         {"", false}})
    EXPECT_EQ(full_name_form(c.text), c.ok) << c.text;
  for (const auto& c : std::vector<Case>{{"«Вишнёвый сад», «Палата № 6»", true},
                                         {"басни «Квартет»", true},
                                         {"«Горе от ума»", true},
                                         {"Вишнёвый сад", false},
                                         {"«Вишнёвый сад", false},
                                         {"«Вишнёвый «сад»»", false},
                                         {"«Вишнёвый сад» ", false},
                                         {"«Вишнёвый сад», «Палата № 6», «Дама с собачкой»", false},
                                         {"", false}})
    EXPECT_EQ(known_for_form(c.text), c.ok) << c.text;
  EXPECT_TRUE(same_writer("Антон Павлович Чехов", "А. Чехов"));
  EXPECT_TRUE(same_writer("Андрей Белый", "А. Белый"));
  EXPECT_FALSE(same_writer("Лев Николаевич Толстой", "А. Толстой"));
  EXPECT_TRUE(same_writer("Алексей Николаевич Толстой", "А. Н. Толстой"));
  EXPECT_FALSE(same_writer("Алексей Константинович Толстой", "А. Н. Толстой"));
  EXPECT_FALSE(same_writer("Андрей Белый", "А. Б. Белый"));
  EXPECT_FALSE(same_writer("Антон Павлович Чехов", "А. Чехова"));
}

int level_count(int level) { return level == 15 ? 4 : 5; }

TEST(PortraitBank, HasEighteenLevelsOfFiveButLevelFifteen) {
  auto bank = lq::portrait_bank();
  ASSERT_EQ(bank.size(), 18u);
  size_t total = 0;
  for (size_t i = 0; i < bank.size(); ++i) {
    const auto& level = bank[i];
    int n = int(i) + 1;
    EXPECT_EQ(level.level, n);
    EXPECT_EQ(std::string(level.screen), n == 1 ? std::string("r_portret") : "r_portret" + std::to_string(n));
    EXPECT_EQ(level.lvl_next, n == 18 ? 18 : n + 1);
    EXPECT_EQ(int(level.items.size()), level_count(n)) << "level " << n;
    EXPECT_EQ(lq::portrait_level_for_screen(level.screen), &level);
    total += level.items.size();
  }
  EXPECT_EQ(total, 89u);
  for (const char* other : {"r_portret1", "r_portret19", "r_vopros", "r_prejim2", ""})
    EXPECT_EQ(lq::portrait_level_for_screen(other), nullptr) << other;
}

TEST(PortraitBank, EveryItemHasTheFormOfTheBank) {
  int positions[5] = {};
  for (const auto& level : lq::portrait_bank())
    for (size_t i = 0; i < level.items.size(); ++i) {
      const auto& item = level.items[i];
      SCOPED_TRACE("level " + std::to_string(level.level) + " item " + std::to_string(i));
      std::set<std::string> distinct;
      for (const char* c : item.choices) {
        std::string s = c;
        EXPECT_TRUE(writer_name(s)) << s;
        EXPECT_EQ(kMisleadingNames.count(s), 0u) << s << " names more than one writer";
        EXPECT_LE(decode(s).size(), 18u) << s;
        distinct.insert(s);
      }
      EXPECT_EQ(distinct.size(), 4u) << "four different names";
      ASSERT_GE(item.correct, 1);
      ASSERT_LE(item.correct, 4);
      ++positions[item.correct];
      const lq::PortraitKind* kind = lq::portrait_kind(item.portrait);
      ASSERT_NE(kind, nullptr) << item.portrait;
      EXPECT_STREQ(item.choices[item.correct - 1], kind->name) << "the answer is the writer of the portrait";
    }
  EXPECT_EQ(positions[1], 24);
  EXPECT_EQ(positions[2], 27);
  EXPECT_EQ(positions[3], 20);
  EXPECT_EQ(positions[4], 18);
}

TEST(PortraitBank, FiftyFiftyKeepsTheAnswerAndOneRival) {
  int other_parity = 0, moved = 0;
  for (const auto& level : lq::portrait_bank())
    for (size_t i = 0; i < level.items.size(); ++i) {
      const auto& item = level.items[i];
      SCOPED_TRACE("level " + std::to_string(level.level) + " item " + std::to_string(i));
      int c = item.correct - 1;
      EXPECT_STREQ(item.fifty[c], item.choices[c]) << "the answer keeps its place";
      std::vector<int> empty, rival;
      for (int p = 0; p < 4; ++p)
        if (p != c) (std::string(item.fifty[p]).empty() ? empty : rival).push_back(p);
      ASSERT_EQ(empty.size(), 2u);
      ASSERT_EQ(rival.size(), 1u);
      int r = rival[0];
      std::string kept = item.fifty[r];
      bool from_plain = false;
      for (int p = 0; p < 4; ++p)
        if (p != c && kept == item.choices[p]) from_plain = true;
      EXPECT_TRUE(from_plain) << kept << " is one of the wrong names of the item";
      if (kept != item.choices[r]) ++moved;
      // Positions counted from 0 here: the other parity than the answer's.
      if (empty[0] % 2 != c % 2 && empty[1] % 2 != c % 2) ++other_parity;
    }
  EXPECT_EQ(other_parity, 88);
  EXPECT_EQ(moved, 0) << "the rival that stays keeps its own place";
}

// Which levels show each portrait kind, and which levels ask each writer.
struct Uses {
  std::map<std::string, std::vector<int>> by_kind, by_writer;
  std::map<std::string, std::set<std::string>> kinds_of_writer;
};

Uses uses() {
  Uses u;
  for (const auto& level : lq::portrait_bank())
    for (const auto& item : level.items) {
      std::string writer = item.choices[item.correct - 1];
      u.by_kind[item.portrait].push_back(level.level);
      u.by_writer[writer].push_back(level.level);
      u.kinds_of_writer[writer].insert(item.portrait);
    }
  return u;
}

TEST(PortraitBank, ThreeWritersAreAskedTwiceAndEveryPortraitShows) {
  Uses u = uses();
  EXPECT_EQ(u.by_kind.size(), 87u);
  EXPECT_EQ(u.by_kind.size(), lq::portrait_kinds().size()) << "every portrait is shown";
  EXPECT_EQ(u.by_writer.size(), 86u);
  std::map<std::string, std::vector<int>> kind_twice, writer_twice;
  for (const auto& [kind, levels] : u.by_kind)
    if (levels.size() > 1) kind_twice[kind] = levels;
  for (const auto& [writer, levels] : u.by_writer)
    if (levels.size() > 1) writer_twice[writer] = levels;
  ASSERT_EQ(kind_twice.size(), 2u);
  std::set<std::vector<int>> same_portrait;
  for (const auto& [kind, levels] : kind_twice) same_portrait.insert(levels);
  EXPECT_EQ(same_portrait, (std::set<std::vector<int>>{{1, 4}, {6, 12}}));
  ASSERT_EQ(writer_twice.size(), 3u);
  int with_two_portraits = 0;
  for (const auto& [writer, levels] : writer_twice) {
    EXPECT_EQ(levels.size(), 2u) << writer;
    if (u.kinds_of_writer[writer].size() == 2) {
      ++with_two_portraits;
      EXPECT_EQ(levels, (std::vector<int>{10, 11})) << writer;
    }
  }
  EXPECT_EQ(with_two_portraits, 1);
}

const fs::path kSource = fs::path(LITQUIZ_SOURCE_ASSETS).parent_path();

// The writers' table the portraits are drawn from: kind, name, full name, years.
std::vector<std::vector<std::string>> writers_table() {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(kSource / "tools/art/portraits/writers.tsv");
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    rows.push_back(cells);
  }
  return rows;
}

TEST(PortraitBank, EveryKindIsOnceInTheWritersTable) {
  auto rows = writers_table();
  ASSERT_EQ(rows.size(), 87u);
  auto kinds = lq::portrait_kinds();
  ASSERT_EQ(kinds.size(), rows.size());
  std::set<std::string> seen;
  for (size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 4u) << "row " << i;
    const lq::PortraitKind& k = kinds[i];
    EXPECT_EQ(rows[i][0], k.kind) << "same order as the table";
    EXPECT_EQ(rows[i][1], k.name) << k.kind;
    std::string kind = k.kind;
    ASSERT_EQ(kind.rfind("o_por_", 0), 0u) << kind;
    EXPECT_EQ(std::string(k.picture), "s_por_" + kind.substr(6));
    EXPECT_TRUE(seen.insert(kind).second) << kind << " twice";
    EXPECT_EQ(lq::portrait_kind(kind), &k);
  }
  EXPECT_EQ(lq::portrait_kind("o_por"), nullptr);
  EXPECT_EQ(lq::portrait_kind("o_por_nobody"), nullptr);
}

// Every writer carries the source line the verdict shows: full name, years, what they are read
// for; name and years agree with the facts table the portrait was drawn from.
TEST(PortraitBank, EveryWriterNamesTheirSource) {
  auto rows = writers_table();
  auto kinds = lq::portrait_kinds();
  ASSERT_EQ(kinds.size(), rows.size());
  std::map<std::string, const lq::PortraitKind*> by_name;
  for (size_t i = 0; i < kinds.size(); ++i) {
    const lq::PortraitKind& k = kinds[i];
    SCOPED_TRACE(k.kind);
    ASSERT_EQ(rows[i].size(), 4u);
    EXPECT_TRUE(full_name_form(k.full_name)) << k.full_name;
    EXPECT_TRUE(same_writer(k.full_name, k.name)) << k.full_name << " / " << k.name;
    // The table gives a pen name with the real one after it: "Максим Горький (Алексей …)".
    std::string table_name = rows[i][2].substr(0, rows[i][2].find(" ("));
    auto ours = words_of(k.full_name), theirs = words_of(table_name);
    EXPECT_TRUE(ours.front() == theirs.front() && ours.back() == theirs.back()) << table_name;
    EXPECT_TRUE(years_form(k.years)) << k.years;
    EXPECT_EQ(std::string(k.years), rows[i][3]);
    EXPECT_TRUE(known_for_form(k.known_for)) << k.known_for;
    // Two portraits of one writer say the same of him.
    auto [it, fresh] = by_name.emplace(k.name, &k);
    if (!fresh) {
      EXPECT_STREQ(it->second->full_name, k.full_name);
      EXPECT_STREQ(it->second->years, k.years);
    }
  }
  EXPECT_EQ(by_name.size(), 86u);
}

TEST(PortraitBank, EveryPortraitHasPicture) {
  for (const auto& k : lq::portrait_kinds())
    EXPECT_TRUE(fs::exists(fs::path(LITQUIZ_SOURCE_ASSETS) / (std::string(k.picture) + ".svg"))) << k.picture;
}

// The dump's portrait section is the bank, each item with the writer its portrait shows.
TEST(ContentDump, PortraitSectionIsTheBank) {
  auto doc = nlohmann::json::parse(lq::dump_content_json());
  const auto& levels = doc.at("portrait");
  const auto bank = lq::portrait_bank();
  ASSERT_EQ(levels.size(), bank.size());
  for (size_t l = 0; l < bank.size(); ++l) {
    SCOPED_TRACE(bank[l].screen);
    EXPECT_EQ(levels[l].at("level").get<int>(), bank[l].level);
    const auto& items = levels[l].at("items");
    ASSERT_EQ(items.size(), bank[l].items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      const lq::PortraitItem& want = bank[l].items[i];
      const lq::PortraitKind* writer = lq::portrait_kind(want.portrait);
      ASSERT_NE(writer, nullptr);
      EXPECT_EQ(items[i].at("portrait").get<std::string>(), want.portrait);
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(items[i].at("choices")[k].get<std::string>(), want.choices[k]);
        EXPECT_EQ(items[i].at("fifty")[k].get<std::string>(), want.fifty[k]);
      }
      EXPECT_EQ(items[i].at("correct").get<int>(), want.correct);
      EXPECT_EQ(items[i].at("full_name").get<std::string>(), writer->full_name);
      EXPECT_EQ(items[i].at("years").get<std::string>(), writer->years);
      EXPECT_EQ(items[i].at("known_for").get<std::string>(), writer->known_for);
    }
  }
}

TEST(ContentDump, ListsEveryPortraitLevelInItsForm) {
  std::string json = lq::dump_content_json();
  EXPECT_NE(json.find("\"portrait\": ["), std::string::npos);
  EXPECT_NE(json.find("\"screen\": \"r_portret15\""), std::string::npos);
  EXPECT_NE(json.find("\"portrait\": \"o_por_tolstoy_young\""), std::string::npos);
  EXPECT_NE(json.find("\"fifty\""), std::string::npos);
}

}  // namespace
