// Where things stand on a typed-answer level (room units), top to bottom: the hints and
// the way back, the question board, the word, the letter keys, the prompt and the field
// side by side. Every key is a finger wide both ways on a phone.
#pragma once

namespace lq::typed_layout {

constexpr double kCentreX = 512;

// The question board: the verse board drawn smaller, room for three lines of 45 characters.
constexpr double kBoardY = 165;
constexpr double kBoardScale = 0.75;

// The word spelled on the keys, large, on a ruled line.
constexpr double kWordY = 266;      // middle of the word's line
constexpr double kWordWidth = 480;  // the longest word shown whole; longer ones show their end
constexpr double kNextX = 870;      // the next button, right of the word

// The keys: three rows in the manner of a typewriter.
constexpr double kKey = 65;  // a letter key is this square: 48 dp on a 6.5-inch phone
constexpr double kGap = 3;
constexpr double kPitch = kKey + kGap;
constexpr double kRows = 3;
constexpr double kKeyboardTop = 302;
constexpr double kKeyboardWidth = 13.5 * kPitch - kGap;
constexpr double kKeyboardLeft = kCentreX - kKeyboardWidth / 2;

// The field under the keys, its prompt on the same line before it; the two together are
// centred.
constexpr double kFieldTop = 506;
constexpr double kFieldHeight = 38;
constexpr double kFieldWidth = 420;
constexpr double kPromptGap = 14;  // between the prompt's end and the field
constexpr double kFieldPad = 10;   // text starts this far in from the field's left edge

}  // namespace lq::typed_layout
