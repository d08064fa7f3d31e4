// Text helpers the bank tests share: characters (code points), not bytes.
#pragma once
#include <utf8.h>

#include <string>

namespace lq::test {

inline std::u32string decode(const std::string& s) {
  std::u32string out;
  utf8::utf8to32(s.begin(), s.end(), std::back_inserter(out));
  return out;
}
inline size_t code_points(const std::string& s) { return size_t(utf8::distance(s.begin(), s.end())); }
inline bool upper(char32_t c) { return (c >= 0x410 && c <= 0x42F) || c == 0x401; }  // А..Я, Ё
inline bool lower(char32_t c) { return (c >= 0x430 && c <= 0x44F) || c == 0x451; }  // а..я, ё

}  // namespace lq::test
