// A disk that fills up, or a data folder the game may not write: the game plays on with its
// state in memory, says so once, keeps the last good file whole and saves again when it can.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "common/global_state.h"
#include "file_size_limit.h"
#include "support.h"

namespace {

using lq::test::FileSizeLimit;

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

// A folder the game may not write. Root writes through any permission, so as root the test
// runs in a mount namespace of its own with the folder bound read-only over itself, or, where
// no namespace may be made, as the unprivileged user "nobody" who owns the folder.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string dir) : dir_(std::move(dir)) {
    if (::geteuid() != 0) return;
    if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount(dir_.c_str(), dir_.c_str(), nullptr, MS_BIND, nullptr) == 0) {
      mounted_ = true;
      return;
    }
    // No namespace (a container without the right): give the folder away and become nobody.
    if (::chown(dir_.c_str(), 65534, 65534) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
      ADD_FAILURE() << "cannot drop root's rights: " << std::strerror(errno);
  }
  void set_read_only(bool on) {
    if (mounted_) {
      unsigned long flags = MS_REMOUNT | MS_BIND | (on ? MS_RDONLY : 0);
      if (::mount(nullptr, dir_.c_str(), nullptr, flags, nullptr) != 0)
        ADD_FAILURE() << "remount: " << std::strerror(errno);
    } else {
      namespace fs = std::filesystem;
      fs::permissions(dir_, on ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
    }
  }
  const char* how() const { return mounted_ ? "read-only mount" : ::geteuid() == 0 ? "root" : "permissions"; }

 private:
  std::string dir_;
  bool mounted_ = false;
};

// Runs the check in a child process (a mount namespace, or rights given up, stay there).
template <class Check>
void in_child(Check check) {
  (void)lq::test::source_assets();  // loaded here, so the child starts at once
  std::fflush(nullptr);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    check();
    std::fflush(nullptr);
    ::_exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed (above)";
}

TEST(DiskFull, ReadOnlyDataFolder) {
  lq::test::TempDir dir;
  in_child([&] {
    ReadOnlyFolder folder(dir.path());
    SCOPED_TRACE(folder.how());
    lq::test::GameFixture g(dir.path());
    g.start();
    g.show("r_choose");
    const std::string saved = dir.read("global.ini");
    ASSERT_NE(saved.find("money=0"), std::string::npos);
    folder.set_read_only(true);
    lq::global(g.world()).money = 33;
    testing::internal::CaptureStderr();
    g.show("r_menu");
    g.show("r_choose");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(said, "cannot save"), 1) << said;
    EXPECT_EQ(dir.read("global.ini"), saved) << "the last good file is whole";
    folder.set_read_only(false);
    g.show("r_menu");
    EXPECT_NE(dir.read("global.ini").find("money=33"), std::string::npos);
  });
}

}  // namespace
