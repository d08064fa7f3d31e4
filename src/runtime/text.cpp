#include "runtime/text.h"

#include <utf8.h>

#include <algorithm>

namespace lq {

namespace {
constexpr char32_t kNoChar = 0xFFFD;
}

std::u32string chars_of(std::string_view text) {
  std::u32string out = utf8::utf8to32(utf8::replace_invalid(text, kNoChar));
  if (out.find(kNoChar) != std::u32string::npos && utf8::find_invalid(text) != std::string_view::npos)
    out.erase(std::remove(out.begin(), out.end(), kNoChar), out.end());
  return out;
}

std::string utf8_of(std::u32string_view chars) { return utf8::utf32to8(chars); }

int char_count(std::string_view text) { return int(chars_of(text).size()); }

void erase_last_char(std::string& text) {
  if (text.empty()) return;
  const size_t size = text.size();
  size_t cut = 1;
  for (size_t k = 2; k <= 4 && k <= size; ++k) {
    auto first = text.begin() + std::ptrdiff_t(size - k);
    if (utf8::internal::is_trail(uint8_t(*first))) continue;
    if (utf8::is_valid(first, text.end()) && utf8::distance(first, text.end()) == 1) cut = k;
    break;
  }
  text.erase(size - cut);
}

}  // namespace lq
