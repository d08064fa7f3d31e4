// The game's tables hold together: every stored field, award and mode row names things that
// exist, and a fresh state lies within every stored field's range.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "achievements/awards.h"
#include "common/global_state.h"
#include "common/modes.h"
#include "game/game.h"
#include "runtime/registry.h"

namespace {

TEST(Tables, StoredFieldsAreDistinctAndStartInRange) {
  std::set<std::string> keys;
  // Addresses inside `fresh` identify the members, so two rows that point at one field are caught
  // even when their keys differ.
  std::set<const int*> members;
  lq::GlobalState fresh;
  for (const lq::StoredField& f : lq::stored_fields()) {
    SCOPED_TRACE(f.key);
    EXPECT_TRUE(keys.insert(f.key).second) << "a key given twice";
    EXPECT_TRUE(members.insert(&(fresh.*f.member)).second) << "a field stored twice";
    EXPECT_LE(f.min, f.max);
    EXPECT_TRUE(f.start >= f.min && f.start <= f.max);
    EXPECT_TRUE(f.absent >= f.min && f.absent <= f.max);
    EXPECT_EQ(fresh.*f.member, f.start);
    EXPECT_NE(lq::find_field(lq::GlobalState::fields(), f.key), nullptr) << "scripts reach it as global.KEY";
  }
}

TEST(Tables, AwardsNameStoredFlagsInPictureOrder) {
  // Pictures must run 120, 121 and so on in table order without a gap. The closing check for 132
  // is one past the last picture, so the table holds exactly twelve awards; adding one means
  // raising that end value.
  int picture = 120;
  for (const lq::AwardInfo& a : lq::awards()) {
    SCOPED_TRACE(a.flag);
    EXPECT_EQ(a.picture, picture++);
    const lq::StoredField* flag = lq::stored_field(a.flag);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->max, 1) << "an achievement is a flag";
    // Comparing the two conditions fails both ways: a level award without a pending field, and a
    // pending field on an award earned otherwise.
    EXPECT_EQ(a.pending != nullptr, a.by == lq::EarnedBy::LevelCompleted);
    if (a.pending) {
      EXPECT_NE(lq::stored_field(a.pending), nullptr);
    }
    EXPECT_GT(a.coins, 0);
  }
  EXPECT_EQ(picture, 132);
}

TEST(Tables, EveryModeRowNamesRegisteredKindsAndScreens) {
  lq::Registry r;
  lq::register_game(r);
  std::set<std::string> files, awarded;
  for (const lq::ModeInfo& m : lq::modes()) {
    SCOPED_TRACE(m.name);
    // Addresses are compared, so the lookup must return the table's own row; a second row for the
    // same mode would fail here.
    EXPECT_EQ(&lq::mode_info(m.mode), &m);
    EXPECT_TRUE(r.has_kind(m.controller));
    EXPECT_TRUE(r.has_kind(m.marker));
    EXPECT_TRUE(r.has_kind(m.keeper));
    EXPECT_TRUE(r.has_screen(m.grid_screen));
    EXPECT_TRUE(r.has_screen(m.grid_back));
    EXPECT_EQ(lq::mode_of_grid(m.grid_screen), &m);
    EXPECT_TRUE(files.insert(m.level_file).second);
    for (int level = 1; level <= lq::kLevels; ++level) {
      const std::string screen = lq::level_screen(m.mode, level);
      EXPECT_TRUE(r.has_screen(screen)) << screen;
      EXPECT_TRUE(r.has_kind(lq::level_button_kind(m.mode, level)));
      EXPECT_GT(m.question_count(screen), 0) << screen;
      // `back` has no value until the parse succeeds, so the assertion below must end the test
      // before it is read. The name built from a mode and level must parse back to the same pair.
      lq::Mode back;
      int parsed = 0;
      ASSERT_TRUE(lq::parse_level_screen(screen, back, parsed));
      EXPECT_EQ(back, m.mode);
      EXPECT_EQ(parsed, level);
    }
    for (const lq::LevelAward& a : m.awards) {
      if (!a.flag) continue;
      const lq::AwardInfo* info = lq::award_info(a.flag);
      ASSERT_NE(info, nullptr) << a.flag;
      EXPECT_EQ(info->by, lq::EarnedBy::LevelCompleted);
      EXPECT_TRUE(a.level >= 1 && a.level <= lq::kLevels);
      // One set serves all the modes, so a flag given for two levels fails even when the levels
      // belong to different modes.
      EXPECT_TRUE(awarded.insert(a.flag).second);
    }
  }
  // Every level award is some mode's.
  for (const lq::AwardInfo& a : lq::awards()) {
    // The converse of the check above: there a mode's awards must be level awards, here a level
    // award must belong to a mode.
    if (a.by != lq::EarnedBy::LevelCompleted) continue;
    EXPECT_TRUE(awarded.count(a.flag)) << a.flag;
  }
}

// Every kind says what it is for: the list of kinds (docs/kinds.md) shows it.
TEST(Tables, EveryKindHasARole) {
  lq::Registry r;
  lq::register_game(r);
  for (const std::string& kind : r.kind_names()) EXPECT_FALSE(r.role(kind).empty()) << kind;
}

}  // namespace
