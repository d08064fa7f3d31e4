// The game killed (SIGKILL) at random moments while it writes its files: every file reads
// back whole, and no kill loses what an earlier screen end saved. The profile, the shop file
// and the three level files all go through the one writer, and all are killed mid-save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "common/global_state.h"
#include "levels/level_buttons.h"
#include "runtime/ini.h"
#include "runtime/world.h"
#include "support.h"

namespace {

const char* const kShopKeys[] = {"live", "snext", "timedeleted", "stime", "smoney", "opodsk"};
const char* const kShopItems[] = {"o_live", "o_snext", "o_timedel", "o_stime", "o_smoney2", "o_podsk"};
struct LevelFile {
  const char* name;
  const char* prefix;
  lq::Mode mode;
};
const LevelFile kLevelFiles[] = {{"level1.ini", "lvl", lq::Mode::Poem},
                                 {"level2.ini", "llvl", lq::Mode::Typed},
                                 {"level3.ini", "lllvl", lq::Mode::Portrait}};

// The count as the files hold it: the coins, the 17 unlock flags of each grid as the count's
// low bits, and the six shop cards as its lowest six bits.
void store_count(lq::World& w, int count) {
  lq::global(w).money = count;
  for (const auto& f : kLevelFiles)
    for (int level = 2; level <= 18; ++level)
      if (int* flag = lq::unlock_flag(w, f.mode, level)) *flag = (count >> (level - 2)) & 1;
  for (int i = 0; i < 6; ++i)
    if (lq::Element* card = w.find(kShopItems[i])) {
      lq::ElementFields fields = card->all_fields();
      if (const auto* clos = lq::find_field(fields, "clos")) clos->set(*card, double((count >> i) & 1));
    }
}

// The child: the shop and the menu in turn, each screen end saving a higher count to every
// file; after each save it tells the parent the count that is now on disk.
[[noreturn]] void save_forever(const std::string& dir, int out, int start_count) {
  lq::test::GameFixture g(dir);
  g.start();
  for (int count = start_count;; ++count) {
    g.show("r_shop");  // the menu's end saves the profile and the level files
    store_count(g.world(), count);
    g.show("r_menu");  // the shop's end saves its file, the profile and the level files
    (void)!::write(out, &count, sizeof count);
  }
}

// What count a file holds, or -1 when it is not whole. Level and shop files hold only the
// count's low bits: they are matched against the counts from lo to hi that the file may hold
// (-2 when none matches).
long long file_count(const std::string& name, const std::string& text, int lo, int hi) {
  lq::IniDocument doc;
  doc.parse(text);
  if (name == "global.ini") {
    for (const char* key : {"money", "otvet_pod", "google_play", "steam_goransky"})
      if (!doc.value("GLOBAL", key)) return -1;
    long long money = doc.number("GLOBAL", "money", -1);
    return money >= lo && money <= hi ? money : -2;
  }
  long long bits = 0;
  int width = 0;
  if (name == "shop.ini") {
    for (int i = 0; i < 6; ++i) {
      if (!doc.value("SHOP", kShopKeys[i])) return -1;
      bits |= doc.number("SHOP", kShopKeys[i], 0) << i;
    }
    width = 6;
  } else {
    const char* prefix = name == "level1.ini" ? "lvl" : name == "level2.ini" ? "llvl" : "lllvl";
    for (int level = 2; level <= 18; ++level) {
      std::string key = prefix + std::to_string(level);
      if (!doc.value("LVL", key)) return -1;
      bits |= doc.number("LVL", key, 0) << (level - 2);
    }
    width = 17;
  }
  const long long mask = (1LL << width) - 1;
  for (int c = hi; c >= lo; --c)
    if (c >= 0 && (c & mask) == bits) return c;
  return -2;
}

TEST(Kill, EveryFileReadsBackWholeAndNoSaveIsLost) {
  (void)lq::test::source_assets();  // loaded once here, so that each child starts at once
  lq::test::TempDir dir;
  const char* const files[] = {"global.ini", "shop.ini", "level1.ini", "level2.ini", "level3.ini"};
  std::mt19937 rng(7);
  int confirmed = -1;                  // the highest count the game had saved to every file before a kill
  int seen[5] = {-1, -1, -1, -1, -1};  // what each file held after the last kill
  int kills = 0;
  for (int round = 0; round < 100; ++round) {
    int first = std::max(confirmed, *std::max_element(std::begin(seen), std::end(seen))) + 1;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      save_forever(dir.path(), fds[1], first);
    }
    ::close(fds[1]);
    // Past its start (however slow the machine), then a random moment in its saves.
    int value;
    if (::read(fds[0], &value, sizeof value) == sizeof value) confirmed = std::max(confirmed, value);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself";
    ++kills;
    while (::read(fds[0], &value, sizeof value) == sizeof value) confirmed = std::max(confirmed, value);
    ::close(fds[0]);

    // Each file holds at least what it held before and what every finished save wrote, and
    // at most the save that was under way.
    const int hi = std::max(confirmed, first - 1) + 1;
    for (int i = 0; i < 5; ++i) {
      const std::string text = dir.read(files[i]);
      if (seen[i] < 0 && confirmed < first && text.empty()) continue;  // killed before its first save
      SCOPED_TRACE(testing::Message() << "round " << round << ", " << files[i] << ":\n" << text);
      long long count = file_count(files[i], text, std::max(seen[i], confirmed), hi);
      ASSERT_NE(count, -1) << "the file is whole";
      ASSERT_NE(count, -2) << "the file holds a count from " << std::max(seen[i], confirmed) << " to " << hi;
      seen[i] = int(count);
    }
  }
  EXPECT_EQ(kills, 100);
  EXPECT_GT(confirmed, 10) << "the game got far enough to be killed mid-save often";
}

}  // namespace
