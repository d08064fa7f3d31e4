// Texts counted as characters (code points), never bytes: "ё" is one letter, one step of
// the caret, one Backspace.
#pragma once
#include <string>
#include <string_view>

namespace lq {

// The characters of a UTF-8 text; bytes that form no character are left out.
std::u32string chars_of(std::string_view text);
std::string utf8_of(std::u32string_view chars);
int char_count(std::string_view text);
// Takes the last character off `text`, whole when the text ends in a well-formed one;
// otherwise only the stray byte at the end goes, and the letter before it stays. Nothing
// when it is empty. The typed-text buffer's Backspace and the letter keys' delete both.
void erase_last_char(std::string& text);

}  // namespace lq
