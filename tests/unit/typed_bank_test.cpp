// The typed-answer bank walked item by item: its levels, the form of its questions and the
// answers a player can give.
#include "content/typed_bank.h"

#include <gtest/gtest.h>

#include <map>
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

constexpr char32_t kYo = U'ё', kCapitalYo = U'Ё';
bool keyboard_letter(char32_t c) { return c >= U'а' && c <= U'я'; }  // the 32 letter keys
bool lower_letter(char32_t c) { return keyboard_letter(c) || c == kYo; }
bool capital_letter(char32_t c) { return (c >= U'А' && c <= U'Я') || c == kCapitalYo; }
char32_t to_lower(char32_t c) {
  if (c >= U'А' && c <= U'Я') return c + 0x20;
  return c == kCapitalYo ? kYo : c;
}
std::u32string lower(std::u32string s) {
  for (auto& c : s) c = to_lower(c);
  return s;
}
// The word as the letter keys would spell it: lower case, "ё" as "е".
std::u32string keyboard_form(std::u32string s) {
  for (auto& c : s) c = to_lower(c) == kYo ? U'е' : to_lower(c);
  return s;
}
bool typable(const std::u32string& s) {
  for (char32_t c : s)
    if (!keyboard_letter(c)) return false;
  return !s.empty();
}
// A word: letters only, a capital at most at the front.
bool word(const std::u32string& s) {
  if (s.empty()) return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (!lower_letter(s[i]) && !(i == 0 && capital_letter(s[i]))) return false;
  return true;
}

std::vector<std::u32string> lines_of(const std::u32string& text) {
  std::vector<std::u32string> out;
  size_t start = 0;
  while (true) {
    size_t h = text.find(U'#', start);
    out.push_back(text.substr(start, h == std::u32string::npos ? std::u32string::npos : h - start));
    if (h == std::u32string::npos) return out;
    start = h + 1;
  }
}

enum class Shape { CapitalAndLower, YoAndKeyboard, LowerOnly, LowerAndTitle, TwoWords, Unknown };

// Which of the bank's answer shapes a pair has.
Shape shape_of(const std::u32string& a, const std::u32string& b) {
  bool a_capital = capital_letter(a[0]), b_capital = capital_letter(b[0]);
  bool a_yo = a.find(kYo) != a.npos || a.find(kCapitalYo) != a.npos;
  if (a_yo) return a_capital && b == keyboard_form(a) ? Shape::YoAndKeyboard : Shape::Unknown;
  if (a_capital && b == lower(a)) return Shape::CapitalAndLower;
  if (a == b) return a_capital ? Shape::Unknown : Shape::LowerOnly;
  if (!a_capital && b_capital && lower(b) == a) return Shape::LowerAndTitle;
  if (keyboard_form(a) != keyboard_form(b) && !b_capital) return Shape::TwoWords;
  return Shape::Unknown;
}

TEST(TypedBank, HasEighteenLevelsInOrderWithTheirCounts) {
  const int counts[18] = {16, 16, 16, 16, 15, 16, 16, 16, 16, 16, 15, 15, 15, 15, 15, 15, 16, 16};
  auto bank = lq::typed_bank();
  ASSERT_EQ(bank.size(), 18u);
  size_t total = 0;
  for (size_t i = 0; i < bank.size(); ++i) {
    const auto& level = bank[i];
    int n = int(i) + 1;
    SCOPED_TRACE("level " + std::to_string(n));
    EXPECT_EQ(level.level, n);
    EXPECT_EQ(std::string(level.screen), n == 1 ? std::string("r_input") : "r_input" + std::to_string(n));
    EXPECT_EQ(level.lvl_next, n == 18 ? 18 : n + 1);
    EXPECT_EQ(level.items.size(), size_t(counts[i]));
    EXPECT_EQ(lq::typed_level_for_screen(level.screen), &level);
    total += level.items.size();
  }
  EXPECT_EQ(total, 281u);
}

TEST(TypedBank, OtherScreensHaveNoLevel) {
  for (const char* screen :
       {"", "r_input1", "r_input19", "r_input0", "r_vopros", "r_rejim", "R_INPUT", "r_input "})
    EXPECT_EQ(lq::typed_level_for_screen(screen), nullptr) << '"' << screen << '"';
}

TEST(TypedBank, EveryQuestionHasTheFormOfTheBoard) {
  size_t total = 0, narrow = 0;
  for (const auto& level : lq::typed_bank())
    for (size_t i = 0; i < level.items.size(); ++i) {
      SCOPED_TRACE("level " + std::to_string(level.level) + " item " + std::to_string(i));
      std::u32string text = decode(level.items[i].text);
      // One or two line breaks (blanks beside them allowed) push the question down the board.
      size_t lead = text.find_first_not_of(U"# ");
      ASSERT_NE(lead, text.npos) << "a question with no words";
      size_t breaks = 0;
      for (size_t k = 0; k < lead; ++k) breaks += text[k] == U'#';
      EXPECT_GE(breaks, 1u);
      EXPECT_LE(breaks, 2u);
      EXPECT_EQ(text[0], U'#');
      auto lines = lines_of(text);
      EXPECT_GE(lines.size(), 2u);
      EXPECT_LE(lines.size(), 5u);
      size_t widest = 0;
      for (size_t l = breaks; l < lines.size(); ++l) {
        EXPECT_NE(lines[l].find_first_not_of(U' '), lines[l].npos) << "an empty line inside the question";
        widest = std::max(widest, lines[l].size());
      }
      EXPECT_LE(widest, 82u);
      narrow += widest <= 56;
      ++total;
      size_t open = 0, close = 0;
      for (char32_t c : text) open += c == U'«', close += c == U'»';
      EXPECT_EQ(open, close) << "titles stand in «…»";
    }
  EXPECT_GE(narrow * 2, total) << "at least half of the questions fit in 56 characters a line";
}

TEST(TypedBank, EveryItemCanBeAnsweredOnTheLetterKeys) {
  std::map<Shape, int> shapes;
  for (const auto& level : lq::typed_bank())
    for (size_t i = 0; i < level.items.size(); ++i) {
      const auto& item = level.items[i];
      SCOPED_TRACE("level " + std::to_string(level.level) + " item " + std::to_string(i) + ": " +
                   item.true_text);
      std::u32string a = decode(item.true_text), b = decode(item.true_text2);
      ASSERT_TRUE(word(a)) << "one word of letters, no blank, hyphen or #";
      ASSERT_TRUE(word(b)) << "one word of letters, no blank, hyphen or #";
      EXPECT_TRUE(typable(a) || typable(b)) << "one answer in the 32 letters of the keys";
      Shape s = shape_of(a, b);
      EXPECT_NE(s, Shape::Unknown) << item.true_text << " / " << item.true_text2;
      ++shapes[s];
    }
  // Names are the bank's answers; lower-case words (terms, things) and pairs are the exception.
  EXPECT_GT(shapes[Shape::CapitalAndLower], 200);
  EXPECT_GE(shapes[Shape::LowerOnly], 25);
  EXPECT_GE(shapes[Shape::TwoWords], 5);
  EXPECT_GE(shapes[Shape::LowerAndTitle], 1);
}

TEST(TypedBank, EveryItemHasAOneLineNote) {
  size_t total = 0;
  for (const auto& level : lq::typed_bank())
    for (size_t i = 0; i < level.items.size(); ++i) {
      const auto& item = level.items[i];
      SCOPED_TRACE("level " + std::to_string(level.level) + " item " + std::to_string(i) + ": " +
                   item.true_text);
      ++total;
      if (item.note == nullptr || *item.note == '\0') {
        ADD_FAILURE() << "an item with no note";
        continue;
      }
      std::u32string note = decode(item.note);
      EXPECT_LE(note.size(), 70u) << item.note;
      EXPECT_EQ(note.find_first_of(U"#\n\r\t"), note.npos) << "one line, never broken: " << item.note;
      EXPECT_NE(note.front(), U' ') << item.note;
      EXPECT_NE(note.back(), U' ') << item.note;
      size_t open = 0, close = 0;
      for (char32_t c : note) open += c == U'«', close += c == U'»';
      EXPECT_EQ(open, close) << "titles stand in «…»: " << item.note;
    }
  EXPECT_EQ(total, 281u);
}

TEST(TypedBank, NoAnswerServesMoreThanTwoQuestions) {
  std::map<std::u32string, std::vector<std::string>> uses;
  for (const auto& level : lq::typed_bank())
    for (size_t i = 0; i < level.items.size(); ++i) {
      std::string where = std::to_string(level.level) + "." + std::to_string(i);
      std::set<std::u32string> words = {keyboard_form(decode(level.items[i].true_text)),
                                        keyboard_form(decode(level.items[i].true_text2))};
      for (const auto& w : words) uses[w].push_back(where);
    }
  for (const auto& [w, where] : uses) {
    std::string list;
    for (const auto& x : where) list += " " + x;
    EXPECT_LE(where.size(), 2u) << "an answer shared by the items" << list;
  }
  EXPECT_GE(uses.size(), 275u);
}

// The words of a text, folded: lower case, "ё" as "е"; anything but a letter parts words.
std::vector<std::u32string> folded_words(const std::string& text) {
  std::vector<std::u32string> out{U""};
  for (char32_t c : decode(text)) {
    if (lower_letter(c) || capital_letter(c)) {
      out.back() += keyboard_form(std::u32string(1, c));
    } else if (!out.back().empty()) {
      out.push_back(U"");
    }
  }
  if (out.back().empty()) out.pop_back();
  return out;
}

// Whether `w` is the folded answer `a` or one of its case forms (and plural ones, for a name
// such as «Головлёвы»): the stem is the answer without its last vowel, "й" or "ь", and the
// word adds one of the endings of Russian declension (an adjective's stem drops "ий", "ый",
// "ой"). A stem shorter than three letters
// («Вий», «Ася») takes no endings but "я", "и", "е", "ю", "ей", "ем": "в" is not «Вий».
bool case_form(const std::u32string& w, const std::u32string& a) {
  if (w == a) return true;
  std::u32string stem = a;
  bool adjective = a.size() > 4 && a.back() == U'й' && std::u32string(U"иыо").find(a[a.size() - 2]) != a.npos;
  if (adjective) stem.pop_back();  // «Ленский», «Толстой»: the stem before "ий", "ый", "ой"
  if (std::u32string(U"аяоеёиыуюйьэ").find(stem.back()) != std::u32string::npos) stem.pop_back();
  if (w.size() <= stem.size() || w.compare(0, stem.size(), stem) != 0) return false;
  std::u32string ending = w.substr(stem.size());
  static const std::set<std::u32string> kEndings = {
      U"а",  U"я",  U"у",   U"ю",   U"о",   U"е",   U"и",   U"ы",   U"ь",   U"й",   U"ом", U"ем",
      U"ой", U"ей", U"ою",  U"ею",  U"ью",  U"ам",  U"ям",  U"ах",  U"ях",  U"ов",  U"ев", U"ую",
      U"юю", U"ая", U"яя",  U"ое",  U"ее",  U"ие",  U"ые",  U"им",  U"ым",  U"их",  U"ых", U"ия",
      U"ии", U"ию", U"ией", U"ого", U"его", U"ому", U"ему", U"ами", U"ями", U"ими", U"ыми"};
  static const std::set<std::u32string> kShortEndings = {U"я", U"и", U"е", U"ю", U"ей", U"ем"};
  return stem.size() >= 3 ? kEndings.count(ending) > 0 : kShortEndings.count(ending) > 0;
}

TEST(TypedBank, CaseFormsHaveTheirCases) {
  struct Case {
    const char* word;
    const char* answer;
    bool form;
  } cases[] = {{"Ленского", "Ленский", true},
               {"гёте", "Гёте", true},
               {"ГЕТЕ", "гете", true},
               {"Петербурга", "Петербург", true},
               {"Софью", "Софья", true},
               {"Чайку", "чайка", true},
               {"Белкина", "Белкин", true},
               {"Мери", "Мери", true},
               {"Катерина", "Катерина", true},
               {"Головлёвых", "Головлёвы", true},
               {"Вия", "Вий", true},
               {"в", "Вий", false},
               {"Ася", "Ася", true},
               {"Ас", "Ася", false},
               {"Петербуржец", "Петербург", false},
               {"Пушкинский", "Пушкин", false},
               {"Ленский", "Ленского", false},
               {"дамы", "дама", true},
               {"дам", "дама", false}};
  for (const auto& c : cases) {
    auto w = folded_words(c.word), a = folded_words(c.answer);
    ASSERT_EQ(w.size(), 1u);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(case_form(w[0], a[0]), c.form) << c.word << " / " << c.answer;
  }
  EXPECT_EQ(folded_words("«Повестей Белкина», 1830; Салтыков-Щедрин").size(), 4u);
}

// A question or a note names no answer that a later question asks for, in the same level or
// the next one: the player would read it before being asked.
TEST(TypedBank, NoItemGivesAwayALaterAnswer) {
  auto bank = lq::typed_bank();
  int found = 0;
  for (size_t l = 0; l < bank.size(); ++l)
    for (size_t i = 0; i < bank[l].items.size(); ++i) {
      const auto& asked = bank[l].items[i];
      std::set<std::u32string> answers;
      for (const char* t : {asked.true_text, asked.true_text2}) answers.insert(folded_words(t).at(0));
      // Everything read before this question: the earlier items of this level and all of the
      // level before.
      std::vector<std::pair<std::string, const lq::TypedItem*>> before;
      if (l > 0)
        for (size_t j = 0; j < bank[l - 1].items.size(); ++j)
          before.emplace_back(std::to_string(l) + "." + std::to_string(j), &bank[l - 1].items[j]);
      for (size_t j = 0; j < i; ++j)
        before.emplace_back(std::to_string(l + 1) + "." + std::to_string(j), &bank[l].items[j]);
      for (const auto& [where, item] : before)
        for (const char* text : {item->text, item->note})
          for (const auto& w : folded_words(text))
            for (const auto& a : answers)
              if (case_form(w, a)) {
                ++found;
                ADD_FAILURE() << "level " << bank[l].level << " item " << i << " (" << asked.true_text
                              << ") is given away by item " << where << ": " << text;
              }
    }
  EXPECT_EQ(found, 0);
}

TEST(ContentDump, ListsEveryTypedLevelInItsForm) {
  std::string json = lq::dump_content_json();
  size_t typed = json.find("\"typed\"");
  ASSERT_NE(typed, std::string::npos);
  std::string tail = json.substr(typed);
  EXPECT_NE(tail.find("\"screen\": \"r_input18\""), std::string::npos);
  EXPECT_NE(tail.find("\"true_text\": \"Пушкин\""), std::string::npos);
  EXPECT_NE(tail.find("\"true_text2\": \"гринев\""), std::string::npos);
  EXPECT_NE(tail.find("\"text\": \"##Кто автор «Мёртвых душ»?\""), std::string::npos);
  EXPECT_NE(tail.find("\"note\": \"Николай Васильевич Гоголь (1809–1852), автор «Ревизора»\""),
            std::string::npos);
}

}  // namespace
