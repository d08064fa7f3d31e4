#include "quiz/typed_field.h"

#include <algorithm>

#include "common/style.h"
#include "quiz/typed_controller.h"
#include "quiz/typed_layout.h"
#include "quiz/typed_replay.h"
#include "runtime/text.h"
#include "runtime/world.h"

namespace lq {

using namespace typed_layout;

namespace {

constexpr const char* kFont = "font0";
constexpr Color kPaperLight{0xfb, 0xf5, 0xe8};
constexpr Color kPaperShade{0xe8, 0xd9, 0xb5};

int clamp_caret(int caret, size_t length) { return std::clamp(caret, 0, int(length)); }

// What the field shows: a typed "#" would break the line, so it shows as "¹".
std::u32string shown_chars(const std::string& text) {
  std::u32string s = chars_of(text);
  std::replace(s.begin(), s.end(), U'#', U'¹');
  return s;
}

bool is_control(char32_t c) { return c < 0x20 || c == 0x7f; }

}  // namespace

// On a phone nothing raises the system keyboard for the field: the game's own keys are
// there. On the desktop the field takes the physical keyboard's text while it stands.
void TextField::on_create(World& world) {
  width = kFieldWidth;
  height = kFieldHeight;
  layer = 5;
  wants_text = !world.display().is_android();
}

void TextField::on_step(World& world) {
  yes = world.exists<WrongAnswerOverlay>() ? 0 : 1;
  // Blocked: the buffer keeps collecting, and is applied on the first free frame.
  if (yes == 0) return;
  move_caret_by_held_arrows(world);
  std::u32string chars = chars_of(text);
  caret = clamp_caret(caret, chars.size());
  if (world.key_pressed(keys::kHome)) caret = 0;
  if (world.key_pressed(keys::kEnd)) caret = int(chars.size());
  if (world.key_pressed(keys::kDelete) && caret < int(chars.size())) {
    chars.erase(size_t(caret), 1);
    text = utf8_of(chars);
  }
  take_typed_text(world);
  world.typed_text = filltext;
  caret = clamp_caret(caret, chars_of(text).size());
}

// Both arrows, or none: the caret stays, and the next press moves it at once.
void TextField::move_caret_by_held_arrows(World& world) {
  caret_move = std::max(0, caret_move - 1);
  bool left = world.key_held(keys::kLeft), right = world.key_held(keys::kRight);
  if (left == right) {
    caret_move = 0;
    return;
  }
  if (caret_move != 0) return;
  int length = char_count(text);
  caret = clamp_caret(caret, size_t(length));
  if (left && caret > 0) --caret;
  if (right && caret < length) ++caret;
  caret_move = caret_move_rate;
}

// The fill characters missing from the front of the buffer are the Backspaces; what
// follows the fill is what was typed, less what Backspace took back inside the buffer.
void TextField::take_typed_text(World& world) {
  const std::string& buffer = world.typed_text;
  if (buffer.empty() || buffer == filltext) return;
  std::u32string b = chars_of(buffer), fill = chars_of(filltext), fc = chars_of(fillchar);
  const char32_t f = fc.empty() ? U'`' : fc[0];
  size_t lead = 0;
  while (lead < b.size() && b[lead] == f) ++lead;
  std::u32string chars = chars_of(text);
  caret = clamp_caret(caret, chars.size());
  int erased = int(fill.size()) - int(lead);
  if (erased > 0 && caret > 0) {
    int k = std::min(erased, caret);
    chars.erase(size_t(caret - k), size_t(k));
    caret -= k;
  }
  std::u32string typed = b.substr(lead);
  typed.erase(std::remove_if(typed.begin(), typed.end(), is_control), typed.end());
  chars.insert(size_t(caret), typed);
  caret += int(typed.size());
  text = utf8_of(chars);
}

void TextField::on_draw(World& world, Canvas& canvas) {
  TextMetrics& m = world.metrics();
  // A slot cut into the page: light inside, a sepia rule, the shade of its upper edge.
  canvas.rect(x, y, width, height, kPaperLight, alpha);
  canvas.rect(x, y, width, 3, kPaperShade, alpha);
  canvas.line(x, y, x + width, y, 1.2, colors::kSepia);
  canvas.line(x, y + height, x + width, y + height, 1.2, colors::kSepia);
  canvas.line(x, y, x, y + height, 1.2, colors::kSepia);
  canvas.line(x + width, y, x + width, y + height, 1.2, colors::kSepia);

  // The text is kept whole but shown clipped to the box, scrolled to keep the caret in view.
  const std::u32string shown = shown_chars(text);
  const int n = int(shown.size());
  caret = clamp_caret(caret, shown.size());
  const double inner = width - 2 * kFieldPad;
  auto span_width = [&](int from, int to) {
    return m.text_width(kFont, utf8_of(std::u32string_view(shown).substr(size_t(from), size_t(to - from))));
  };
  shift = std::clamp(shift, 0, caret);
  while (shift < caret && span_width(shift, caret) > inner) ++shift;
  while (shift > 0 && span_width(shift - 1, n) <= inner) --shift;
  int end = caret;
  while (end < n && span_width(shift, end + 1) <= inner) ++end;

  double line_h = m.line_height(kFont);
  double text_x = x + kFieldPad, text_y = y + (height - line_h) / 2;
  // Each character at its measured place: text drawn large runs a little wider than it
  // measures, and drawn whole it would push under the caret and past the box.
  for (int i = shift; i < end; ++i)
    canvas.text(kFont, text_x + span_width(shift, i), text_y,
                utf8_of(std::u32string_view(shown).substr(size_t(i), 1)), Align::Left, colors::kInk, alpha);
  double caret_x = text_x + span_width(shift, caret);
  canvas.line(caret_x, text_y, caret_x, text_y + line_h, 1.6, colors::kInk);

  submit(world);
}

// Enter, in the drawing step. A right answer moves straight on (the controller shows the
// next question next frame) and leaves its note for a while; a wrong one brings the overlay
// and the text stays for mending. Enter is this field's key on a typed level: over the
// overlay it takes the overlay away, as a tap would, and over the right verdict of the
// letter keys it goes on, as the next button would.
void TextField::submit(World& world) {
  if (!world.key_pressed(keys::kEnter)) return;
  if (yes != 1) {
    world.remove_all<WrongAnswerOverlay>();
    return;
  }
  TypedController* sys = typed_controller(world);
  if (!sys) return;
  if (auto* next = world.find<WordNextButton>();
      next && (world.exists<RightVerdict>() || world.exists<WrongVerdict>())) {
    next->on_click(world);
    return;
  }
  if (typed_answer_closed(world)) return;
  if (!is_accepted_answer(*sys, text)) {
    sys->judged(world, false);
    world.create<WrongAnswerOverlay>();
    return;
  }
  if (auto* note = world.create<AnswerNote>()) note->question = sys->otvet + 1;
  credit_right_answer(world, *sys);
  sys->otvet += 1;
  world.play_sound("right");  // no verdict shows on this path: the sound is the verdict
  text.clear();
  caret = shift = 0;
}

void TextField::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("text", &TextField::text));
  f.push_back(field<Element>("caret", &TextField::caret));
  f.push_back(field<Element>("caret_move", &TextField::caret_move));
  f.push_back(field<Element>("caret_move_rate", &TextField::caret_move_rate));
  f.push_back(field<Element>("fillchar", &TextField::fillchar));
  f.push_back(field<Element>("filltext", &TextField::filltext));
  f.push_back(field<Element>("yes", &TextField::yes));
  f.push_back(field<Element>("shift", &TextField::shift));
}

// Line i stands i + 1 lines above the element, fainter the higher it stands.
void FieldPrompt::on_draw(World& world, Canvas& canvas) {
  double line_h = world.metrics().line_height(kFont), offset = 0;
  int lines = std::min(length, int(text.size()));
  for (int i = 0; i < lines; ++i) {
    offset += line_h;
    double a = 1.0 - double(i) / double(length);
    canvas.text(kFont, x, y - offset, text[size_t(i)], Align::Left, colors::kSepia, a * alpha);
  }
}

// The lines read and set by name as one text, "#" between them.
void FieldPrompt::own_fields(ElementFields& f) const {
  f.push_back({"text",
               [](const Element& e) {
                 std::string joined;
                 const auto& lines = static_cast<const FieldPrompt&>(e).text;
                 for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "#" : "") + lines[i];
                 return Value(joined);
               },
               [](Element& e, const Value& v) {
                 if (is_number(v)) return false;
                 auto& lines = static_cast<FieldPrompt&>(e).text;
                 lines.clear();
                 std::string s = std::get<std::string>(v);
                 size_t start = 0;
                 for (size_t hash; (hash = s.find('#', start)) != std::string::npos; start = hash + 1)
                   lines.push_back(s.substr(start, hash - start));
                 lines.push_back(s.substr(start));
                 return true;
               }});
  f.push_back(field<Element>("length", &FieldPrompt::length));
  f.push_back(field<Element>("maxlength", &FieldPrompt::maxlength));
}

}  // namespace lq
