// Any bytes as an INI file: parsed without a fault, the same behind byte-order marks, and what
// the game writes back settles.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  lq::IniDocument doc;
  const bool parsed = doc.parse(bytes);
  // An editor may put byte-order marks in front, one or more: the file reads the same.
  lq::IniDocument marked;
  if (marked.parse("\xEF\xBB\xBF\xEF\xBB\xBF" + bytes) != parsed || marked.serialize() != doc.serialize())
    std::abort();
  (void)doc.number("GLOBAL", "money", 0);
  doc.set("GLOBAL", "money", "12");
  // What the game writes, read back and written again, is the same from then on: a file
  // rewritten at every save must not creep.
  std::string once = doc.serialize();
  lq::IniDocument again;
  again.parse(once);
  std::string twice = again.serialize();
  lq::IniDocument third;
  third.parse(twice);
  if (third.serialize() != twice) std::abort();
  if (again.number("GLOBAL", "money", -1) != 12) std::abort();
  long long n;
  (void)lq::parse_number(bytes, n);
  return 0;
}
