#include "runtime/text.h"

#include <utf8.h>

#include <algorithm>

namespace lq {

// Bytes that are not UTF-8 are passed over one by one; every character that is whole stays,
// a real U+FFFD typed by the player among them.
std::u32string chars_of(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  auto it = text.begin();
  while (it != text.end()) {
    uint32_t c = 0;
    auto at = it;
    if (utf8::internal::validate_next(it, text.end(), c) == utf8::internal::UTF8_OK) {
      out.push_back(char32_t(c));
    } else {
      it = at + 1;
    }
  }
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
