// Typed text as characters: bytes that are not UTF-8 are passed over, every whole character
// stays, a real U+FFFD typed by the player among them.
#include "runtime/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Text, BadBytesGoAndEveryWholeCharacterStays) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string chars;
  } cases[] = {
      {"plain", "Пушкин", U"Пушкин"},
      {"a real U+FFFD", "а\xEF\xBF\xBDб", U"а\uFFFDб"},
      {"a real U+FFFD beside a bad byte",
       "\xEF\xBF\xBD\xff"
       "а",
       U"\uFFFDа"},
      {"bad bytes only", "\xff\xfe\x80", U""},
      {"a cut sequence", "а\xd0", U"а"},
      {"a cut sequence before a letter",
       "\xe2\x82"
       "a",
       U"a"},
      {"an overlong form",
       "\xc0\xaf"
       "b",
       U"b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lq::chars_of(c.bytes), c.chars);
    EXPECT_EQ(lq::char_count(c.bytes), int(c.chars.size()));
  }
}

}  // namespace
