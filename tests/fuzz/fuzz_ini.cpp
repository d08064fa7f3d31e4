// Any bytes as an INI file: parsed without a fault, and what the game writes back settles.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lq::IniDocument doc;
  doc.parse(std::string(reinterpret_cast<const char*>(data), size));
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
  (void)lq::parse_number(std::string(reinterpret_cast<const char*>(data), size), n);
  return 0;
}
