// The game killed (SIGKILL) at random moments while it writes its files: every file reads
// back whole, and no kill loses what an earlier screen end saved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "common/global_state.h"
#include "runtime/ini.h"
#include "support.h"

namespace {

// The child: screen after screen, each ending with a save of a higher coin count; after
// each save it tells the parent the count that is now on disk.
[[noreturn]] void save_forever(const std::string& dir, int out, int start_money) {
  lq::test::GameFixture g(dir);
  g.start();
  for (int money = start_money;; ++money) {
    lq::global(g.world()).money = money;
    g.show(money % 2 ? "r_choose" : "r_menu");  // the old screen's end saves
    (void)!::write(out, &money, sizeof money);
  }
}

TEST(Kill, EveryFileReadsBackWholeAndNoSaveIsLost) {
  (void)lq::test::source_assets();  // loaded once here, so that each child starts at once
  lq::test::TempDir dir;
  std::mt19937 rng(7);
  int confirmed = -1;  // the highest count the game had saved before its last kill
  int kills = 0;
  for (int round = 0; round < 100; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      save_forever(dir.path(), fds[1], confirmed + 1);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(200, 20000)(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself";
    ++kills;
    int value;
    while (::read(fds[0], &value, sizeof value) == sizeof value) confirmed = std::max(confirmed, value);
    ::close(fds[0]);

    const std::string text = dir.read("global.ini");
    if (confirmed < 0 && text.empty()) continue;  // killed before the first save
    lq::IniDocument doc;
    doc.parse(text);
    SCOPED_TRACE(testing::Message() << "round " << round << ":\n" << text);
    for (const char* key : {"money", "otvet_pod", "google_play", "steam_goransky"})
      ASSERT_TRUE(doc.value("GLOBAL", key)) << "the file is whole: " << key;
    long long money = doc.number("GLOBAL", "money", -1);
    EXPECT_GE(money, confirmed) << "a save the game had finished is there";
    EXPECT_LE(money, confirmed + 1) << "at most the save that was under way";
    confirmed = int(std::max<long long>(confirmed, money));
  }
  EXPECT_EQ(kills, 100);
  EXPECT_GT(confirmed, 10) << "the game got far enough to be killed mid-save often";
}

}  // namespace
