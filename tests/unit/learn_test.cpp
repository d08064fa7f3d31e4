// Where the words come from: the source line's forms, its breaking onto the card, and, for
// every question of the three banks, the line its verdict shows names the answer's writer.
#include <gtest/gtest.h>

#include <string>

#include "common/quiz_controller.h"
#include "common/source_line.h"
#include "common/style.h"
#include "content/poem_bank.h"
#include "content/portrait_bank.h"
#include "content/typed_bank.h"
#include "levels/level_buttons.h"
#include "quiz/panels.h"
#include "runtime/draw_list.h"
#include "runtime/world.h"
#include "support.h"

namespace {

TEST(SourceLine, PoemForms) {
  struct Case {
    const char *title, *first_line, *year, *poet, *want;
  };
  const Case cases[] = {
      {"Парус", "", "1832", "Михаил Юрьевич Лермонтов", "«Парус» (1832) — Михаил Юрьевич Лермонтов"},
      {"К ***", "Я помню чудное мгновенье…", "1825", "Александр Сергеевич Пушкин",
       "«К ***» («Я помню чудное мгновенье…», 1825) — Александр Сергеевич Пушкин"},
      {"Элегия", "Надежды нет…", "1820-е", "Е. Б.", "«Элегия» («Надежды нет…», 1820-е) — Е. Б."},
      // Parts missing go with their marks.
      {"Парус", "", "", "Михаил Юрьевич Лермонтов", "«Парус» — Михаил Юрьевич Лермонтов"},
      {"К ***", "Я помню…", "", "А. П.", "«К ***» («Я помню…») — А. П."},
      {"", "", "1832", "М. Л.", "(1832) — М. Л."},
      {"Парус", "", "1832", "", "«Парус» (1832)"},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    lq::PoemItem item{};
    item.title = c.title;
    item.first_line = c.first_line;
    item.year = c.year;
    item.poet = c.poet;
    EXPECT_EQ(lq::poem_source(item), c.want);
  }
  lq::PoemItem bare{};
  bare.title = bare.first_line = bare.year = bare.poet = nullptr;
  EXPECT_EQ(lq::poem_source(bare), "") << "absent texts read as empty";
}

TEST(SourceLine, PortraitForms) {
  struct Case {
    const char *name, *full_name, *years, *known_for, *want;
  };
  const Case cases[] = {
      {"А. Чехов", "Антон Павлович Чехов", "1860–1904", "«Вишнёвый сад», «Палата № 6»",
       "Антон Павлович Чехов (1860–1904)#«Вишнёвый сад», «Палата № 6»"},
      {"А. Чехов", "", "1860–1904", "«Чайка»", "А. Чехов (1860–1904)#«Чайка»"},  // the short name stands in
      {"А. Чехов", "Антон Павлович Чехов", "", "", "Антон Павлович Чехов"},
      {"", "", "", "«Чайка»", "«Чайка»"},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    lq::PortraitKind writer{"o_por_x", "s_por_x", c.name, c.full_name, c.years, c.known_for};
    EXPECT_EQ(lq::portrait_source(writer), c.want);
  }
}

// The rough metrics give 12 units a character in the source font: a width of 120 holds 10.
// A line too wide breaks after its dash only when both halves then fit.
TEST(SourceLine, BreaksAfterTheDashWhenBothHalvesFit) {
  lq::ApproxMetrics m(lq::game_fonts());
  ASSERT_EQ(m.text_width(lq::kSourceFont, "0123456789"), 120);
  struct Case {
    const char* text;
    double width;
    const char* want;
  };
  const Case cases[] = {
      {"«Ива» — Фет", 132, "«Ива» — Фет"},                            // 11 characters fit 132: as it is
      {"«Ива» (1850) — Фет А. А.", 170, "«Ива» (1850) —#Фет А. А."},  // the poet on a line of his own
      {"«Ива» (1850) — Фет А. А.", 160, "«Ива» (1850)#— Фет А. А."},  // the title's half too long: at blanks
      {"«Ива» — Афанасий Афанасьевич Фет", 200,
       "«Ива» — Афанасий#Афанасьевич Фет"},                // the poet too long: at blanks
      {"aaa bbb#ccc ddd eee", 96, "aaa bbb#ccc ddd#eee"},  // breaks of its own kept
      {"", 100, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(lq::fit_source(m, c.text, c.width), c.want) << c.text;
}

// A slip grows upwards from its place, but not above its top line: what is above (the
// verse) stays in view, and a taller slip grows downwards from there instead.
TEST(SourceLine, ASlipKeepsBelowItsTopLine) {
  lq::test::GameFixture g;
  lq::DrawList canvas(g.world().metrics());
  const lq::CardPlace place{512, 340, 920, 282};
  lq::Rect one = lq::draw_source_card(g.world(), canvas, {"«Парус» (1832)", "", ""}, place, 1);
  EXPECT_EQ(one.bottom, 340);
  EXPECT_GT(one.top, 282);
  EXPECT_NEAR((one.left + one.right) / 2, 512, 1e-9);
  lq::Rect three = lq::draw_source_card(g.world(), canvas, {"a#b", "Время вышло:", "А. Фет"}, place, 1);
  EXPECT_EQ(three.top, 282);
  EXPECT_GT(three.bottom, 340);
  EXPECT_EQ(three.bottom - three.top, 3 * g.world().metrics().line_height(lq::kSourceFont) + 10)
      << "a heading line and two lines of text";
  lq::Rect none = lq::draw_source_card(g.world(), canvas, {"", "", ""}, place, 1);
  EXPECT_EQ(none.right - none.left, 0) << "nothing to write: no slip";
}

// The surname the buttons name: "А. К. Толстой" -> "Толстой".
std::string surname(const std::string& short_name) { return short_name.substr(short_name.rfind(' ') + 1); }

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Answers question `q` of the level standing with its right button, and gives back the
// verdict's source line; the verdict is cleared again.
std::string right_verdict_source(lq::test::GameFixture& g, const char* controller, int q, int correct) {
  auto* sys = g.world().find<lq::QuizController>(controller);
  sys->otvet = q;
  sys->time = 20;
  sys->net = 0;
  g.frames(2);
  std::string button = "o_button" + std::string(correct == 1 ? "" : std::to_string(correct));
  g.world().find(button)->on_click(g.world());
  auto* verdict = dynamic_cast<lq::Verdict*>(g.world().find("o_true"));
  std::string source = verdict ? verdict->source : "<no right verdict>";
  g.world().remove_all("o_truefalse");
  g.world().remove_all("o_dalee");
  return source;
}

TEST(SourceLine, EveryPoemVerdictNamesItsPoet) {
  lq::test::GameFixture g;
  g.start();
  for (const lq::PoemLevel& level : lq::poem_bank()) {
    g.show(level.screen);
    for (size_t q = 0; q < level.items.size(); ++q) {
      const lq::PoemItem& item = level.items[q];
      SCOPED_TRACE(std::string(level.screen) + " question " + std::to_string(q + 1));
      std::string source = right_verdict_source(g, "o_sys", int(q), item.correct);
      EXPECT_EQ(source.rfind("«", 0), 0u) << source;
      EXPECT_TRUE(ends_with(source, " — " + std::string(item.poet))) << source;
      EXPECT_TRUE(ends_with(source, surname(item.choices[size_t(item.correct - 1)]))) << source;
    }
  }
}

TEST(SourceLine, EveryPortraitVerdictNamesItsWriter) {
  lq::test::GameFixture g;
  g.start();
  for (const lq::PortraitLevel& level : lq::portrait_bank()) {
    g.show(level.screen);
    for (size_t q = 0; q < level.items.size(); ++q) {
      const lq::PortraitItem& item = level.items[q];
      SCOPED_TRACE(std::string(level.screen) + " face " + std::to_string(q + 1));
      std::string source = right_verdict_source(g, "o_sys3", int(q), item.correct);
      size_t years = source.find(" (");
      size_t line = source.find('#');
      ASSERT_NE(years, std::string::npos) << source;
      ASSERT_NE(line, std::string::npos) << source;
      EXPECT_TRUE(ends_with(source.substr(0, years), surname(item.choices[size_t(item.correct - 1)])))
          << source;
      EXPECT_GT(source.size(), line + 1) << "what the writer is read for";
    }
  }
}

TEST(SourceLine, EveryTypedVerdictShowsItsNote) {
  lq::test::GameFixture g;
  g.start();
  for (const lq::TypedLevel& level : lq::typed_bank()) {
    g.show(level.screen);
    for (size_t q = 0; q < level.items.size(); ++q) {
      SCOPED_TRACE(std::string(level.screen) + " question " + std::to_string(q + 1));
      auto* sys = g.world().find<lq::QuizController>("o_sys2");
      sys->otvet = int(q);
      g.frame();
      g.world().create("o_true");
      auto* verdict = dynamic_cast<lq::Verdict*>(g.world().find("o_true"));
      ASSERT_NE(verdict, nullptr);
      EXPECT_EQ(verdict->source, level.items[q].note);
      EXPECT_FALSE(verdict->source.empty());
      EXPECT_EQ(sys->reveal_note(g.world()), level.items[q].note);
      g.world().remove_all("o_true");
    }
  }
}

// Past the last question there is nothing to name: no line, and no fault.
TEST(SourceLine, NothingPastTheLastQuestion) {
  lq::test::GameFixture g;
  g.start();
  for (lq::Mode mode : {lq::Mode::Poem, lq::Mode::Portrait, lq::Mode::Typed}) {
    g.show(lq::level_screen(mode, 15));
    auto* sys = lq::quiz_controller(g.world());
    ASSERT_NE(sys, nullptr);
    for (int otvet : {-1, 100, 1000}) {
      sys->otvet = otvet;
      EXPECT_EQ(sys->source_line(g.world()), "") << otvet;
    }
  }
}

}  // namespace
