// The poem bank's form, walked item by item.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/dump.h"
#include "content/poem_bank.h"

namespace {

size_t code_points(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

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

std::u32string decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

bool upper(char32_t c) { return (c >= 0x410 && c <= 0x42F) || c == 0x401; }
bool lower(char32_t c) { return (c >= 0x430 && c <= 0x44F) || c == 0x451; }

// "И. Фамилия": one capital initial, a full stop, a blank, a capitalised surname.
bool author_name(const std::string& s) {
  std::u32string u = decode(s);
  if (u.size() < 5 || !upper(u[0]) || u[1] != U'.' || u[2] != U' ' || !upper(u[3])) return false;
  for (size_t i = 4; i < u.size(); ++i)
    if (!lower(u[i])) return false;
  return true;
}

// The poem's identity for the uniqueness check: its first line, without punctuation and case.
std::string first_line_key(const std::string& text) {
  std::string line = lines_of(text).front(), key;
  for (unsigned char c : line)
    if (c >= 0x80 || std::isalnum(c)) key += char(c);
  return key;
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
      if ((odd && item.blanked[0] == 2 && item.blanked[1] == 4) || (!odd && item.blanked[0] == 1 && item.blanked[1] == 3))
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
    }
  }
}

}  // namespace
