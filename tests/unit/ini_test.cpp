// The INI reader and writer the saves go through: hand-edited and damaged files must read
// what can be read, and a write must never leave a half-written file behind.
#include "runtime/ini.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "file_size_limit.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;  // "..."s keeps NUL bytes

// A fresh folder, removed with everything in it at the end of the test.
struct TempDir {
  fs::path path;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "litquiz-ini-XXXXXX").string();
    path = ::mkdtemp(t.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

struct ReadCase {
  const char* name;
  std::string text;
  const char* section;
  const char* key;
  long long expected;  // the fallback is -1
};

// Parses each case's text and checks the number its key reads as.
template <size_t N>
void expect_reads(const ReadCase (&cases)[N]) {
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    lq::IniDocument doc;
    doc.parse(tc.text);
    EXPECT_EQ(doc.number(tc.section, tc.key, -1), tc.expected);
  }
}

TEST(Ini, ReadsWhatCanBeReadAndDefaultsTheRest) {
  const ReadCase cases[] = {
      {"plain", "[S]\nk=5\n", "S", "k", 5},
      {"no final line end", "[S]\nk=5", "S", "k", 5},
      {"byte-order mark", "\xEF\xBB\xBF[S]\nk=5\n", "S", "k", 5},
      {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF[S]\nk=5\n", "S", "k", 5},
      {"three byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF[S]\nk=5\n", "S", "k", 5},
      {"CRLF", "[S]\r\nj=4\r\nk=5\r\n", "S", "k", 5},
      {"blanks around =", "[S]\n  k  =   5  \n", "S", "k", 5},
      {"tabs around =", "[S]\nk\t=\t5\t\n", "S", "k", 5},
      {"double quotes", "[S]\nk=\"5\"\n", "S", "k", 5},
      {"single quotes", "[S]\nk='5'\n", "S", "k", 5},
      {"; comment", "[S]\n; k=9\n", "S", "k", -1},
      {"# comment", "[S]\n# k=9\n", "S", "k", -1},
      {"comment first", "; note\n[S]\nk=5\n", "S", "k", 5},
      {"comments between", "[S]\n; note\n# note\nk=5\n", "S", "k", 5},
      {"line without =", "[S]\njust words\nk=5\n", "S", "k", 5},
      {"no section at all", "k=5\n", "S", "k", -1},
      {"another section", "[T]\nk=5\n", "S", "k", -1},
      {"missing key", "[S]\nj=5\n", "S", "k", -1},
      {"empty file", "", "S", "k", -1},
      {"empty value", "[S]\nk=\n", "S", "k", -1},
      {"words", "[S]\nk=abc\n", "S", "k", -1},
      {"trailing letters", "[S]\nk=5abc\n", "S", "k", -1},
      {"hexadecimal", "[S]\nk=0x10\n", "S", "k", -1},
      {"inf", "[S]\nk=inf\n", "S", "k", -1},
      {"nan", "[S]\nk=nan\n", "S", "k", -1},
      {"whole with fraction", "[S]\nk=7.0\n", "S", "k", 7},
      {"negative", "[S]\nk=-3\n", "S", "k", -3},
      {"large but whole", "[S]\nk=12345678901\n", "S", "k", 12345678901LL},
      {"huge: the largest", "[S]\nk=99999999999999999999\n", "S", "k", 9000000000000000LL},
      {"huge negative", "[S]\nk=-99999999999999999999\n", "S", "k", -9000000000000000LL},
      {"out of double range", "[S]\nk=1e400\n", "S", "k", 9000000000000000LL},
      {"too small to tell", "[S]\nk=1e-400\n", "S", "k", -1},
      {"garbage before", "\xff\xfe\x80\x81 junk \xc3\n[S]\nk=5\n", "S", "k", 5},
      {"invalid UTF-8 key line", "[S]\n\xc3\x28=1\nk=5\n", "S", "k", 5},
      {"invalid UTF-8 value", "[S]\nk=\xc3\x28\n", "S", "k", -1},
      {"UTF-8 text value", "[S]\nk=Пушкин\n", "S", "k", -1},
      {"section case", "[s]\nk=5\n", "S", "k", -1},
      {"key case", "[S]\nK=5\n", "S", "k", -1},
  };
  expect_reads(cases);
}

// Sections and keys compare exactly, so names differing only in case are different entries.
TEST(Ini, NamesDifferingInCaseStayApart) {
  const ReadCase cases[] = {
      {"key k after K", "[S]\nK=9\nk=5\n", "S", "k", 5},
      {"key K before k", "[S]\nK=9\nk=5\n", "S", "K", 9},
      {"section S after s", "[s]\nk=9\n[S]\nk=5\n", "S", "k", 5},
      {"section s before S", "[s]\nk=9\n[S]\nk=5\n", "s", "k", 9},
  };
  expect_reads(cases);
}

// A stray NUL byte is one more garbage byte: the lines after it still count.
TEST(Ini, NulBytesDoNotHideTheLinesAfterThem) {
  const ReadCase cases[] = {
      {"NUL in a value", "[S]\nj=1\0 2\nk=5\n"s, "S", "k", 5},
      {"NUL line", "[S]\n\0\0\0\nk=5\n"s, "S", "k", 5},
      {"NUL first", "\0[S]\nk=5\n"s, "S", "k", 5},
      {"NUL then junk after a value", "[LVL]\nlvl3=1\0\x7f junk\x01\nlvl4=1\n"s, "LVL", "lvl3", 1},
      {"the line after it", "[LVL]\nlvl3=1\0junk\nlvl4=1\n"s, "LVL", "lvl4", 1},
      {"a control byte after a value", "[LVL]\nlvl3=1\x1bjunk\n"s, "LVL", "lvl3", 1},
      {"a control byte in a key", "[LVL]\nlv\x02l3=1\nlvl4=1\n"s, "LVL", "lvl4", 1},
  };
  expect_reads(cases);
}

TEST(Ini, ParseNumber) {
  struct Case {
    const char* text;
    bool ok;
    long long value;
  } cases[] = {
      {"12", true, 12},
      {" -3 ", true, -3},
      {"7.0", true, 7},
      {"\"5\"", true, 5},
      {"'5'", true, 5},
      {"0", true, 0},
      {"-0", true, 0},
      {"9000000000000000", true, 9000000000000000LL},
      {"", false, 0},
      {"   ", false, 0},
      {"abc", false, 0},
      {"5abc", false, 0},
      {"5 5", false, 0},
      {"0x1A", false, 0},
      {"inf", false, 0},
      {"-nan", false, 0},
      {"1e400", true, 9000000000000000LL},
      {"99999999999999999999", true, 9000000000000000LL},
      {"-1e400", true, -9000000000000000LL},
      {"1e-400", false, 0},
      {"\"5", false, 0},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.text);
    long long out = 4242;
    EXPECT_EQ(lq::parse_number(tc.text, out), tc.ok);
    if (tc.ok) {
      EXPECT_EQ(out, tc.value);
    }
  }
}

TEST(Ini, SerializeThenParseGivesBackTheSameDocument) {
  lq::IniDocument doc;
  doc.set("GLOBAL", "money", "120");
  doc.set("GLOBAL", "next", "-3");
  doc.set("LVL", "lvl2", "1");
  doc.set("GLOBAL", "money", "150");  // replaced in place, keeping its position
  doc.set("LVL", "name", "Пушкин");
  doc.set("LVL", "empty", "");

  const std::string text = doc.serialize();
  lq::IniDocument back;
  back.parse(text);
  EXPECT_EQ(back.serialize(), text) << "same sections, keys and order";
  EXPECT_EQ(back.number("GLOBAL", "money", 0), 150);
  EXPECT_EQ(back.number("GLOBAL", "next", 0), -3);
  EXPECT_EQ(back.number("LVL", "lvl2", 0), 1);
  ASSERT_TRUE(back.value("LVL", "name"));
  EXPECT_EQ(*back.value("LVL", "name"), "Пушкин");
  ASSERT_TRUE(back.value("LVL", "empty"));
  EXPECT_EQ(*back.value("LVL", "empty"), "");
  EXPECT_LT(text.find("money"), text.find("next"));
  EXPECT_LT(text.find("[GLOBAL]"), text.find("[LVL]"));
}

TEST(Ini, PathOfTakesOnlyBareNames) {
  lq::IniStorage storage("/data/litquiz");
  for (std::string bad : {"../x"s, "a/b"s, ""s, ".."s, "."s, "a\\b"s, "/etc/passwd"s, "x/"s, "a\0b"s})
    EXPECT_EQ(storage.path_of(bad), "") << bad;
  EXPECT_EQ(fs::path(storage.path_of("global.ini")), fs::path("/data/litquiz") / "global.ini");
  EXPECT_EQ(fs::path(storage.path_of("..ini")), fs::path("/data/litquiz") / "..ini");
}

TEST(Ini, FileWithARefusedNameWritesNothingAnywhere) {
  TempDir dir;
  fs::create_directories(dir.path / "data");
  lq::IniStorage storage((dir.path / "data").string());
  auto f = storage.open("../escape.ini");
  f.write_text("S", "k", "1");
  f.close();
  EXPECT_FALSE(fs::exists(dir.path / "escape.ini"));
  EXPECT_TRUE(fs::is_empty(dir.path / "data"));
}

TEST(Ini, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  TempDir dir;
  const fs::path p = dir.path / "global.ini";
  ASSERT_TRUE(lq::write_file_atomically(p.string(), "[GLOBAL]\nmoney=1\n"));
  EXPECT_EQ(read(p), "[GLOBAL]\nmoney=1\n");

  write(p, std::string(5000, 'A'));
  ASSERT_TRUE(lq::write_file_atomically(p.string(), "short"));
  EXPECT_EQ(read(p), "short") << "nothing of the longer old content is left";
  EXPECT_FALSE(fs::exists(dir.path / "global.ini.tmp"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(Ini, AtomicWriteThatCannotStartKeepsTheOldFile) {
  TempDir dir;
  // A missing folder: nothing is created.
  EXPECT_FALSE(lq::write_file_atomically((dir.path / "missing" / "global.ini").string(), "x"));
  EXPECT_FALSE(fs::exists(dir.path / "missing"));
}

using lq::test::FileSizeLimit;

// Root writes through any permission, but not past a file-size limit: the write fails as on
// a full disk, the old file stays whole and no temporary is left.
TEST(Ini, AtomicWritePastTheSizeLimitFailsAsAFullDisk) {
  TempDir dir;
  const fs::path p = dir.path / "global.ini";
  write(p, "old");
  {
    FileSizeLimit limit(8);
    errno = 0;
    EXPECT_FALSE(lq::write_file_atomically(p.string(), std::string(100, 'n')));
    EXPECT_EQ(errno, ENOSPC) << std::strerror(errno);
  }
  EXPECT_EQ(read(p), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

// A link planted where the temporary used to be made (or any file there) is never written
// through: the save makes a file of its own, and what the link points at stays as it was.
TEST(Ini, ALinkAtTheTemporaryNameIsNeverWrittenThrough) {
  TempDir dir;
  fs::create_directories(dir.path / "data");
  const fs::path target = dir.path / "precious";
  write(target, "the player's other file");
  for (const char* name : {"global.ini.tmp", "shop.ini.tmp", "level1.ini.tmp"})
    fs::create_symlink(target, dir.path / "data" / name);
  lq::IniStorage storage((dir.path / "data").string());
  for (const char* name : {"global.ini", "shop.ini", "level1.ini"}) {
    auto f = storage.open(name);
    f.write_text("S", "k", "1");
    EXPECT_TRUE(f.close()) << name;
    EXPECT_EQ(read(dir.path / "data" / name), "[S]\nk=1\n") << name;
    EXPECT_FALSE(fs::is_symlink(dir.path / "data" / name)) << name;
  }
  EXPECT_EQ(read(target), "the player's other file");
  // The writer on its own, with the link still there.
  fs::create_symlink(target, dir.path / "data" / "global.ini.tmp");
  EXPECT_TRUE(lq::write_file_atomically((dir.path / "data" / "global.ini").string(), "[S]\nk=2\n"));
  EXPECT_EQ(read(dir.path / "data" / "global.ini"), "[S]\nk=2\n");
  EXPECT_EQ(read(target), "the player's other file");
}

// A run killed mid-save leaves its temporary behind; the next run's first save of that file
// clears it away (folders and other files are left alone).
TEST(Ini, TemporariesLeftByAKilledRunAreClearedAway) {
  TempDir dir;
  for (const char* name : {"global.ini.tmp-0123456789ab", "global.ini.tmp", "shop.ini.tmp-0123456789ab"})
    write(dir.path / name, "half");
  fs::create_directory(dir.path / "global.ini.tmp-abcdefabcdef");
  write(dir.path / "global.ini.tmp-note.txt", "not a temporary of the game");
  lq::IniStorage storage(dir.path.string());
  auto f = storage.open("global.ini");
  f.write_text("GLOBAL", "money", "1");
  ASSERT_TRUE(f.close());
  EXPECT_FALSE(fs::exists(dir.path / "global.ini.tmp-0123456789ab"));
  EXPECT_FALSE(fs::exists(dir.path / "global.ini.tmp"));
  EXPECT_TRUE(fs::exists(dir.path / "shop.ini.tmp-0123456789ab")) << "another file's, for its own save";
  EXPECT_TRUE(fs::is_directory(dir.path / "global.ini.tmp-abcdefabcdef"));
  EXPECT_TRUE(fs::exists(dir.path / "global.ini.tmp-note.txt"));
}

// Each file is read up to a cap. One over it (a 200 MB profile, say) is not read at all:
// the run takes the defaults for it, says so once, and never writes over it.
TEST(Ini, AFileOverTheCapIsNeitherReadNorWrittenOver) {
  TempDir dir;
  const fs::path p = dir.path / "global.ini";
  const std::string at_cap = "[GLOBAL]\nmoney=7\n" + std::string(lq::kMaxGameFileBytes - 17, '\n');
  ASSERT_EQ(at_cap.size(), lq::kMaxGameFileBytes);
  write(p, at_cap);
  EXPECT_EQ(lq::IniStorage(dir.path.string()).open("global.ini").read_number("GLOBAL", "money", -1), 7)
      << "a file of exactly the cap reads";

  write(p, at_cap + "\n");
  lq::IniStorage storage(dir.path.string());
  testing::internal::CaptureStderr();
  for (int save = 0; save < 3; ++save) {
    auto f = storage.open("global.ini");
    EXPECT_EQ(f.read_number("GLOBAL", "money", -1), -1) << "the defaults";
    f.write_text("GLOBAL", "money", "40");
    EXPECT_FALSE(f.close());
  }
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("global.ini: over 1 MiB"), std::string::npos) << said;
  EXPECT_EQ(said.find("over 1 MiB", said.find("over 1 MiB") + 1), std::string::npos) << "said once: " << said;
  EXPECT_EQ(read(p), at_cap + "\n") << "left as it was";
  EXPECT_TRUE(storage.kept_aside("global.ini"));
}

// Not a file at all: a folder or a pipe planted at the name is unreadable, and a pipe with
// no writer must not hang the start.
TEST(Ini, AFolderOrAPipeAtTheNameIsUnreadable) {
  TempDir dir;
  fs::create_directory(dir.path / "shop.ini");
  ASSERT_EQ(::mkfifo((dir.path / "global.ini").c_str(), 0600), 0);
  std::string text;
  EXPECT_EQ(lq::read_file_capped((dir.path / "global.ini").string(), text), lq::ReadOutcome::Unreadable);
  EXPECT_EQ(lq::read_file_capped((dir.path / "shop.ini").string(), text), lq::ReadOutcome::Unreadable);
  EXPECT_EQ(lq::read_file_capped((dir.path / "none.ini").string(), text), lq::ReadOutcome::Absent);
}

// No data folder at all: every file reads as absent and nothing is written anywhere, least
// of all in the folder the game was started in.
TEST(Ini, WithNoDataFolderNothingIsWritten) {
  TempDir dir;
  const fs::path before = fs::current_path();
  fs::current_path(dir.path);
  write(dir.path / "global.ini", "[GLOBAL]\nmoney=3\n");
  lq::IniStorage storage("");
  EXPECT_FALSE(storage.saving());
  auto f = storage.open("global.ini");
  EXPECT_EQ(f.read_number("GLOBAL", "money", -1), -1);
  f.write_text("GLOBAL", "money", "9");
  f.close();
  fs::current_path(before);
  EXPECT_EQ(read(dir.path / "global.ini"), "[GLOBAL]\nmoney=3\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(Ini, CloseWritesOnlyWhenSomethingWasWritten) {
  TempDir dir;
  lq::IniStorage storage(dir.path.string());
  const std::string hand_made = "; kept as typed\n[S]\n  a = 1 \n";
  write(dir.path / "kept.ini", hand_made);

  auto kept = storage.open("kept.ini");
  EXPECT_EQ(kept.read_number("S", "a", 0), 1);
  EXPECT_TRUE(kept.close());
  EXPECT_EQ(read(dir.path / "kept.ini"), hand_made) << "a file only read is not rewritten";

  auto absent = storage.open("absent.ini");
  EXPECT_EQ(absent.read_number("S", "a", 7), 7);
  EXPECT_TRUE(absent.close());
  EXPECT_FALSE(fs::exists(dir.path / "absent.ini"));

  auto changed = storage.open("kept.ini");
  changed.write_text("S", "b", "2");
  EXPECT_TRUE(changed.close());
  auto again = storage.open("kept.ini");
  EXPECT_EQ(again.read_number("S", "a", 0), 0) << "a save holds what it wrote, nothing carried";
  EXPECT_EQ(again.read_number("S", "b", 0), 2);
}

TEST(Ini, WritingTheSameValuesLeavesTheFileAlone) {
  TempDir dir;
  lq::IniStorage storage(dir.path.string());
  auto first = storage.open("global.ini");
  first.write_text("GLOBAL", "money", "5");
  ASSERT_TRUE(first.close());
  auto inode = [&] {
    struct stat st {};
    ::stat((dir.path / "global.ini").c_str(), &st);
    return st.st_ino;
  };
  auto before = inode();
  auto same = storage.open("global.ini");
  same.write_text("GLOBAL", "money", "5");
  EXPECT_TRUE(same.close());
  EXPECT_EQ(inode(), before) << "no rewrite when nothing changed";
  auto other = storage.open("global.ini");
  other.write_text("GLOBAL", "money", "6");
  EXPECT_TRUE(other.close());
  EXPECT_NE(inode(), before) << "a change is written (through a new file renamed over the old)";
  EXPECT_EQ(storage.open("global.ini").read_number("GLOBAL", "money", 0), 6);
}

TEST(Ini, FirstWriteCreatesTheDataFolder) {
  TempDir dir;
  lq::IniStorage storage((dir.path / "not" / "yet").string());
  auto f = storage.open("level1.ini");
  f.write_text("LVL", "lvl2", "1");
  EXPECT_TRUE(f.close());
  EXPECT_EQ(storage.open("level1.ini").read_number("LVL", "lvl2", 0), 1);
}

// A section header left open must not swallow the lines after it, and what the game writes
// settles: after one rewrite (which may tidy blank lines) every later one is the same. A
// file that grew a line at every save, and one that drifted by blank lines around its
// comments, were found this way.
TEST(Ini, OpenHeadersAndCommentsReadAsBlankAndRewritesSettle) {
  for (const std::string& text :
       {std::string("[GLO   \x1a"
                    "ey=500\npey=51\n"),
        std::string("[GLOBAL\nmoney=5\n"), std::string("[GLOBAL]\nmoney=5\n[LVL\r\nclosed1=1\r\n"),
        std::string("[]\xef=\"3\x92\n[L\x8d\n[LVL]\r@clo=1\n; c\n\n[X]\n#d\ny=2\n")}) {
    SCOPED_TRACE(testing::PrintToString(text));
    lq::IniDocument doc;
    doc.parse(text);
    doc.set("GLOBAL", "money", "12");
    lq::IniDocument again;
    again.parse(doc.serialize());
    const std::string twice = again.serialize();
    lq::IniDocument third;
    third.parse(twice);
    EXPECT_EQ(third.serialize(), twice);
    EXPECT_EQ(third.number("GLOBAL", "money", -1), 12);
    EXPECT_EQ(twice.find(';'), std::string::npos) << "no comment written back";
  }
}

}  // namespace

namespace {

// Written in the background, the newest text of a file is what lands, what open() reads, and
// what is there after flush(); a failed write is tried again at the next replace.
TEST(Ini, BackgroundWritesLandNewestFirstAndRetryAfterAFailure) {
  TempDir dir;
  lq::IniStorage storage(dir.path.string());
  storage.write_in_background();
  for (int i = 0; i < 50; ++i)
    ASSERT_TRUE(storage.replace("global.ini", "[GLOBAL]\nmoney=" + std::to_string(i) + "\n"));
  EXPECT_EQ(storage.open("global.ini").read_number("GLOBAL", "money", -1), 49);
  storage.flush();
  EXPECT_EQ(read(dir.path / "global.ini"), "[GLOBAL]\nmoney=49\n");

  testing::internal::CaptureStderr();
  {
    FileSizeLimit full(8);  // the next write cannot be made
    storage.replace("global.ini", "[GLOBAL]\nmoney=50\n");
    storage.flush();
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(read(dir.path / "global.ini"), "[GLOBAL]\nmoney=49\n");
  storage.replace("global.ini", "[GLOBAL]\nmoney=50\n");  // the same text again: written now
  storage.flush();
  EXPECT_EQ(read(dir.path / "global.ini"), "[GLOBAL]\nmoney=50\n");

  auto level = storage.open("level1.ini");  // a file written key by key goes the same way
  level.write_text("LVL", "closed1", "0");
  ASSERT_TRUE(level.close());
  storage.flush();
  EXPECT_EQ(storage.open("level1.ini").read_number("LVL", "closed1", -1), 0);
}

}  // namespace
