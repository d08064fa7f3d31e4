// The frame and the element lifecycle, seen through test kinds that write down every hook
// they receive.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/style.h"
#include "runtime/world.h"
#include "support.h"

namespace {

using lq::Element;
using lq::World;

// What the test kinds write down, and what a test wants some of them to do on a hook.
struct Script {
  std::vector<std::string> log;
  std::map<std::string, std::function<void(World&, Element&)>> on;  // "kind.hook" -> action
};

struct Probe : Element {
  Script* script = nullptr;
  int score = 0;
  std::string label;

  void note(World& w, const std::string& hook) {
    script->log.push_back(kind + "." + hook);
    auto it = script->on.find(kind + "." + hook);
    if (it != script->on.end()) it->second(w, *this);
  }
  void on_create(World& w) override { note(w, "create"); }
  void on_timer(World& w) override { note(w, "timer"); }
  void on_click(World& w) override { note(w, "click"); }
  void on_key(World& w, int key) override { note(w, "key" + std::to_string(key)); }
  void on_step(World& w) override { note(w, "step"); }
  void on_draw(World& w, lq::Canvas& c) override {
    note(w, "draw");
    draw_self(c);
  }
  void on_screen_end(World& w) override { note(w, "screen_end"); }
  void on_game_end(World& w) override { note(w, "game_end"); }
  void own_fields(lq::ElementFields& f) const override {
    f.push_back(lq::field<Element>("score", &Probe::score));
    f.push_back(lq::field<Element>("label", &Probe::label));
  }
};

lq::FrameInput press(double x, double y) {
  lq::FrameInput in;
  in.presses.push_back({x, y});
  return in;
}

lq::FrameInput key(int code) {
  lq::FrameInput in;
  in.pressed.insert(code);
  in.held.insert(code);
  return in;
}

class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    for (const char* k : {"a", "b", "c", "d", "late", "keeper", "other"}) add_probe(k);
    add_probe("o_por1", "o_por");
    add_probe("o_por2", "o_por");
    for (const char* s : {"r_one", "r_two"})
      registry.add_screen(s, [this, s](World& w) {
        for (const auto& k : content[s]) w.create(k);
      });
    // Click areas: the origin is the centre.
    pictures.add("s_box", {100, 100, 50, 50, {}});
    pictures.add("s_wide", {200, 50, 100, 25, {}});
    world = std::make_unique<World>(registry, pictures, lq::IniStorage("/nonexistent-litquiz"),
                                    lq::Platform{&dialogs, &display, &metrics});
  }

  void add_probe(const std::string& kind, const std::string& family = "") {
    registry.add_kind(
        kind,
        [this] {
          auto p = std::make_unique<Probe>();
          p->script = &script;
          return p;
        },
        family);
  }

  Element* make(const std::string& kind, double x = 0, double y = 0, const char* picture = "") {
    Element* e = world->create(kind, x, y);
    e->picture = picture;
    return e;
  }

  std::vector<std::string>& log() { return script.log; }

  Script script;
  lq::Registry registry;
  lq::PictureCatalog pictures;
  std::map<std::string, std::vector<std::string>> content;  // screen -> kinds its layout creates
  lq::test::StubDialogs dialogs;
  lq::test::StubDisplay display;
  lq::ApproxMetrics metrics{lq::game_fonts()};
  std::unique_ptr<World> world;
};

using Log = std::vector<std::string>;

TEST_F(FrameTest, PhasesRunInOrderAndOnlyVisibleElementsDrawByLayer) {
  Element* a = make("a", 100, 100, "s_box");
  Element* b = make("b", 100, 100, "s_box");
  Element* c = make("c", 100, 100, "s_box");
  Element* d = make("d");  // no picture: takes no clicks
  a->layer = 2;
  b->layer = 1;
  c->visible = 0;
  d->layer = 1;
  for (Element* e : {a, b, c, d}) e->timer = 1;
  log().clear();

  lq::FrameInput in = press(100, 100);
  in.pressed.insert(lq::keys::kEscape);
  world->run_frame(in);

  EXPECT_EQ(log(), (Log{"a.timer", "b.timer", "c.timer", "d.timer",  //
                        "a.click", "b.click", "c.click",             //
                        "a.key27", "b.key27", "c.key27", "d.key27",  //
                        "a.step", "b.step", "c.step", "d.step",      //
                        "b.draw", "d.draw", "a.draw"}));
  EXPECT_EQ(world->frame_count(), 1);
}

TEST_F(FrameTest, ClickGoesToEveryElementWhoseAreaHoldsThePoint) {
  make("a", 100, 100, "s_box");                // [50,150) x [50,150)
  make("b", 180, 100, "s_box")->scale_x = 2;   // [80,280) x [50,150)
  make("c", 100, 100, "s_wide")->visible = 0;  // [0,200) x [75,125), hidden
  make("d", 100, 100);                         // no picture
  make("other", 100, 100, "s_unknown");        // picture the catalogue lacks
  struct Case {
    double x, y;
    Log clicked;
  } cases[] = {
      {100, 100, {"a.click", "b.click", "c.click"}},
      {60, 60, {"a.click"}},
      {50, 50, {"a.click"}},  // left and top edges belong to the area
      {10, 100, {"c.click"}},
      {200, 140, {"b.click"}},
      {150, 100, {"b.click", "c.click"}},  // right edge of a does not
      {280, 100, {}},
      {500, 500, {}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(testing::Message() << tc.x << "," << tc.y);
    log().clear();
    world->run_frame(press(tc.x, tc.y));
    Log clicks;
    for (const auto& line : log())
      if (line.ends_with(".click")) clicks.push_back(line);
    EXPECT_EQ(clicks, tc.clicked);
  }
}

// An element created in a phase exists at once but joins the visits from the next phase on.
TEST_F(FrameTest, ElementCreatedDuringAPhaseJoinsFromTheNextPhase) {
  struct Case {
    const char* hook;
    Log late_hooks;  // what the new element receives in the rest of that frame
  } cases[] = {
      {"timer", {"late.create", "late.click", "late.key13", "late.step", "late.draw"}},
      {"click", {"late.create", "late.key13", "late.step", "late.draw"}},
      {"key13", {"late.create", "late.step", "late.draw"}},
      {"step", {"late.create", "late.draw"}},
      {"draw", {"late.create"}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.hook);
    world->remove_all("a");
    world->remove_all("late");
    world->run_frame({});
    script.on.clear();
    bool found_at_once = false;
    script.on[std::string("a.") + tc.hook] = [&](World& w, Element&) {
      w.create("late", 100, 100)->picture = "s_box";
      found_at_once = w.exists("late");
    };
    make("a", 100, 100, "s_box")->timer = 1;
    log().clear();

    lq::FrameInput in = press(100, 100);
    in.pressed.insert(lq::keys::kEnter);
    world->run_frame(in);
    EXPECT_TRUE(found_at_once);
    Log late;
    for (const auto& line : log())
      if (line.starts_with("late.")) late.push_back(line);
    EXPECT_EQ(late, tc.late_hooks);

    log().clear();
    world->run_frame({});
    EXPECT_EQ(std::count(log().begin(), log().end(), "late.step"), 1) << "a full member the frame after";
  }
}

TEST_F(FrameTest, ScreenChangeAskedInAClickTakesEffectWhenTheClickReturns) {
  content["r_one"] = {"a", "b"};
  content["r_two"] = {"c"};
  world->goto_screen("r_one");
  world->apply_screen_change();
  world->find("a")->picture = "s_box";
  world->find("b")->picture = "s_box";  // also under the press, but gone before its turn
  world->find("a")->x = world->find("b")->x = 100;
  world->find("a")->y = world->find("b")->y = 100;
  make("keeper")->long_lived = true;
  script.on["a.click"] = [&](World& w, Element&) {
    w.goto_screen("r_two");
    script.log.push_back("a.click.rest on " + w.screen());
  };
  log().clear();

  world->run_frame(press(100, 100));

  EXPECT_EQ(log(), (Log{"a.click", "a.click.rest on r_one",                   //
                        "a.screen_end", "b.screen_end", "keeper.screen_end",  //
                        "c.create",                                           //
                        "keeper.step", "c.step",                              //
                        "keeper.draw", "c.draw"}));
  EXPECT_EQ(world->screen(), "r_two");
  EXPECT_FALSE(world->exists("a"));
  EXPECT_FALSE(world->exists("b"));
  EXPECT_TRUE(world->exists("keeper"));
  EXPECT_TRUE(world->exists("c"));
  EXPECT_EQ(world->elements().size(), 2u) << "the old screen's elements are flushed";
}

TEST_F(FrameTest, TimersCountSecondsInFrames) {
  struct Case {
    double seconds;
    int frames;
  } cases[] = {{1.5, 90}, {1.0, 60}, {0.25, 15}, {2.0, 120}};
  for (const auto& tc : cases) {
    Element e;
    e.set_timer(tc.seconds);
    EXPECT_EQ(e.timer, tc.frames) << tc.seconds << " s";
  }
}

TEST_F(FrameTest, TimerFiresOnceUnlessReArmedInItsHook) {
  for (bool rearm : {false, true}) {
    SCOPED_TRACE(rearm ? "re-armed" : "one-shot");
    world->remove_all("a");
    script.on.clear();
    std::vector<long long> fired_at;
    script.on["a.timer"] = [&](World& w, Element& e) {
      fired_at.push_back(w.frame_count());
      if (rearm) e.set_timer(1.5);
    };
    long long start = world->frame_count();
    make("a")->set_timer(1.5);
    for (int i = 0; i < 300; ++i) world->run_frame({});
    std::vector<long long> expected = {start + 90};
    if (rearm) expected = {start + 90, start + 180, start + 270};
    EXPECT_EQ(fired_at, expected);
  }
}

TEST_F(FrameTest, RemoveAllByKindOrFamilyName) {
  struct Case {
    const char* name;
    int left_por1, left_por2, left_other;
  } cases[] = {
      {"o_por", 0, 0, 1},
      {"o_por1", 0, 1, 1},
      {"other", 2, 1, 0},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    for (const char* k : {"o_por1", "o_por2", "other"}) world->remove_all(k);
    world->run_frame({});
    make("o_por1");
    make("o_por2");
    make("o_por1");
    make("other");
    ASSERT_EQ(world->count("o_por"), 3) << "the family name finds its members";
    ASSERT_EQ(world->find("o_por")->kind, "o_por1");

    world->remove_all(tc.name);
    EXPECT_EQ(world->count("o_por1"), tc.left_por1);
    EXPECT_EQ(world->count("o_por2"), tc.left_por2);
    EXPECT_EQ(world->count("other"), tc.left_other);
    EXPECT_FALSE(world->exists(tc.name));
    log().clear();
    world->run_frame(key(lq::keys::kSpace));
    EXPECT_EQ(std::count(log().begin(), log().end(), "o_por1.step"), tc.left_por1) << "removed take no part";
    EXPECT_EQ(std::count(log().begin(), log().end(), "other.key32"), tc.left_other);
  }
}

TEST_F(FrameTest, RegistryRefusesANameGivenTwice) {
  lq::Registry r;
  r.add<Element>("o_x");
  r.add_screen("r_x", [](World&) {});
  try {
    r.add<Probe>("o_x");
    ADD_FAILURE() << "a second o_x was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("o_x"), std::string::npos);
  }
  try {
    r.add_screen("r_x", [](World&) {});
    ADD_FAILURE() << "a second r_x was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("r_x"), std::string::npos);
  }
  EXPECT_EQ(dynamic_cast<Probe*>(r.make("o_x").get()), nullptr) << "the first registration stays";
}

TEST_F(FrameTest, FieldsByName) {
  using lq::Value;
  struct Case {
    const char* name;
    Value value;
    bool accepted;
    const char* reads_back;  // as text
  } cases[] = {
      {"x", 12.5, true, "12.5"},
      {"visible", 0.0, true, "0"},
      {"timer", 90.0, true, "90"},
      {"picture", std::string("s_box"), true, "s_box"},
      {"picture", 3.0, false, ""},
      {"score", 7.0, true, "7"},
      {"score", 2.6, true, "3"},
      {"score", std::string("seven"), false, "0"},
      {"label", std::string("Пушкин"), true, "Пушкин"},
      {"label", 1.0, false, ""},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(testing::Message() << tc.name << " <- " << lq::to_text(tc.value));
    Element* e = make("a");
    lq::ElementFields fields = e->all_fields();
    const auto* f = lq::find_field(fields, tc.name);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->set(*e, tc.value), tc.accepted);
    EXPECT_EQ(lq::to_text(f->get(*e)), tc.reads_back);
  }
  EXPECT_EQ(lq::find_field(make("a")->all_fields(), "no_such_field"), nullptr);
}

TEST_F(FrameTest, EndGameRunsGameEndForEveryElementAndStopsTheFrame) {
  make("a");
  make("b");
  make("c")->visible = 0;
  script.on["b.step"] = [&](World& w, Element&) {
    w.end_game();
    script.log.push_back("b.step.rest");
  };
  log().clear();
  world->run_frame({});
  EXPECT_EQ(log(), (Log{"a.step", "b.step", "b.step.rest", "a.game_end", "b.game_end", "c.game_end"}));
  EXPECT_TRUE(world->ended());

  log().clear();
  world->run_frame(key(lq::keys::kEnter));
  EXPECT_TRUE(log().empty()) << "no frame runs after the end";
  EXPECT_EQ(world->frame_count(), 1);
}

}  // namespace

namespace {

// Overlays keep presses from the layers below them; within the top layer every element
// under the press still gets it (two stacked popups both close on one tap).
TEST_F(FrameTest, OverlaysKeepPressesFromTheLayersBelow) {
  make("a", 100, 100, "s_box");                      // layer 0, under the overlays
  make("a", 20, 20, "s_box");                        // layer 0, partly beside them
  Element* pop1 = make("b", 100, 100, "s_box");      // an overlay over a
  Element* pop2 = make("c", 100, 100, "s_box");      // a second one, stacked
  Element* top = make("d", 180, 180, "s_box");       // a button drawn over the overlays
  Element* wall = make("other", 600, 400, "s_box");  // a screen-wide overlay, elsewhere
  pop1->layer = pop2->layer = 10;
  pop1->modal = pop2->modal = Element::Modal::Area;
  top->layer = 11;
  wall->layer = 5;
  struct Case {
    const char* what;
    Element::Modal wall_modal;
    double x, y;
    Log clicked;
  } cases[] = {
      {"on the stacked overlays", Element::Modal::None, 100, 100, {"b.click", "c.click"}},
      {"on a button over them", Element::Modal::None, 140, 140, {"b.click", "c.click", "d.click"}},
      {"beside the overlays", Element::Modal::None, 10, 10, {"a.click"}},
      {"a screen-wide overlay elsewhere", Element::Modal::Screen, 600, 400, {"other.click"}},
      {"it holds back what is under it", Element::Modal::Screen, 60, 60, {"b.click", "c.click"}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    wall->modal = tc.wall_modal;
    log().clear();
    world->run_frame(press(tc.x, tc.y));
    Log clicks;
    for (const auto& line : log())
      if (line.ends_with(".click")) clicks.push_back(line);
    EXPECT_EQ(clicks, tc.clicked);
  }
  // Behind a screen-wide overlay nothing of a lower layer answers anywhere.
  wall->modal = Element::Modal::Screen;
  log().clear();
  world->run_frame(press(20, 20));
  EXPECT_EQ(std::count(log().begin(), log().end(), "a.click"), 0);
}

// A double tap on a button that changes the screen: the second press was aimed at the old
// screen and must not land on the new one.
TEST_F(FrameTest, PressesAfterAScreenChangeInTheFrameAreDropped) {
  content["r_one"] = {"a"};
  content["r_two"] = {"b"};
  world->goto_screen("r_one");
  world->apply_screen_change();
  Element* a = world->find("a");
  a->picture = "s_box";
  a->x = a->y = 100;
  script.on["a.click"] = [](World& w, Element&) { w.goto_screen("r_two"); };
  script.on["b.create"] = [](World&, Element& b) {
    b.picture = "s_box";
    b.x = b.y = 100;
  };
  lq::FrameInput in = press(100, 100);
  in.presses.push_back({100, 100});
  log().clear();
  world->run_frame(in);
  EXPECT_EQ(world->screen(), "r_two");
  EXPECT_EQ(std::count(log().begin(), log().end(), "b.click"), 0);
  // Keys of the frame still arrive.
  world->run_frame(key(lq::keys::kEnter));
  EXPECT_EQ(std::count(log().begin(), log().end(), "b.key13"), 1);
  log().clear();
  world->run_frame(press(100, 100));
  EXPECT_EQ(std::count(log().begin(), log().end(), "b.click"), 1) << "the next frame's press lands";
}

// The system's text input is on only while a text field stands.
TEST_F(FrameTest, TextInputOnlyWhileATextFieldStands) {
  world->run_frame({});
  EXPECT_FALSE(display.text_input);
  EXPECT_EQ(display.text_input_changes, 0);
  Element* field = make("a");
  field->wants_text = true;
  world->run_frame({});
  EXPECT_TRUE(display.text_input);
  world->run_frame({});
  EXPECT_EQ(display.text_input_changes, 1) << "told once, not every frame";
  world->remove(field);
  world->run_frame({});
  EXPECT_FALSE(display.text_input);
  EXPECT_EQ(display.text_input_changes, 2);
}

// Backspace takes the last character whole; a stray byte at the end goes alone.
TEST_F(FrameTest, BackspaceTakesOneCharacterOrOneStrayByte) {
  struct Case {
    std::string before, after;
  } cases[] = {
      {"", ""},
      {"ab", "a"},
      {"да", "д"},
      {"ё", ""},
      {"д\x80", "д"},  // a stray continuation byte after a good letter
      {"д\xff", "д"},
      {"x\xd0", "x"},  // a letter cut short
      {"\xb0\xb0", "\xb0"},
      {"a\xf0\x9f\x98\x80", "a"},  // four bytes, one character
      {"\xf0\x9f\x98", "\xf0\x9f"},
  };
  for (const auto& tc : cases) {
    world->typed_text = tc.before;
    world->erase_last_typed();
    EXPECT_EQ(world->typed_text, tc.after) << "from " << testing::PrintToString(tc.before);
  }
}

struct Context {
  int value = 0;
};

TEST_F(FrameTest, InstalledContextsAreFoundByType) {
  EXPECT_THROW(world->context<Context>(), std::logic_error);
  Context c{7};
  world->install(c);
  EXPECT_EQ(world->context<Context>().value, 7);
  Context d{9};
  world->install(d);
  EXPECT_EQ(&world->context<Context>(), &d) << "installing again replaces";
}

}  // namespace
