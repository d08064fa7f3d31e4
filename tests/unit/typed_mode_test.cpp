// The typed-answer level as a player's fingers and eyes meet it: keys big enough and apart,
// on both pages; a field that shows any text inside its box with the caret in view, the
// caret where the shown text ends; the system's text input only where a field stands; the
// three notes of the wrong-answer overlay; characters counted as characters.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/style.h"
#include "quiz/typed_field.h"
#include "quiz/typed_keyboard.h"
#include "runtime/text.h"
#include "runtime/world.h"
#include "support.h"

namespace {

using lq::Rect;

bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Widths that tell "#" from "¹", so that a caret placed by the wrong text shows.
class UnevenMetrics : public lq::TextMetrics {
 public:
  double text_width(std::string_view, std::string_view line) override {
    double w = 0;
    for (char32_t c : lq::chars_of(line)) w += c == U'#' ? 20 : c == U'¹' ? 6 : 12;
    return w;
  }
  double line_height(std::string_view) override { return 30; }
};

class PhoneDisplay : public lq::test::StubDisplay {
 public:
  bool is_android() const override { return true; }
};

// A game on a typed-answer level, with a display and text metrics of the test's choosing.
class TypedLevel {
 public:
  explicit TypedLevel(lq::Display& display, lq::TextMetrics& metrics) {
    lq::Settings settings = lq::build_settings();
    lq::SessionPlatform platform{&dialogs_, &display, &metrics, services_.services()};
    session_ = std::make_unique<lq::Session>(lq::test::source_assets(), dir_.path(), platform, settings, 1);
    session_->start();
    for (int i = 0; i < 600 && world().screen() != "r_menu"; ++i) frame();
  }
  lq::World& world() { return session_->world(); }
  void frame(const lq::FrameInput& in = {}) { world().run_frame(in); }
  void show(const std::string& screen) {
    world().goto_screen(screen);
    world().apply_screen_change();
    frame();
  }
  lq::TextField& field() { return *world().find<lq::TextField>("o_input"); }
  // The text the field drew in the last frame (a character at a time; the prompt beside the
  // field is not in its box), and where its caret stood.
  std::string drawn_text() const {
    const lq::Element* f = session_->world().find("o_input");
    std::string s;
    for (const auto& c : session_->world().draw_list().commands())
      if (c.kind == lq::DrawCommand::Text && c.name == "font0" && c.align == lq::Align::Left && c.y > f->y &&
          c.x >= f->x)
        s += c.text;
    return s;
  }
  double caret_x() const {
    const lq::Element* f = session_->world().find("o_input");
    for (const auto& c : session_->world().draw_list().commands())
      if (c.kind == lq::DrawCommand::Line && c.x == c.x2 && c.y > f->y && c.y2 - c.y > 20) return c.x;
    return -1;
  }

 private:
  lq::test::TempDir dir_;
  lq::test::StubDialogs dialogs_;
  lq::RecordingServices services_;
  std::unique_ptr<lq::Session> session_;
};

TEST(TypedKeyboard, KeysAreBigApartAndOnScreenOnBothPages) {
  lq::test::GameFixture game;
  game.start();
  game.show("r_input");
  game.frame();
  lq::World& w = game.world();
  auto* word = w.find<lq::SpelledWord>("o_word");
  ASSERT_NE(word, nullptr);
  const lq::Element* field = w.find("o_input");
  const lq::Element* board = w.find("o_table2");
  Rect board_area;
  ASSERT_TRUE(board->area(w.pictures(), board_area));
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    word->keyboard = page;
    game.frame();
    std::vector<std::pair<std::string, Rect>> keys;
    std::set<std::string> letters;
    for (const auto& e : w.elements()) {
      auto* key = dynamic_cast<lq::KeyCap*>(e.get());
      if (!key) continue;
      Rect r;
      ASSERT_TRUE(key->area(w.pictures(), r)) << key->kind;
      keys.push_back({key->kind, r});
      if (auto* letter = dynamic_cast<lq::LetterKey*>(key)) letters.insert(letter->letter);
    }
    EXPECT_EQ(keys.size(), 35u);
    EXPECT_EQ(letters.size(), 32u);
    for (size_t i = 0; i < keys.size(); ++i) {
      const auto& [kind, r] = keys[i];
      EXPECT_GE(r.right - r.left, 64) << kind;  // a finger on a phone (the layout test walks it)
      EXPECT_GE(r.bottom - r.top, 64) << kind;
      EXPECT_GE(r.left, 30) << kind;
      EXPECT_LE(r.right, 994) << kind;
      EXPECT_GE(r.top, board_area.bottom) << kind << " under the board";
      EXPECT_LE(r.bottom, field->y) << kind << " above the field and its prompt";
      for (size_t j = i + 1; j < keys.size(); ++j)
        EXPECT_FALSE(overlap(r, keys[j].second)) << kind << " and " << keys[j].first;
    }
  }
}

// The field of level 1, measured by the uneven widths.
class FieldOnLevelOne : public ::testing::Test {
 protected:
  FieldOnLevelOne() : level(display, metrics), f((level.show("r_input"), level.field())) {}
  lq::test::StubDisplay display;
  UnevenMetrics metrics;
  TypedLevel level;
  lq::TextField& f;
};

TEST_F(FieldOnLevelOne, LongTextShowsInsideTheBoxWithTheCaretInView) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "слово#";  // 240 characters, far wider than the box
  f.text = text;
  f.caret = 240;
  const double inner_left = f.x, inner_right = f.x + f.width;
  struct Step {
    const char* what;
    int key;
    int caret;
  };
  const Step steps[] = {{"at the end", 0, 240}, {"Home", lq::keys::kHome, 0}, {"End", lq::keys::kEnd, 240}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    lq::FrameInput in;
    if (s.key) in.pressed.insert(s.key);
    level.frame(in);
    level.frame();
    EXPECT_EQ(f.caret, s.caret);
    std::string shown = level.drawn_text();
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(metrics.text_width("font0", shown), f.width - 20) << shown;
    EXPECT_EQ(shown.find('#'), std::string::npos);
    double x = level.caret_x();
    EXPECT_GE(x, inner_left);
    EXPECT_LE(x, inner_right);
  }
  // The caret walks back into the hidden part: the text scrolls after it.
  f.caret = 100;
  level.frame();
  double x = level.caret_x();
  EXPECT_GE(x, inner_left);
  EXPECT_LE(x, inner_right);
  EXPECT_EQ(f.text, text) << "the field keeps its whole text";
}

TEST_F(FieldOnLevelOne, CaretStandsWhereTheShownTextEnds) {
  f.text = "а#б";
  f.caret = 2;  // after "а#", shown as "а¹"
  level.frame();
  EXPECT_EQ(level.drawn_text(), "а¹б");
  EXPECT_DOUBLE_EQ(level.caret_x(), f.x + 10 + metrics.text_width("font0", "а¹"));
}

TEST(TypedField, SystemTextInputOnlyWhileAFieldStandsAndNeverOnAPhone) {
  {
    lq::test::StubDisplay desktop;
    lq::ApproxMetrics metrics(lq::game_fonts());
    TypedLevel level(desktop, metrics);
    EXPECT_FALSE(desktop.text_input);
    level.show("r_input7");
    EXPECT_TRUE(desktop.text_input);
    level.show("r_rejim");
    EXPECT_FALSE(desktop.text_input);
  }
  PhoneDisplay phone;
  lq::ApproxMetrics metrics(lq::game_fonts());
  TypedLevel level(phone, metrics);
  level.show("r_input7");
  EXPECT_FALSE(phone.text_input);
  EXPECT_EQ(phone.text_input_changes, 0) << "nothing raises the phone's keyboard";
}

TEST(TypedOverlay, EachOfTheThreeNotesComesUp) {
  lq::test::GameFixture game;
  game.start();
  game.show("r_input");
  std::map<int, int> seen;
  for (int i = 0; i < 60; ++i) {
    lq::Element* note = game.world().create("o_replay");
    ++seen[note->frame];
    game.world().remove(note);
  }
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [frame, times] : seen) {
    EXPECT_GE(frame, 0);
    EXPECT_LE(frame, 2);
    EXPECT_GT(times, 5) << "note " << frame;
  }
}

TEST(TypedText, CharactersNotBytes) {
  struct Case {
    std::string text;
    int chars;
    std::string without_last;
  };
  const Case cases[] = {
      {"", 0, ""},
      {"ёж", 2, "ё"},
      {"Гринёв", 6, "Гринё"},
      {"a\xd1", 1, "a"},  // a letter cut short is no letter: it goes alone
      {"\xff"
       "б\x80",
       1,
       "\xff"
       "б"},  // stray bytes around a letter: the last one goes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(lq::char_count(c.text), c.chars);
    std::string t = c.text;
    lq::erase_last_char(t);
    EXPECT_EQ(t, c.without_last);
  }
}

}  // namespace
