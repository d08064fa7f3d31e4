/*
 * Composes the text that tells where a question comes from, and draws it on a paper card. Two
 * functions build the text from bank entries, leaving out absent parts, with "#" for a line break.
 * The drawing breaks its card's text to the width first, then sizes the paper from the result.
 */
#include "common/source_line.h"

#include <algorithm>

#include "common/style.h"
#include "content/poem_bank.h"
#include "content/portrait_bank.h"
#include "runtime/world.h"

namespace lq {

namespace {

constexpr Color kPaperLight{0xfb, 0xf5, 0xe8};
constexpr Color kPaperShade{0xe8, 0xd9, 0xb5};
constexpr double kPadX = 16, kPadY = 5;
constexpr const char* kHeadingFont = "f_card";

// A std::string must not be built from a null pointer, so optional bank fields pass through here.
std::string text_or_empty(const char* s) { return s ? s : ""; }

}  // namespace

std::string poem_source(const PoemItem& item) {
  std::string title = text_or_empty(item.title), first = text_or_empty(item.first_line);
  std::string year = text_or_empty(item.year), poet = text_or_empty(item.poet);
  // The brackets hold the first line, the year or both. With title T, first line F, year 1830 and
  // poet P the result is «T» («F», 1830) — P; without F it is «T» (1830) — P.
  std::string inside = first.empty() ? year : "«" + first + "»" + (year.empty() ? "" : ", " + year);
  std::string s = title.empty() ? "" : "«" + title + "»";
  if (!inside.empty()) s += (s.empty() ? "(" : " (") + inside + ")";
  if (!poet.empty()) s += (s.empty() ? "" : " — ") + poet;
  return s;
}

std::string portrait_source(const PortraitKind& writer) {
  std::string name = text_or_empty(writer.full_name);
  if (name.empty()) name = text_or_empty(writer.name);
  std::string years = text_or_empty(writer.years), known = text_or_empty(writer.known_for);
  if (!years.empty()) name += (name.empty() ? "(" : " (") + years + ")";
  if (known.empty()) return name;
  // The "#" puts what the writer is known for on a line of its own, and is left out when either
  // side is empty.
  return name.empty() ? known : name + "#" + known;
}

// Each "#" piece is measured by itself, so breaks already in the text stay and only pieces wider
// than the width are broken further.
std::string fit_source(TextMetrics& metrics, const std::string& text, double width) {
  std::string out;
  size_t start = 0;
  while (true) {
    size_t end = text.find('#', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (start > 0) out += "#";
    if (metrics.text_width(kSourceFont, line) <= width) {
      out += line;
    } else {
      static const std::string kDash = " — ";
      // The last dash is the one taken, as a title may hold dashes of its own before the poet. The
      // dash stays at the end of the upper line; if either half is empty or still too wide,
      // ordinary wrapping takes over.
      size_t dash = line.rfind(kDash);
      std::string head = dash == std::string::npos ? "" : line.substr(0, dash) + " —";
      std::string tail = dash == std::string::npos ? "" : line.substr(dash + kDash.size());
      if (!head.empty() && !tail.empty() && metrics.text_width(kSourceFont, head) <= width &&
          metrics.text_width(kSourceFont, tail) <= width)
        out += head + "#" + tail;
      else
        out += wrap_text(metrics, kSourceFont, line, width);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

Rect draw_source_card(World& world, Canvas& canvas, const SourceCard& card, const CardPlace& place,
                      double alpha) {
  const double cx = place.x, width = place.width;
  if (card.text.empty() && card.heading.empty()) return {};
  TextMetrics& m = world.metrics();
  // The heading and the name share one line, a blank between them.
  const std::string name = card.name.empty() ? "" : " " + card.name;
  const double heading_w = card.heading.empty() ? 0 : m.text_width(kHeadingFont, card.heading);
  // The name counts only beside a heading; without one it is neither measured nor drawn.
  const double head_w = heading_w + (card.heading.empty() ? 0 : m.text_width(kHeadingFont, name));
  const double head_h = card.heading.empty() ? 0 : m.line_height(kHeadingFont);
  const std::string shown = fit_source(m, card.text, width);
  int lines = 0;
  if (!shown.empty()) {
    lines = 1;
    for (char c : shown)
      if (c == '#') ++lines;
  }
  const double lh = m.line_height(kSourceFont);
  const double w = std::max(head_w, shown.empty() ? 0 : canvas.text_width(kSourceFont, shown)) + 2 * kPadX;
  const double h = head_h + lines * lh + 2 * kPadY;
  // The card stands on place.bottom and grows upwards until place.top_min, then downwards. With
  // bottom 300 and top_min 250, a height of 40 puts the top at 260; a height of 70 keeps it at 250
  // and the foot reaches 320.
  const double l = cx - w / 2, t = std::max(place.bottom - h, place.top_min);
  // A slip of paper lit from the upper left: its shadow down-right, lighter at the top
  // and shaded at the foot, a rule just inside the edge with the corners cut.
  canvas.rect(l + 2, t + 3, w, h, colors::kInk, 0.22 * alpha);
  // The sheet goes from paper light to paper in steps too small to see.
  constexpr int kSteps = 8;
  for (int k = 0; k < kSteps; ++k) {
    // The bytes widen to int, so a falling channel works too: from 251 to 216, step 2 gives 251 -
    // 35 * 2 / 7 = 241.
    auto mix = [k](uint8_t a, uint8_t b) { return uint8_t(a + (b - a) * k / (kSteps - 1)); };
    Color c{mix(kPaperLight.r, colors::kPaper.r), mix(kPaperLight.g, colors::kPaper.g),
            mix(kPaperLight.b, colors::kPaper.b)};
    canvas.rect(l, t + h * k / kSteps, w, h / kSteps + 0.5, c, alpha);
  }
  canvas.rect(l, t + h - 3, w, 3, kPaperShade, alpha);
  const double i = 4, c = 3;
  canvas.line(l + i + c, t + i, l + w - i - c, t + i, 1, colors::kSepia);
  canvas.line(l + i + c, t + h - i, l + w - i - c, t + h - i, 1, colors::kSepia);
  canvas.line(l + i, t + i + c, l + i, t + h - i - c, 1, colors::kSepia);
  canvas.line(l + w - i, t + i + c, l + w - i, t + h - i - c, 1, colors::kSepia);
  double y = t + kPadY;
  if (!card.heading.empty()) {
    // Two colours need two calls, so both are left-aligned from a start that centres the pair.
    const double left = cx - head_w / 2;
    canvas.text(kHeadingFont, left, y, card.heading, Align::Left, colors::kRed, alpha);
    if (!name.empty()) canvas.text(kHeadingFont, left + heading_w, y, name, Align::Left, colors::kInk, alpha);
    y += head_h;
  }
  if (!shown.empty()) canvas.text(kSourceFont, cx, y, shown, Align::Center, colors::kInk, alpha);
  return {l, t, l + w, t + h};
}

}  // namespace lq
