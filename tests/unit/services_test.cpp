// The outside services: the house adverts that stand in for the advertising service, the
// recording in front of every service, and the advert elements' calls in a running game.
#include "services/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "build_config.h"
#include "common/adverts.h"
#include "common/style.h"
#include "levels/level_buttons.h"
#include "runtime/world.h"
#include "support.h"

namespace {

using lq::HouseAdverts;

// ---- the house adverts on their own ---------------------------------------------------------

void tick(HouseAdverts& ads, int frames) {
  for (int i = 0; i < frames; ++i) ads.tick();
}

TEST(HouseAdverts, AnInterstitialIsReadyThreeSecondsOfFramesAfterItsLoad) {
  struct Case {
    const char* what;
    bool start, load, enabled;
    int frames;
    const char* status;
  } cases[] = {
      {"nothing asked for", false, false, true, 500, "Not loaded"},
      {"a load before the service is started", false, true, true, 500, "Not loaded"},
      {"started, not loaded", true, false, true, 500, "Not loaded"},
      {"just loaded", true, true, true, 0, "Loading"},
      {"one frame short", true, true, true, HouseAdverts::kLoadFrames - 1, "Loading"},
      {"three seconds on", true, true, true, HouseAdverts::kLoadFrames, "Ready"},
      {"long after", true, true, true, 100000, "Ready"},
      {"house adverts off", true, true, false, 100000, "Not loaded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HouseAdverts ads;
    ads.enabled = c.enabled;
    if (c.start) ads.start_interstitials("unit");
    if (c.load) ads.load_interstitial();
    tick(ads, c.frames);
    EXPECT_EQ(ads.interstitial_status(), c.status);
  }
}

TEST(HouseAdverts, EachLoadGivesOneShowingOfAReadyCard) {
  HouseAdverts ads;
  std::vector<int> presented;
  ads.present_card = [&](int number) { presented.push_back(number); };
  ads.start_interstitials("unit");
  ads.load_interstitial();
  ads.show_interstitial();  // still loading: nothing
  EXPECT_TRUE(presented.empty());
  tick(ads, HouseAdverts::kLoadFrames);
  ads.load_interstitial();  // already on its way: the clock does not start again
  ASSERT_EQ(ads.interstitial_status(), "Ready");
  ads.show_interstitial();
  ads.show_interstitial();
  EXPECT_EQ(presented, std::vector<int>{0});
  EXPECT_EQ(ads.interstitial_status(), "Not loaded");
  ads.load_interstitial();
  tick(ads, HouseAdverts::kLoadFrames);
  ads.show_interstitial();
  EXPECT_EQ(presented, (std::vector<int>{0, 1}));
  EXPECT_EQ(ads.cards_shown(), 2);
}

TEST(HouseAdverts, TheBannerIsTheStandardOneWhereverItIsMoved) {
  HouseAdverts ads;
  ads.move_banner(5, 5);  // no banner yet: nothing to move
  EXPECT_FALSE(ads.banner().added);
  EXPECT_EQ(ads.banner_width(), 0);
  for (int code : {1, 0, -3, 99}) {
    SCOPED_TRACE(code);
    ads.add_banner("unit", code);
    EXPECT_EQ(ads.banner_width(), 320);
    EXPECT_EQ(ads.banner_height(), 50);
  }
  EXPECT_EQ(ads.banner().number, 4);
  ads.move_banner(480, 670);
  EXPECT_EQ(ads.banner().x, 480);
  EXPECT_EQ(ads.banner().y, 670);
  ads.reset();
  EXPECT_FALSE(ads.banner().added);
  EXPECT_EQ(ads.banner().number, 0);
}

TEST(RecordingServices, EveryCallIsWrittenDownAndPassedOn) {
  lq::RecordingServices s;
  lq::Services svc = s.services();
  svc.adverts->add_banner("ca-unit", 1);
  EXPECT_EQ(svc.adverts->banner_width(), 320);
  EXPECT_EQ(svc.adverts->banner_height(), 50);
  svc.adverts->move_banner(480, 670);
  svc.adverts->start_interstitials("ca-int");
  svc.adverts->load_interstitial();
  EXPECT_EQ(svc.adverts->interstitial_status(), "Loading");
  svc.adverts->show_interstitial();
  svc.analytics->start_analytics("UA-1", 0);
  svc.store->start_store();
  svc.store->open_url("https://example.org/game");
  EXPECT_EQ(s.log.calls(),
            (std::vector<std::string>{
                "add_banner ca-unit 1", "banner_width", "banner_height", "move_banner 480 670",
                "start_interstitials ca-int", "load_interstitial", "interstitial_status", "show_interstitial",
                "start_analytics UA-1 0", "start_store", "open_url https://example.org/game"}));
  EXPECT_EQ(svc.adverts->house(), &s.house_adverts);
  EXPECT_EQ(s.house_adverts.banner().x, 480);
  EXPECT_EQ(s.house_adverts.cards_shown(), 0) << "shown only when ready";
  EXPECT_EQ(s.local_analytics.starts, 1);
  EXPECT_EQ(s.local_analytics.tracking_id, "UA-1");
}

TEST(DisplayFit, TheRoomFillsTheDisplayWholeAndCentred) {
  struct Case {
    int w, h;
    double scale, left, top;
  } cases[] = {
      {1024, 576, 1, 0, 0},
      {1280, 720, 1.25, 0, 0},
      {2400, 1080, 1.875, 240, 0},
      {1920, 1200, 1.875, 0, 60},
      {0, -5, 1.0 / 1024, 0, (1 - 576.0 / 1024) / 2},  // no display: still sound
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    lq::DisplayFit fit(c.w, c.h);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale);
    EXPECT_DOUBLE_EQ(fit.left, c.left);
    EXPECT_DOUBLE_EQ(fit.top, c.top);
  }
  lq::DisplayFit fit(1280, 720);
  EXPECT_DOUBLE_EQ(fit.room_x(480), 384);
  EXPECT_DOUBLE_EQ(fit.room_y(670), 536);
}

// ---- in a running game ----------------------------------------------------------------------

int index_of(const lq::ServiceLog& log, const std::string& call) {
  const auto& c = log.calls();
  auto it = std::find(c.begin(), c.end(), call);
  return it == c.end() ? -1 : int(it - c.begin());
}

class Adverts : public ::testing::Test {
 protected:
  Adverts() { game_.start(); }
  lq::World& world() { return game_.world(); }
  lq::ServiceLog& log() { return game_.services.log; }
  HouseAdverts& house() { return game_.services.house_adverts; }
  lq::HouseBanner* banner() { return world().find<lq::HouseBanner>("o_house_ads"); }
  bool in_view() {
    lq::Rect r;
    return banner()->placed(r);
  }
  void click_at(double x, double y) {
    lq::FrameInput in;
    in.presses.push_back({x, y});
    game_.frame(in);
  }

  lq::test::GameFixture game_;
};

TEST_F(Adverts, StoreThenAnalyticsOnceAMomentAfterTheStart) {
  game_.show("r_vopros");
  game_.frames(100);
  int store = index_of(log(), "start_store");
  int analytics = index_of(log(), "start_analytics " + game_.game().settings.analytics_id + " 0");
  ASSERT_GE(store, 0);
  EXPECT_GT(analytics, store);
  game_.show("r_menu");
  game_.frames(200);
  EXPECT_EQ(log().count("start_store"), 1);
  EXPECT_EQ(log().count("start_analytics"), 1);
  EXPECT_EQ(game_.services.local_analytics.starts, 1);
}

TEST_F(Adverts, TheMenuBannerIsAddedThenMeasuredThenPutAtTheBottomCentre) {
  int added = index_of(log(), std::string("add_banner ") + lq::build_config::kBannerUnit + " 1");
  ASSERT_GE(added, 0) << "the banner unit, size code 1";
  ASSERT_GE(int(log().calls().size()), added + 4);
  EXPECT_EQ(log().calls()[added + 1], "banner_width");
  EXPECT_EQ(log().calls()[added + 2], "banner_height");
  EXPECT_EQ(log().calls()[added + 3], "move_banner 480 670");
  ASSERT_NE(banner(), nullptr);
  lq::Rect r;
  ASSERT_TRUE(banner()->placed(r));
  // 320 x 50 display pixels at (480, 670) of 1280 x 720: a fifth smaller in the room.
  EXPECT_DOUBLE_EQ(r.left, 384);
  EXPECT_DOUBLE_EQ(r.top, 536);
  EXPECT_DOUBLE_EQ(r.right, 640);
  EXPECT_DOUBLE_EQ(r.bottom, 576);
}

TEST_F(Adverts, AClickOnTheHouseBannerOpensTheGridOfItsMode) {
  // Each screen with the banner adds the next one, and each invites to the next mode.
  const char* screens[] = {"r_menu", "r_choose", "r_choose2"};
  const char* grids[] = {"r_rejim3", "r_prejim2", "r_rejim"};
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    house().reset();
    for (int i = 0; i <= n; ++i) game_.show(screens[i]);
    game_.frame();
    ASSERT_TRUE(in_view());
    click_at(500, 560);
    game_.frame();
    EXPECT_EQ(world().screen(), grids[n]);
  }
}

TEST_F(Adverts, OffTheBannerIsNeitherDrawnNorClickedButTheCallsGoOn) {
  house().enabled = false;
  game_.show("r_choose");
  game_.frame();
  EXPECT_FALSE(in_view());
  EXPECT_TRUE(log().has("move_banner 480 670"));
  click_at(500, 560);
  game_.frame();
  EXPECT_EQ(world().screen(), "r_choose");
}

TEST_F(Adverts, DuringALevelTheBannerStaysBelowTheDisplayAndComesBackAfter) {
  game_.show("r_vopros");
  int before = log().count("move_banner");
  for (int i = 0; i < 120; ++i) {
    game_.frame();
    ASSERT_EQ(house().banner().y, 720) << "frame " << i;
    ASSERT_FALSE(in_view());
  }
  EXPECT_EQ(log().count("move_banner"), before + 120) << "pushed down every frame";
  size_t left = log().calls().size();
  game_.show("r_rejim3");
  // The level's end brings the banner back, before the grid adds its own.
  ASSERT_GE(log().calls().size(), left + 3);
  EXPECT_EQ(std::vector<std::string>(log().calls().begin() + left, log().calls().begin() + left + 3),
            (std::vector<std::string>{"banner_width", "banner_height", "move_banner 480 670"}));
  game_.frame();
  EXPECT_EQ(house().banner().x, 480);
  EXPECT_EQ(house().banner().y, 670);
  EXPECT_TRUE(in_view());
}

TEST_F(Adverts, AnInterstitialShowsOnceWhenReadyAtThirtySeconds) {
  game_.show("r_choose");  // a screen with no interstitial of its own
  world().create("o_admob2");
  EXPECT_EQ(log().count("start_interstitials"), 1);
  EXPECT_EQ(log().count("load_interstitial"), 1);
  game_.frames(30 * 60 - 1);
  EXPECT_EQ(log().count("interstitial_status"), 0);
  game_.frame();
  EXPECT_EQ(log().count("interstitial_status"), 1);
  EXPECT_EQ(log().count("show_interstitial"), 1);
  EXPECT_EQ(house().cards_shown(), 1);
  game_.frames(60 * 60);
  EXPECT_EQ(log().count("interstitial_status"), 1) << "one look only";
  EXPECT_EQ(log().count("show_interstitial"), 1);
}

TEST_F(Adverts, AnInterstitialStillLoadingAtThirtySecondsIsNeverShownByThatElement) {
  house().load_frames = 40 * 60;
  game_.show("r_choose");  // a screen with no interstitial of its own
  world().create("o_admob2");
  game_.frames(90 * 60);
  EXPECT_EQ(log().count("interstitial_status"), 1);
  EXPECT_EQ(house().interstitial_status(), "Ready") << "ready long since, but nobody looks again";
  EXPECT_EQ(log().count("show_interstitial"), 0);
}

TEST_F(Adverts, AnInterstitialLeftBeforeThirtySecondsIsNeverLookedAt) {
  game_.show("r_choose");  // a screen with no interstitial of its own
  world().create("o_admob2");
  game_.frames(29 * 60);
  game_.show("r_menu");
  game_.frames(5 * 60);
  EXPECT_EQ(log().count("interstitial_status"), 0);
}

// No advert on a screen of play: the banner and the full-screen advert stand only where no
// question is asked, and a screen never holds the banner and its hider together.
TEST_F(Adverts, NoScreenOfPlayCarriesAnAdvert) {
  for (const auto& screen : lq::test::source_assets().registry().screen_names()) {
    if (screen == "r_init") continue;
    SCOPED_TRACE(screen);
    game_.show(screen);
    lq::Mode mode;
    int level;
    bool play = lq::parse_level_screen(screen, mode, level);
    if (play || world().exists("o_admob_del")) {
      EXPECT_FALSE(world().exists("o_admob"));
      EXPECT_FALSE(world().exists("o_admob2"));
    }
    EXPECT_LE(world().count("o_admob2"), 1);
  }
}

// The banner's place at other displays: the same calls, with the display's own size.
class FixedDisplay : public lq::Display {
 public:
  FixedDisplay(int w, int h) : w_(w), h_(h) {}
  int device_width() const override { return w_; }
  int device_height() const override { return h_; }

 private:
  int w_, h_;
};

TEST(AdvertPlaces, BottomCentreAndJustBelowForEachDisplay) {
  struct Case {
    int w, h;
    const char* shown;
    const char* hidden;
  } cases[] = {
      {1280, 720, "move_banner 480 670", "move_banner 0 720"},
      {1920, 1080, "move_banner 800 1030", "move_banner 0 1080"},
      {2400, 1080, "move_banner 1040 1030", "move_banner 0 1080"},
      {1281, 721, "move_banner 480 671", "move_banner 0 721"},  // whole pixels, rounded down
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    lq::test::TempDir dir;
    lq::test::StubDialogs dialogs;
    FixedDisplay display(c.w, c.h);
    lq::ApproxMetrics metrics(lq::game_fonts());
    lq::RecordingServices services;
    lq::SessionPlatform platform{&dialogs, &display, &metrics, services.services()};
    lq::Session session(lq::test::source_assets(), dir.path(), platform, lq::build_settings(), 1);
    session.start();
    session.world().run_frame({});
    EXPECT_TRUE(services.log.has(c.shown));
    session.world().goto_screen("r_vopros");
    session.world().apply_screen_change();
    session.world().run_frame({});
    EXPECT_TRUE(services.log.has(c.hidden));
  }
}

}  // namespace
