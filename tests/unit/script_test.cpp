// The scenario interpreter runs in the core, with no window and no SDL: these drive it with
// scripts given as text.
#include "host/script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/style.h"
#include "support.h"

namespace {

struct ScriptRun {
  int status;
  std::string out;
};

ScriptRun run(const std::string& script) {
  lq::ApproxMetrics metrics(lq::game_fonts());
  lq::ScriptOptions options;
  std::istringstream in(script);
  std::ostringstream out;
  int status = lq::run_script(lq::test::source_assets(), metrics, options, nullptr, "test.scn", in, out);
  return {status, out.str()};
}

// Input queued for a game that is then killed, quit or restarted must not reach the next one.
TEST(Script, StoppingTheGameDropsItsQueuedInput) {
  for (const char* stop : {"kill\nstart", "quit\nstart", "restart"}) {
    SCOPED_TRACE(stop);
    ScriptRun r = run(std::string("start\nclick o_game\npress down\nhold space\n") + stop +
                      "\nframe\nexpect screen r_menu\n");
    EXPECT_EQ(r.status, 0) << r.out;
  }
}

TEST(Script, OutOfRangeNumbersAreRefusedNamingThePath) {
  struct Case {
    const char* line;
    int status;
  } cases[] = {
      {"set global.money 99999999999", 2},
      {"set global.money -99999999999", 2},
      {"set global.money 2147483647", 0},
      {"set o_system.google_play 1e300", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptRun r = run(std::string("start\n") + c.line + "\n");
    EXPECT_EQ(r.status, c.status) << r.out;
    if (c.status == 2) {
      std::string path = std::string(c.line).substr(4, std::string(c.line).find(' ', 4) - 4);
      EXPECT_NE(r.out.find(path), std::string::npos) << r.out;
    }
  }
}

TEST(Script, ScreenshotsNeedARenderer) {
  ScriptRun r = run("start\nscreenshot /tmp/never.png\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("no renderer"), std::string::npos) << r.out;
}

}  // namespace
