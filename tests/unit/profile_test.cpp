// The profile global.ini and the back key, on the real game with a fresh data folder.
#include "save/profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/system.h"
#include "levels/level_buttons.h"
#include "runtime/world.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;

// Every stored key, in the order the profile writes them.
const std::vector<std::string> kKeys = {
    "money",
    "money_curr",
    "time_curr",
    "pero",
    "next",
    "otvet_all",
    "otvet_pod",
    "time_del",
    "shop",
    "steam",
    "dost_true",
    "podsk",
    "google_play",
    "book",
    "book2",
    "book3",
    "book4",
    "lamp",
    "talmin",
    "goransky",
    "liventsov",
    "brimzov",
    "dt",
    "dt2",
    "mon",
    "steam_talmin",
    "steam_brimzov",
    "steam_liventsov",
    "steam_goransky",
    "sound",
    "money_pending",
};

// The counts; every other key is a flag.
const std::set<std::string> kCounts = {"money",     "money_curr", "time_curr", "next",         "otvet_all",
                                       "otvet_pod", "shop",       "podsk",     "money_pending"};

// A value unlike the key's default that the key may hold: a distinct count, or the flag
// turned over.
int stored_value(size_t i) {
  if (kCounts.count(kKeys[i])) return 101 + int(i) * 3;
  static const std::set<std::string> on_by_default = {"steam", "dost_true", "google_play", "sound"};
  return on_by_default.count(kKeys[i]) ? 0 : 1;
}

class ProfileTest : public ::testing::Test {
 protected:
  // A new run of the game on the test's data folder.
  std::unique_ptr<lq::test::GameFixture> start() {
    auto g = std::make_unique<lq::test::GameFixture>(dir_.path());
    g->start();
    return g;
  }

  // A stored field by its key: two live on o_system, the rest in the game-wide state.
  static int get(lq::World& w, const std::string& key) {
    lq::Value v;
    if (key == "dost_true" || key == "google_play") {
      auto* sys = w.find("o_system");
      v = lq::find_field(sys->all_fields(), key)->get(*sys);
    } else {
      v = lq::find_field(lq::GlobalState::fields(), key)->get(global(w));
    }
    return int(lq::as_number(v));
  }
  static void set(lq::World& w, const std::string& key, int value) {
    if (key == "dost_true" || key == "google_play") {
      auto* sys = w.find("o_system");
      ASSERT_TRUE(lq::find_field(sys->all_fields(), key)->set(*sys, double(value)));
    } else {
      ASSERT_TRUE(lq::find_field(lq::GlobalState::fields(), key)->set(global(w), double(value)));
    }
  }

  std::string profile_text() const { return dir_.read("global.ini"); }

  lq::test::TempDir dir_;
};

TEST_F(ProfileTest, FirstStartTakesTheDefaults) {
  auto g = start();
  lq::World* w = &g->world();
  EXPECT_EQ(w->screen(), "r_menu");
  struct Row {
    const char* key;
    int value;
  } rows[] = {{"money", 0},     {"money_curr", 10}, {"time_curr", 20}, {"next", 1},  {"otvet_pod", 5},
              {"pero", 0},      {"time_del", 0},    {"shop", 0},       {"steam", 1}, {"google_play", 1},
              {"dost_true", 1}, {"otvet_all", 0},   {"podsk", 0},      {"sound", 1}};
  for (const auto& r : rows) EXPECT_EQ(get(*w, r.key), r.value) << r.key;
  for (const char* flag :
       {"book", "book2", "book3", "book4", "lamp", "talmin", "goransky", "liventsov", "brimzov", "dt", "dt2",
        "mon", "steam_talmin", "steam_brimzov", "steam_liventsov", "steam_goransky"})
    EXPECT_EQ(get(*w, flag), 0) << flag;
}

TEST_F(ProfileTest, EveryStoredFieldComesBackAfterARestart) {
  ASSERT_EQ(kKeys.size(), 31u);
  {
    auto g = start();
    lq::World* w = &g->world();
    for (size_t i = 0; i < kKeys.size(); ++i) set(*w, kKeys[i], stored_value(i));
    ASSERT_TRUE(lq::save_profile(*w));
  }
  auto g = start();
  lq::World* w = &g->world();
  // Coins a level left waiting are credited at the start, once.
  const size_t pending = kKeys.size() - 1;
  ASSERT_EQ(kKeys[pending], "money_pending");
  for (size_t i = 0; i < pending; ++i)
    EXPECT_EQ(get(*w, kKeys[i]), stored_value(i) + (kKeys[i] == "money" ? stored_value(pending) : 0))
        << kKeys[i];
  EXPECT_EQ(get(*w, "money_pending"), 0);
}

TEST_F(ProfileTest, KeysAreWrittenInTheirOrderUnderGlobal) {
  auto g = start();
  lq::World* w = &g->world();
  set(*w, "money", 250);
  ASSERT_TRUE(lq::save_profile(*w));
  std::istringstream in(profile_text());
  std::string line;
  std::vector<std::string> sections, keys;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line.front() == '[') {
      sections.push_back(line);
      continue;
    }
    size_t eq = line.find('=');
    ASSERT_NE(eq, std::string::npos) << line;
    keys.push_back(line.substr(0, eq));
    long long n = 0;
    EXPECT_TRUE(lq::parse_number(line.substr(eq + 1), n)) << line;
  }
  EXPECT_EQ(sections, std::vector<std::string>{"[GLOBAL]"});
  EXPECT_EQ(keys, kKeys);
  EXPECT_NE(profile_text().find("money=250\n"), std::string::npos) << "decimal text, no fraction";
}

TEST_F(ProfileTest, HandEditedProfileKeepsGoodKeysAndDefaultsBadOnes) {
  {
    std::ofstream out(dir_.file("global.ini"), std::ios::binary);
    out << "\xEF\xBB\xBF; edited by hand\r\n"
           "\x80\x81\xfe\xff garbage line\r\n"
           "[GLOBAL]\r\n"
           "money = 250\r\n"
           "money_curr=abc\r\n"
           "time_curr=\xc3\x28\r\n"
           "next='4'\r\n"
           "otvet_pod=99999999999\r\n"
           "pero=\r\n"
           "shop=-2\r\n"
           "time_curr=0\r\n"
           "dt2=2\r\n"
           "podsk=-1\r\n"
           "lamp=1.0\r\n"
           "dt=1e400\r\n"
           "book3=\"1\"\r\n"
           "steam=0x1\r\n"
           "\xd0\x9f\xff=3\r\n"
           "google_play=0\r\n";
  }
  auto g = start();
  lq::World* w = &g->world();
  struct Row {
    const char* key;
    int value;
  } rows[] = {{"money", 250}, {"money_curr", 10}, {"time_curr", 20}, {"next", 4}, {"otvet_pod", 1000000},
              {"pero", 0},    {"shop", 0},        {"lamp", 1},       {"dt", 0},   {"book3", 1},
              {"steam", 1},   {"google_play", 0}, {"dost_true", 1},  {"book", 0}, {"dt2", 0},
              {"podsk", 0}};
  for (const auto& r : rows) EXPECT_EQ(get(*w, r.key), r.value) << r.key;
}

// Values out of their range read as their defaults: a flag is 0 or 1, a count is never
// negative, a question has at least a second. Each of these once broke a level.
TEST_F(ProfileTest, OutOfRangeValuesReadAsDefaults) {
  struct Case {
    const char* line;
    const char* key;
    int value;
  } cases[] = {
      {"time_curr=0", "time_curr", 20},  // a level complete with no answer
      {"time_curr=-3", "time_curr", 20},
      {"time_curr=1", "time_curr", 1},
      {"pero=2", "pero", 0},  // a level impossible to lose
      {"time_del=5", "time_del", 0},
      {"money=-100", "money", 0},
      {"next=-1", "next", 1},
      {"otvet_pod=-7", "otvet_pod", 5},
      {"book2=-1", "book2", 0},
      {"dost_true=3", "dost_true", 1},
      {"money=2000000001", "money", 2000000000},  // too large: the most it may hold
      {"money_curr=99999999999999999999", "money_curr", 1000000},
      {"time_curr=86400", "time_curr", 3600},
      {"money=2000000000", "money", 2000000000},
      {"sound=2", "sound", 1},  // the sound stays on
      {"sound=off", "sound", 1},
      {"sound=0", "sound", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    dir_.write("global.ini", std::string("[GLOBAL]\n") + c.line + "\n");
    auto g = start();
    EXPECT_EQ(get(g->world(), c.key), c.value);
  }
}

// A profile that is there but cannot be read is never written over: the run plays from the
// defaults in memory, and the file keeps the player's progress for a later run.
TEST_F(ProfileTest, UnreadableProfileIsLeftUntouched) {
  const std::string progress = "[GLOBAL]\nmoney=500\n";
  std::string target = dir_.file("progress.ini");
  dir_.write("progress.ini", progress);
  bool as_root = ::geteuid() == 0;
  if (as_root) {
    // Root reads through any permission: a link that loops cannot be read by anyone.
    fs::create_symlink("global.ini", dir_.file("global.ini"));
  } else {
    fs::rename(target, dir_.file("global.ini"));
    fs::permissions(dir_.file("global.ini"), fs::perms::none);
  }
  testing::internal::CaptureStderr();
  {
    auto g = start();
    EXPECT_EQ(global(g->world()).money, 0) << "defaults in memory";
    global(g->world()).money = 40;
    EXPECT_FALSE(lq::save_profile(g->world()));
    g->show("r_choose");  // the end of a screen saves
    g->show("r_menu");
    g->world().end_game();
    g->world().settle();
  }
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("global.ini"), std::string::npos) << said;
  EXPECT_EQ(said.find("global.ini", said.find("global.ini") + 20), std::string::npos)
      << "said once: " << said;
  if (as_root) {
    EXPECT_TRUE(fs::is_symlink(dir_.file("global.ini"))) << "the link is still there";
  } else {
    fs::permissions(dir_.file("global.ini"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(dir_.read("global.ini"), progress);
  }
}

// A profile whose values stand outside any section (a header lost to damage) cannot be read
// for what it is: it is kept as it was, the run plays from the defaults and says so once.
TEST_F(ProfileTest, DamagedProfileIsKeptAsItWas) {
  const std::string damaged = "money=500\nbook=1\n[GLOBAL]\nnext=3\n";
  dir_.write("global.ini", damaged);
  testing::internal::CaptureStderr();
  {
    auto g = start();
    EXPECT_EQ(global(g->world()).money, 0);
    EXPECT_EQ(global(g->world()).next, 1) << "nothing of the damaged file is taken";
    global(g->world()).money = 40;
    g->show("r_choose");
    g->world().end_game();
    g->world().settle();
  }
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("global.ini: damaged"), std::string::npos) << said;
  EXPECT_EQ(dir_.read("global.ini"), damaged);
}

// A profile far over the size any profile has starts the game at the defaults without
// reading it, and stays as it was; keys the game does not write are not carried along.
TEST_F(ProfileTest, HugeProfileIsNotReadAndJunkKeysAreNotCarried) {
  {
    std::ofstream big(dir_.file("global.ini"), std::ios::binary);
    big << "[GLOBAL]\nmoney=900\n";
    big.seekp(200 << 20);  // 200 MB, as sparse as the disk allows
    big << "\n";
  }
  const auto size = fs::file_size(dir_.file("global.ini"));
  const auto written = fs::last_write_time(dir_.file("global.ini"));
  testing::internal::CaptureStderr();
  {
    auto g = start();
    EXPECT_EQ(global(g->world()).money, 0);
    global(g->world()).money = 40;
    g->show("r_choose");
    g->world().end_game();
    g->world().settle();
  }
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("over 1 MiB"), std::string::npos) << said;
  EXPECT_EQ(fs::file_size(dir_.file("global.ini")), size);
  EXPECT_EQ(fs::last_write_time(dir_.file("global.ini")), written);

  dir_.write("global.ini", "[GLOBAL]\nmoney=9\njunk1=1\njunk2=2\n[JUNK]\nx=1\n");
  {
    auto g = start();
    EXPECT_EQ(global(g->world()).money, 9);
    g->show("r_choose");
  }
  const std::string saved = profile_text();
  EXPECT_NE(saved.find("money=9"), std::string::npos) << saved;
  for (const char* junk : {"junk1", "junk2", "JUNK", "x="})
    EXPECT_EQ(saved.find(junk), std::string::npos) << saved;
}

TEST_F(ProfileTest, BackKeyWalksBackToTheMenuAndStops) {
  auto g = start();
  lq::World* w = &g->world();
  g->show("r_choose2");
  lq::FrameInput back;
  back.pressed.insert(lq::keys::kBackspace);
  back.held.insert(lq::keys::kBackspace);
  for (const char* expected : {"r_choose", "r_menu", "r_menu"}) {
    w->run_frame(back);
    w->run_frame({});
    EXPECT_EQ(w->screen(), expected);
  }
}

}  // namespace

// The profile is saved at every screen end but written only when it changed, and keeps the
// game's keys alone: junk a file brought in is gone after the first save.
TEST_F(ProfileTest, SavedOnlyWhenChangedAndWithoutForeignKeys) {
  {
    std::ofstream out(dir_.file("global.ini"), std::ios::binary);
    out << "[GLOBAL]\nmoney=40\n";
    for (int i = 0; i < 1000; ++i) out << "junk" << i << "=" << i << "\n";
  }
  auto g = start();
  g->show("r_choose");
  const std::string first = profile_text();
  EXPECT_EQ(first.find("junk"), std::string::npos) << first;
  EXPECT_NE(first.find("money=40"), std::string::npos);
  {
    // A mark the game does not know of: it stays as long as the game writes nothing.
    std::ofstream out(dir_.file("global.ini"), std::ios::binary | std::ios::app);
    out << "; mark\n";
  }
  g->show("r_menu");
  g->show("r_choose");
  EXPECT_NE(profile_text().find("; mark"), std::string::npos) << "nothing changed: nothing written";
  set(g->world(), "money", 41);
  g->show("r_menu");
  EXPECT_EQ(profile_text().find("; mark"), std::string::npos);
  EXPECT_NE(profile_text().find("money=41"), std::string::npos);
}
