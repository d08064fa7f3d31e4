// Walks every screen of the game: what stands on it must be drawable and lead somewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "common/ui.h"
#include "game/game.h"
#include "game/navigation.h"
#include "game/system.h"
#include "levels/level_buttons.h"
#include "runtime/world.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;

class Screens : public ::testing::Test {
 protected:
  Screens() { game_.start(); }
  void show(const std::string& screen) {
    game_.show(screen);
    game_.frame();
  }
  lq::World& world() { return game_.world(); }
  const lq::PictureCatalog& pictures() const { return lq::test::source_assets().pictures(); }
  const lq::Registry& registry() const { return lq::test::source_assets().registry(); }

  lq::test::GameFixture game_;
};

TEST_F(Screens, EveryPictureShownExistsAndEveryScreenHasAWayOn) {
  for (const auto& screen : registry().screen_names()) {
    if (screen == "r_init") continue;
    SCOPED_TRACE(screen);
    show(screen);
    EXPECT_EQ(world().screen(), screen);
    for (const auto& e : world().elements()) {
      if (e->removed || e->picture.empty()) continue;
      EXPECT_NE(pictures().find(e->picture), nullptr) << e->kind << " shows " << e->picture;
    }
    for (const auto& c : world().draw_list().commands()) {
      if (c.kind == lq::DrawCommand::Picture) {
        EXPECT_NE(pictures().find(c.name), nullptr) << c.name;
      }
    }
    lq::Mode mode;
    int level;
    if (lq::parse_level_screen(screen, mode, level)) {
      EXPECT_TRUE(world().exists("o_nazaaad")) << "a level can always be left";
    } else if (screen != "r_menu") {
      EXPECT_TRUE(world().exists("o_back") || world().exists("o_arrow2")) << "a visible way back";
    }
  }
}

TEST_F(Screens, FixedLinksStandWhereScriptsExpectThem) {
  struct Row {
    const char* screen;
    std::vector<const char*> kinds;
  };
  const Row rows[] = {
      {"r_menu", {"o_game", "o_shop", "o_steam", "o_exit"}},
      {"r_choose", {"o_arrow", "o_ob", "o_arrow2", "o_v1", "o_v2"}},
      {"r_choose2", {"o_stixich", "o_portret", "o_v3", "o_v4"}},
      {"r_rejim3", {"o_visibles1", "o_lvl1"}},
      {"r_rejim", {"o_visibles", "o_level1"}},
      {"r_prejim2", {"o_visibles2", "o_portret1"}},
      {"r_vopros7",
       {"o_sys", "o_table", "o_time", "o_pero1", "o_pero2", "o_pero3", "o_pero4", "o_button", "o_button2",
        "o_button3", "o_button4", "o_pod1", "o_50", "o_nazaaad"}},
      {"r_input3", {"o_next", "o_nazaaad"}},
  };
  for (const auto& row : rows) {
    show(row.screen);
    for (const char* kind : row.kinds) EXPECT_TRUE(world().exists(kind)) << row.screen << " holds " << kind;
  }
  show("r_vopros");
  EXPECT_FALSE(world().exists("o_next")) << "no skip where it can move nothing";
}

TEST_F(Screens, UnknownKindIsAFaultNamingIt) {
  try {
    world().create("o_no_such_kind");
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("o_no_such_kind"), std::string::npos);
  }
}

// The quill on the menu grows by a tenth under the pointer and shrinks back when it leaves.
TEST_F(Screens, QuillGrowsUnderThePointer) {
  show("r_menu");
  lq::Element* quill = world().find("o_but");
  ASSERT_NE(quill, nullptr);
  lq::FrameInput over;
  over.has_pointer = true;
  over.pointer = {quill->x, quill->y};
  world().run_frame(over);
  world().run_frame(over);
  EXPECT_NEAR(quill->scale_x, 1.1, 1e-9);
  EXPECT_NEAR(quill->scale_y, 1.1, 1e-9);
  lq::FrameInput away;
  away.has_pointer = true;
  away.pointer = {5, 5};
  world().run_frame(away);
  EXPECT_NEAR(quill->scale_x, 1.0, 1e-9);
}

// Every kind the game registers can be made on a running game, shows a picture that
// exists, and a button that leads somewhere leads to a screen that exists.
TEST_F(Screens, EveryKindCanBeMadeAndLeadsToARealScreen) {
  int links = 0;
  for (const auto& kind : registry().kind_names()) {
    SCOPED_TRACE(kind);
    lq::test::GameFixture g;
    g.start();
    lq::Element* e = nullptr;
    ASSERT_NO_THROW(e = g.world().create(kind, 500, 300));
    ASSERT_NE(e, nullptr);
    if (!e->picture.empty()) {
      EXPECT_NE(pictures().find(e->picture), nullptr) << e->picture;
    }
    std::string to;
    if (auto* nav = dynamic_cast<lq::NavButton*>(e)) to = nav->to;
    if (auto* back = dynamic_cast<lq::BackButton*>(e)) to = back->to;
    if (!to.empty()) {
      EXPECT_TRUE(registry().has_screen(to)) << kind << " leads to " << to;
      ++links;
    }
    EXPECT_NO_THROW(g.frame()) << "a frame with it standing";
  }
  EXPECT_GT(links, 5) << "the walk found the navigation buttons";
}

// The back key (Android's back button) goes where the screen's own back arrow goes, or
// nowhere; a level is never left by it, and it never leads off the map.
TEST_F(Screens, BackKeyFollowsTheScreensOwnBackArrow) {
  lq::FrameInput back;
  back.pressed.insert(lq::keys::kBackspace);
  back.held.insert(lq::keys::kBackspace);
  int moves = 0;
  for (const auto& screen : registry().screen_names()) {
    if (screen == "r_init") continue;
    SCOPED_TRACE(screen);
    show(screen);
    std::string arrow;
    if (auto* b = world().find<lq::BackButton>("o_back")) arrow = b->to;
    if (auto* b = world().find<lq::NavButton>("o_arrow2")) arrow = b->to;
    game_.frame(back);
    game_.frame();
    const std::string now = world().screen();
    lq::Mode mode;
    int level;
    if (lq::parse_level_screen(screen, mode, level) || screen == "r_menu") {
      EXPECT_EQ(now, screen) << "stays";
    } else if (now != screen) {
      EXPECT_EQ(now, arrow) << "went where the arrow does not";
      ++moves;
    }
  }
  EXPECT_EQ(moves, 7) << "the mode choices, the shop, the achievements, the settings, the review round "
                         "and the statistics go back";
}

}  // namespace

namespace {

// What takes a tap but is no button of its own: pictures and boards, and what a tap anywhere
// on it closes (Escape closes those too).
bool takes_no_ring(const std::string& kind) {
  static const std::set<std::string> kinds = {
      "o_bg", "o_table", "o_table2", "o_time", "o_eng", "o_but", "o_money", "o_pero1", "o_pero2", "o_pero3",
      "o_pero4", "o_table5", "o_table6", "o_house_ads", "o_systemdost", "o_word", "o_por", "o_locknote",
      "o_shophint", "o_dostcount", "o_review_summary",
      // the badges: their «i» buttons take the ring
      "o_book", "o_book2", "o_book3", "o_book4", "o_lamp", "o_talmin", "o_goransky", "o_liventsov",
      "o_brimzov", "o_dtime", "o_dtime2", "o_dmoney"};
  return kinds.count(kind) > 0;
}

}  // namespace

// A player without a mouse reaches every button: whatever stands in view and takes presses
// on any screen is a place for the focus ring, but for the pictures listed above.
TEST_F(Screens, EveryButtonOfEveryScreenTakesTheRing) {
  for (const auto& screen : registry().screen_names()) {
    if (screen == "r_init") continue;
    SCOPED_TRACE(screen);
    show(screen);
    for (const auto& e : world().elements()) {
      if (e->removed || !e->visible) continue;
      lq::Rect r;
      if (!e->area(world().pictures(), r) || r.right <= 0 || r.bottom <= 0 || r.left >= lq::kRoomWidth ||
          r.top >= lq::kRoomHeight)
        continue;
      if (takes_no_ring(e->kind) || (!e->family.empty() && takes_no_ring(e->family))) continue;
      EXPECT_TRUE(e->focusable) << e->kind << " takes presses but never the ring";
    }
  }
}
