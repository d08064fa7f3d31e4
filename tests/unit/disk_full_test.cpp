// A disk that fills up, or a data folder the game may not write: the game plays on with its
// state in memory, says so once, keeps the last good file whole and saves again when it can.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "common/global_state.h"
#include "support.h"

namespace {

// Files may grow to `bytes` while it stands, as on a disk with that much room left.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
    rlimit r = old_;
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(DiskFull, GamePlaysOnAndSavesAgainWhenThereIsRoom) {
  lq::test::GameFixture g;
  g.start();
  lq::global(g.world()).money = 120;
  g.show("r_choose");  // the screen end saves
  const std::string saved = lq::test::TempDir::read_file(g.data_dir() + "/global.ini");
  ASSERT_NE(saved.find("money=120"), std::string::npos);

  testing::internal::CaptureStderr();
  {
    FileSizeLimit full(300);  // less than the profile; enough for the message captured here
    for (int i = 0; i < 3; ++i) {
      lq::global(g.world()).money = 200 + i;
      g.show(i % 2 ? "r_choose" : "r_menu");
      g.frames(2);
    }
    EXPECT_EQ(g.world().screen(), "r_menu") << "the game went on";
  }
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(count(said, "cannot save"), 1) << "said once: " << said;
  EXPECT_EQ(lq::test::TempDir::read_file(g.data_dir() + "/global.ini"), saved)
      << "the last good file is whole";
  EXPECT_EQ(lq::global(g.world()).money, 202) << "the state is kept in memory";

  g.show("r_menu");  // room again: the next screen end saves
  EXPECT_NE(lq::test::TempDir::read_file(g.data_dir() + "/global.ini").find("money=202"), std::string::npos);
}

TEST(DiskFull, ReadOnlyDataFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes through any permission; the size limit above covers it";
  lq::test::TempDir dir;
  lq::test::GameFixture g(dir.path());
  g.start();
  std::filesystem::permissions(dir.path(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  lq::global(g.world()).money = 33;
  testing::internal::CaptureStderr();
  g.show("r_choose");
  g.show("r_menu");
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(count(said, "cannot save"), 1) << said;
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  g.show("r_choose");
  EXPECT_NE(dir.read("global.ini").find("money=33"), std::string::npos);
}

}  // namespace
