// The portrait mode as the game assembles it: every face of the bank is a kind of the
// portrait family, every level screen holds what its controller reads, and a face shown
// stands alone at the portrait place, inside the portrait frame.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/portrait_bank.h"
#include "levels/level_buttons.h"
#include "quiz/portrait_controller.h"
#include "runtime/pictures.h"
#include "runtime/world.h"
#include "support.h"

namespace {

const lq::Registry& registry() { return lq::test::source_assets().registry(); }

TEST(PortraitMode, EveryFaceOfTheBankIsAPortraitKind) {
  std::set<std::string> registered;
  for (const auto& name : registry().kind_names()) {
    auto e = registry().make(name);
    if (e && e->family == "o_por") registered.insert(name);
  }
  std::set<std::string> listed;
  for (const auto& k : lq::portrait_kinds()) {
    listed.insert(k.kind);
    auto e = registry().make(k.kind);
    ASSERT_NE(e, nullptr) << k.kind;
    EXPECT_TRUE(e->is("o_por")) << k.kind;
    auto* face = dynamic_cast<lq::PortraitPicture*>(e.get());
    ASSERT_NE(face, nullptr) << k.kind;
    EXPECT_EQ(face->writer, &k) << k.kind << " shows its own writer";
  }
  EXPECT_EQ(registered, listed) << "the family is the bank's portraits and nothing else";
  for (const auto& level : lq::portrait_bank())
    for (const auto& item : level.items) EXPECT_TRUE(listed.count(item.portrait)) << item.portrait;
}

TEST(PortraitMode, EveryLevelScreenHoldsWhatItsControllerReads) {
  lq::test::GameFixture game;
  game.start();
  for (int n = 1; n <= 18; ++n) {
    std::string screen = lq::level_screen(lq::Mode::Portrait, n);
    SCOPED_TRACE(screen);
    ASSERT_NE(lq::portrait_level_for_screen(screen), nullptr);
    game.show(screen);
    game.frame();
    for (const char* kind : {"o_sys3", "o_time", "o_pero1", "o_pero2", "o_pero3", "o_pero4", "o_button",
                             "o_button2", "o_button3", "o_button4", "o_pod1", "o_50", "o_nazaaad"})
      EXPECT_EQ(game.world().count(kind), 1) << kind;
    EXPECT_FALSE(game.world().exists("o_sys")) << "one controller a screen";
    EXPECT_FALSE(game.world().exists("o_table")) << "no poem board behind the face";
    const auto& first = lq::portrait_level_for_screen(screen)->items[0];
    EXPECT_EQ(game.world().count("o_por"), 1);
    EXPECT_TRUE(game.world().exists(first.portrait));
  }
}

TEST(PortraitMode, OneFaceStandsAtThePortraitPlace) {
  lq::test::GameFixture game;
  game.start();
  game.show("r_portret");
  game.world().create("o_table", 512, 196);  // a board left over, and two stray faces
  game.world().create("o_por_gogol");
  game.world().create("o_por_pushkin", 1, 1);
  lq::show_portrait(game.world(), "o_por_pushkin");
  EXPECT_FALSE(game.world().exists("o_table"));
  EXPECT_EQ(game.world().count("o_por"), 1);
  lq::Element* stood = game.world().find("o_por_pushkin");
  ASSERT_NE(stood, nullptr);
  EXPECT_EQ(stood->x, 1) << "a face already standing is left alone";

  lq::show_portrait(game.world(), "o_por_chekhov");
  EXPECT_EQ(game.world().count("o_por"), 1);
  lq::Element* face = game.world().find("o_por");
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->kind, "o_por_chekhov");
  EXPECT_EQ(face->x, lq::kPortraitX);
  EXPECT_EQ(face->y, lq::kPortraitY);

  // A name that is no portrait shows nothing and breaks nothing.
  for (const char* bad : {"o_por", "o_por_nobody", "o_sys3", ""}) {
    lq::show_portrait(game.world(), bad);
    EXPECT_EQ(game.world().count("o_por"), 0) << bad;
  }
}

// A face is drawn to the frame above the answers whatever its picture's own size, and
// never over the answer buttons. Faces whose picture is not drawn yet are left out here
// (the bank's own test asks for every picture).
TEST(PortraitMode, FacesFitThePortraitFrame) {
  lq::test::GameFixture game;
  game.start();
  game.show("r_portret");
  const lq::PictureCatalog& pictures = lq::test::source_assets().pictures();
  const lq::PictureInfo* button = pictures.find("s_answer");
  ASSERT_NE(button, nullptr);
  lq::Element* first_row = game.world().find("o_button");
  ASSERT_NE(first_row, nullptr);
  double buttons_top = first_row->y - button->origin_y;
  for (const auto& k : lq::portrait_kinds()) {
    const lq::PictureInfo* info = pictures.find(k.picture);
    if (!info) continue;
    SCOPED_TRACE(k.kind);
    lq::Element* face = game.world().create(k.kind, lq::kPortraitX, lq::kPortraitY);
    double w = info->width * face->scale_x, h = info->height * face->scale_y;
    EXPECT_LE(w, lq::kPortraitMaxWidth + 1e-9);
    EXPECT_LE(h, lq::kPortraitMaxHeight + 1e-9);
    EXPECT_TRUE(w > lq::kPortraitMaxWidth - 1e-6 || h > lq::kPortraitMaxHeight - 1e-6) << "fills the frame";
    lq::Rect r;
    ASSERT_TRUE(face->area(pictures, r));
    EXPECT_LE(r.bottom, buttons_top) << "clear of the answers";
    EXPECT_GE(r.top, 0);
    game.world().remove(face);
  }
}

}  // namespace
