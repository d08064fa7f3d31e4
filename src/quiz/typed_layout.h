// Where things stand on a typed-answer level (room units), top to bottom: the hints and
// the way back, the question board, the word, the letter keys, the prompt and the field.
#pragma once

namespace lq::typed_layout {

constexpr double kCentreX = 512;

// The question board: the verse board drawn smaller, room for three lines of 45 characters.
constexpr double kBoardY = 165;
constexpr double kBoardScale = 0.75;

// The word spelled on the keys, large, on a ruled line.
constexpr double kWordY = 274;       // middle of the word's line
constexpr double kWordWidth = 480;   // the longest word shown whole; longer ones show their end
constexpr double kNextX = 868;       // the next button, right of the word

// The keys: three rows in the manner of a typewriter.
constexpr double kKey = 46;          // a letter key is this square
constexpr double kGap = 6;
constexpr double kPitch = kKey + kGap;
constexpr double kRows = 3;
constexpr double kKeyboardTop = 308;
constexpr double kKeyboardWidth = 13.5 * kPitch - kGap;
constexpr double kKeyboardLeft = kCentreX - kKeyboardWidth / 2;

// The field, with its prompt one line above it.
constexpr double kFieldTop = 496;
constexpr double kFieldHeight = 40;
constexpr double kFieldWidth = 460;
constexpr double kFieldLeft = kCentreX - kFieldWidth / 2;
constexpr double kFieldPad = 10;     // text starts this far in from the field's left edge

}  // namespace lq::typed_layout
