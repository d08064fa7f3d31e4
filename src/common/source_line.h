// Where the words come from: the line that names a question's source under its verdict, on
// the time-out note and on the reveal note, and the paper slip it is written on.
#pragma once
#include <string>

#include "runtime/element.h"

namespace lq {

class Canvas;
class TextMetrics;
class World;
struct PoemItem;
struct PortraitKind;

// «Парус» (1832) — Михаил Юрьевич Лермонтов; a title that does not name the poem by itself
// takes its first line beside the year: «К ***» («Я помню чудное мгновенье…», 1825) — …
// Missing parts are left out with their marks.
std::string poem_source(const PoemItem& item);

// Антон Павлович Чехов (1860–1904), then on a line of its own what the writer is read for.
// Without a full name the buttons' short name stands in.
std::string portrait_source(const PortraitKind& writer);

// The font every source line is written in: a caption, not the verse itself.
inline constexpr const char* kSourceFont = "f_pod2";

// `text` broken into lines ("#") no wider than `width`: a line too long breaks after its
// " — " when both halves then fit (the title on one line, the poet on the next), otherwise
// at blanks. Breaks already in the text are kept.
std::string fit_source(TextMetrics& metrics, const std::string& text, double width);

// Where a slip stands: centred on x with its bottom edge at `bottom`, its text fitted to
// `width`. It grows upwards with its lines, but its top goes no higher than `top_min`
// (what is above, the verse, stays in view): a slip taller than that room grows downwards
// from there instead.
struct CardPlace {
  double x = 512, bottom = 340, width = 880, top_min = 0;
};

// The slip: a paper card with a sepia rule, the text centred on it in ink. A heading, when
// given, goes first in red, and a name after it in ink, both in the bold serif. Returns
// the card's rectangle; nothing is drawn (and the rectangle is empty) when there is
// nothing to write.
struct SourceCard {
  std::string text;
  std::string heading, name;
};
Rect draw_source_card(World& world, Canvas& canvas, const SourceCard& card, const CardPlace& place,
                      double alpha);

}  // namespace lq
