// The profile global.ini and the back key, on the real game with a fresh data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level_buttons.h"
#include "runtime/world.h"
#include "save/profile.h"
#include "shell/game.h"
#include "shell/system.h"

namespace {

namespace fs = std::filesystem;

// Every stored key, in the order the profile writes them.
const std::vector<std::string> kKeys = {
    "money",        "money_curr",    "time_curr",       "pero",          "next",  "otvet_all",
    "otvet_pod",    "time_del",      "shop",            "steam",         "dost_true", "podsk",
    "google_play",  "book",          "book2",           "book3",         "book4", "lamp",
    "talmin",       "goransky",      "liventsov",       "brimzov",       "dt",    "dt2",
    "mon",          "steam_talmin",  "steam_brimzov",   "steam_liventsov", "steam_goransky",
};

class StubDialogs : public lq::Dialogs {
 public:
  bool ask(lq::World&, const std::string&) override { return false; }
  void message(lq::World&, const std::string&) override {}
};

class ProfileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    registry_ = new lq::Registry;
    lq::register_game(*registry_);
    pictures_ = new lq::PictureCatalog;
    ASSERT_TRUE(pictures_->load_dir(LITQUIZ_SOURCE_ASSETS));
  }
  static void TearDownTestSuite() {
    delete registry_;
    delete pictures_;
  }

  ProfileTest() {
    std::string t = (fs::temp_directory_path() / "litquiz-profile-XXXXXX").string();
    dir_ = ::mkdtemp(t.data());
  }
  ~ProfileTest() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A new run of the game on the test's data folder.
  std::unique_ptr<lq::World> start() {
    auto w = std::make_unique<lq::World>(*registry_, *pictures_, lq::IniStorage(dir_.string()),
                                         lq::Platform{&dialogs_, &services_, &display_, &metrics_},
                                         lq::Settings{});
    lq::start_game(*w);
    return w;
  }

  // A stored field by its key: two live on o_system, the rest in the game-wide state.
  static int get(lq::World& w, const std::string& key) {
    lq::Value v;
    if (key == "dost_true" || key == "google_play") {
      auto* sys = w.find("o_system");
      v = lq::find_field(sys->all_fields(), key)->get(*sys);
    } else {
      v = lq::find_field(lq::GlobalState::fields(), key)->get(w.global);
    }
    return int(lq::as_number(v));
  }
  static void set(lq::World& w, const std::string& key, int value) {
    if (key == "dost_true" || key == "google_play") {
      auto* sys = w.find("o_system");
      ASSERT_TRUE(lq::find_field(sys->all_fields(), key)->set(*sys, double(value)));
    } else {
      ASSERT_TRUE(lq::find_field(lq::GlobalState::fields(), key)->set(w.global, double(value)));
    }
  }

  std::string profile_text() const {
    std::ifstream in(dir_ / "global.ini", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  static lq::Registry* registry_;
  static lq::PictureCatalog* pictures_;
  fs::path dir_;
  StubDialogs dialogs_;
  lq::Services services_;
  lq::Display display_;
  lq::ApproxMetrics metrics_;
};

lq::Registry* ProfileTest::registry_ = nullptr;
lq::PictureCatalog* ProfileTest::pictures_ = nullptr;

TEST_F(ProfileTest, FirstStartTakesTheDefaults) {
  auto w = start();
  EXPECT_EQ(w->screen(), "r_menu");
  struct Row {
    const char* key;
    int value;
  } rows[] = {{"money", 0},    {"money_curr", 10}, {"time_curr", 20}, {"next", 1},        {"otvet_pod", 5},
              {"pero", 0},     {"time_del", 0},    {"shop", 0},       {"steam", 1},       {"google_play", 1},
              {"dost_true", 1}, {"otvet_all", 0},  {"podsk", 0}};
  for (const auto& r : rows) EXPECT_EQ(get(*w, r.key), r.value) << r.key;
  for (const char* flag : {"book", "book2", "book3", "book4", "lamp", "talmin", "goransky", "liventsov",
                           "brimzov", "dt", "dt2", "mon", "steam_talmin", "steam_brimzov", "steam_liventsov",
                           "steam_goransky"})
    EXPECT_EQ(get(*w, flag), 0) << flag;
}

TEST_F(ProfileTest, EveryStoredFieldComesBackAfterARestart) {
  ASSERT_EQ(kKeys.size(), 29u);
  {
    auto w = start();
    for (size_t i = 0; i < kKeys.size(); ++i) set(*w, kKeys[i], 101 + int(i) * 3);
    ASSERT_TRUE(lq::save_profile(*w));
  }
  auto w = start();
  for (size_t i = 0; i < kKeys.size(); ++i) EXPECT_EQ(get(*w, kKeys[i]), 101 + int(i) * 3) << kKeys[i];
}

TEST_F(ProfileTest, KeysAreWrittenInTheirOrderUnderGlobal) {
  auto w = start();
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
    std::ofstream out(dir_ / "global.ini", std::ios::binary);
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
           "lamp=1.0\r\n"
           "dt=1e400\r\n"
           "book3=\"1\"\r\n"
           "steam=0x1\r\n"
           "\xd0\x9f\xff=3\r\n"
           "google_play=0\r\n";
  }
  auto w = start();
  struct Row {
    const char* key;
    int value;
  } rows[] = {{"money", 250}, {"money_curr", 10}, {"time_curr", 20}, {"next", 4},   {"otvet_pod", 5},
              {"pero", 0},    {"shop", -2},       {"lamp", 1},       {"dt", 0},     {"book3", 1},
              {"steam", 1},   {"google_play", 0}, {"dost_true", 1},  {"book", 0}};
  for (const auto& r : rows) EXPECT_EQ(get(*w, r.key), r.value) << r.key;
}

TEST(BackKey, TargetTable) {
  struct Row {
    std::string from;
    const char* to;
  };
  std::vector<Row> rows = {{"r_choose", "r_menu"},   {"r_choose2", "r_choose"}, {"r_shop", "r_menu"},
                           {"r_dostijenie", "r_menu"}, {"r_menu", nullptr},     {"r_init", nullptr},
                           {"r_rejim3", nullptr},    {"r_rejim", nullptr},      {"r_prejim2", nullptr},
                           {"", nullptr}};
  for (lq::Mode mode : {lq::Mode::Poem, lq::Mode::Typed, lq::Mode::Portrait})
    for (int level = 1; level <= 18; ++level) rows.push_back({lq::level_screen(mode, level), nullptr});
  for (const auto& r : rows) {
    const char* to = lq::back_key_target(r.from);
    if (r.to)
      EXPECT_STREQ(to, r.to) << r.from;
    else
      EXPECT_EQ(to, nullptr) << r.from << " -> " << (to ? to : "");
  }
}

TEST_F(ProfileTest, BackKeyWalksBackToTheMenuAndStops) {
  auto w = start();
  w->goto_screen("r_choose2");
  w->apply_screen_change();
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
