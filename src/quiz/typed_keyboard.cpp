#include "quiz/typed_keyboard.h"

#include <array>

#include "common/style.h"
#include "quiz/typed_controller.h"
#include "quiz/typed_layout.h"
#include "quiz/typed_replay.h"
#include "runtime/registry.h"
#include "runtime/text.h"
#include "runtime/world.h"

namespace lq {

using namespace typed_layout;

namespace {

constexpr LetterKeyName kLetterKeys[] = {
    {"o_a", "а"},   {"o_b", "б"},    {"o_v", "в"},  {"o_g", "г"},  {"o_d", "д"},  {"o_e", "е"},
    {"o_j", "ж"},   {"o_z", "з"},    {"o_i", "и"},  {"o_i2", "й"}, {"o_k", "к"},  {"o_l", "л"},
    {"o_m", "м"},   {"o_n", "н"},    {"o_o", "о"},  {"o_p", "п"},  {"o_r", "р"},  {"o_s", "с"},
    {"o_t", "т"},   {"o_y", "у"},    {"o_f", "ф"},  {"o_x", "х"},  {"o_ch", "ц"}, {"o_chh", "ч"},
    {"o_iii", "ш"}, {"o_iii2", "щ"}, {"o_tv", "ъ"}, {"o_ee", "ы"}, {"o_mg", "ь"}, {"o_ei", "э"},
    {"o_yu", "ю"},  {"o_ya", "я"},
};

// The three rows of each page: 12, 11 and 9 letters. The second row starts half a key in,
// the third two and a half, after the page key.
struct Row {
  double first_col;
  const char* letters;
};
using Page = std::array<Row, 3>;
constexpr Page kTypewriter = {{{0, "йцукенгшщзхъ"}, {0.5, "фывапролджэ"}, {2.5, "ячсмитьбю"}}};
constexpr Page kAlphabet = {{{0, "абвгдежзийкл"}, {0.5, "мнопрстуфхц"}, {2.5, "чшщъыьэюя"}}};

// Right of the rows: delete at the end of the top row, done over the two rows below it,
// the page key at the start of the bottom row.
constexpr double kDeleteCol = 12, kDeleteCols = 1.5;
constexpr double kDoneCol = 11.5, kDoneCols = 2;
constexpr double kPageCol = 0.5, kPageCols = 2;

constexpr Color kLeather{0x4a, 0x35, 0x24};
constexpr Color kLeatherLit{0x6b, 0x4f, 0x32};

void centre_on(KeyCap& key, const Rect& r) {
  key.x = r.centre_x();
  key.y = r.centre_y();
  key.width = r.right - r.left;
  key.height = r.bottom - r.top;
}

}  // namespace

std::span<const LetterKeyName> letter_keys() { return kLetterKeys; }

Rect key_rect(double col, int row, double cols, int rows) {
  Rect r;
  r.left = kKeyboardLeft + col * kPitch;
  r.top = kKeyboardTop + row * kPitch;
  r.right = r.left + cols * kPitch - kGap;
  r.bottom = r.top + rows * kPitch - kGap;
  return r;
}

Rect letter_rect(std::string_view letter, int page) {
  const Page& rows = page == 2 ? kAlphabet : kTypewriter;
  for (int row = 0; row < 3; ++row) {
    std::u32string letters = chars_of(rows[row].letters);
    std::u32string wanted = chars_of(letter);
    if (wanted.size() != 1) break;
    if (size_t col = letters.find(wanted[0]); col != std::u32string::npos)
      return key_rect(rows[row].first_col + double(col), row);
  }
  return Rect{};
}

// ---- the word ------------------------------------------------------------------------

// The word starts again from nothing while the wrong-answer overlay shows.
void SpelledWord::on_step(World& world) {
  symbol = char_count(word);
  if (world.exists<WrongAnswerOverlay>()) word.clear();
}

// Large, on a ruled line; a word too long for the line shows its end, where the player
// is spelling.
void SpelledWord::on_draw(World& world, Canvas& canvas) {
  constexpr const char* kFont = "f_pod";
  TextMetrics& m = world.metrics();
  double h = m.line_height(kFont);
  double rule_y = y + h / 2 + 2;
  canvas.line(x - kWordWidth / 2 - 20, rule_y, x + kWordWidth / 2 + 20, rule_y, 1.2, colors::kSepia);
  if (word.empty()) return;
  std::u32string chars = chars_of(word);
  std::string shown = word;
  size_t cut = 0;
  while (cut < chars.size() && m.text_width(kFont, shown) > kWordWidth) {
    ++cut;
    shown = "…" + utf8_of(std::u32string_view(chars).substr(cut));
  }
  canvas.text(kFont, x, y - h / 2, shown, Align::Center, colors::kInk, alpha);
}

void SpelledWord::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("word", &SpelledWord::word));
  f.push_back(field<Element>("symbol", &SpelledWord::symbol));
  f.push_back(field<Element>("keyboard", &SpelledWord::keyboard));
}

// ---- keys ----------------------------------------------------------------------------

bool KeyCap::area(const PictureCatalog&, Rect& out) const {
  out = {x - width / 2, y - height / 2, x + width / 2, y + height / 2};
  return width > 0 && height > 0;
}

// Every key follows the page the word's keyboard is on.
void KeyCap::on_step(World& world) {
  if (lit > 0) --lit;
  auto* w = world.find<SpelledWord>("o_word");
  place(w ? w->keyboard : 1);
}

// A leather plate with a gilt rule, lit from the upper left; lighter for a moment when
// pressed.
void KeyCap::draw_cap(Canvas& canvas) const {
  double l = x - width / 2, t = y - height / 2;
  canvas.rect(l + 2, t + 3, width, height, colors::kInk, 0.30 * alpha);
  Color body = lit > 0 ? kLeatherLit : kLeather;
  canvas.rect(l + 2, t, width - 4, height, body, alpha);
  canvas.rect(l, t + 2, width, height - 4, body, alpha);
  canvas.rect(l + 3, t + 3, width - 6, height / 2 - 3, colors::kGold, 0.10 * alpha);
  double i = 4;
  Color rule = colors::kGold;
  canvas.line(l + i, t + i, l + width - i, t + i, 1, rule);
  canvas.line(l + i, t + height - i, l + width - i, t + height - i, 1, rule);
  canvas.line(l + i, t + i, l + i, t + height - i, 1, rule);
  canvas.line(l + width - i, t + i, l + width - i, t + height - i, 1, rule);
}

void KeyCap::draw_label(World& world, Canvas& canvas, const std::string& text, const char* font) const {
  double h = world.metrics().line_height(font);
  canvas.text(font, x, y - h / 2 - 1, text, Align::Center, colors::kPaper, alpha);
}

void LetterKey::place(int page) { centre_on(*this, letter_rect(letter, page)); }

void LetterKey::on_click(World& world) {
  if (world.exists<WrongAnswerOverlay>()) return;
  auto* w = world.find<SpelledWord>("o_word");
  if (!w) return;
  w->word += letter;
  press();
}

void LetterKey::on_draw(World& world, Canvas& canvas) {
  draw_cap(canvas);
  draw_label(world, canvas, letter, "f_dost");
}

void DeleteKey::place(int) { centre_on(*this, key_rect(kDeleteCol, 0, kDeleteCols)); }

// The last letter goes, also when letters came in the same frame before this press.
void DeleteKey::on_click(World& world) {
  if (auto* w = world.find<SpelledWord>("o_word")) erase_last_char(w->word);
  press();
}

// A backspace mark: an arrow-shaped tag pointing left with a cross in it.
void DeleteKey::on_draw(World&, Canvas& canvas) {
  draw_cap(canvas);
  double cx = x + 3, cy = y, half = 10, body = 13, tip = 10;
  Color c = colors::kPaper;
  double l = cx - body - tip + 6, r = cx + body;
  canvas.line(l, cy, l + tip, cy - half, 2, c);
  canvas.line(l, cy, l + tip, cy + half, 2, c);
  canvas.line(l + tip, cy - half, r, cy - half, 2, c);
  canvas.line(l + tip, cy + half, r, cy + half, 2, c);
  canvas.line(r, cy - half - 1, r, cy + half + 1, 2, c);
  double m = (l + tip + r) / 2;
  canvas.line(m - 5, cy - 5, m + 5, cy + 5, 2, c);
  canvas.line(m - 5, cy + 5, m + 5, cy - 5, 2, c);
}

void DoneKey::place(int) { centre_on(*this, key_rect(kDoneCol, 1, kDoneCols, 2)); }

void DoneKey::on_click(World& world) {
  press();
  TypedController* sys = typed_controller(world);
  auto* w = world.find<SpelledWord>("o_word");
  if (!sys || !w || typed_answer_closed(world)) return;
  if (!is_accepted_answer(*sys, w->word)) {
    sys->judged(world, false);
    world.create<WrongAnswerOverlay>();
    return;
  }
  // The verdict takes the word's place, small, so that the keys stay in view: the player
  // may spell on while it shows (the controller says where it stands).
  world.create<RightVerdict>();
  world.create<WordNextButton>();
  credit_right_answer(world, *sys);
  w->word.clear();
}

void DoneKey::on_draw(World& world, Canvas& canvas) {
  draw_cap(canvas);
  draw_label(world, canvas, "Готово", "f_shop");
}

void PageKey::place(int) { centre_on(*this, key_rect(kPageCol, 2, kPageCols)); }

void PageKey::on_click(World& world) {
  auto* w = world.find<SpelledWord>("o_word");
  if (!w) return;
  if (w->keyboard == 2)
    w->keyboard = 1;
  else if (w->keyboard == 1)
    w->keyboard = 2;
  press();
}

// The key names the page it turns to.
void PageKey::on_draw(World& world, Canvas& canvas) {
  draw_cap(canvas);
  auto* w = world.find<SpelledWord>("o_word");
  draw_label(world, canvas, w && w->keyboard == 2 ? "ЙЦУ" : "АБВ", "f_shop");
}

void register_keyboard_kinds(Registry& registry) {
  registry.define<SpelledWord>("o_word", "the word spelled on the letter keys");
  for (const auto& key : kLetterKeys)
    registry.define_kind(key.kind, std::string("letter key «") + key.letter + "»", [letter = key.letter] {
      auto k = std::make_unique<LetterKey>();
      k->letter = letter;
      return k;
    });
  registry.define<DeleteKey>("o_deleted", "letter keys: takes the last letter off the word");
  registry.define<DoneKey>("o_gotovo", "letter keys: submits the word");
  registry.define<PageKey>("o_klava_levo", "letter keys: turns the page (typewriter rows or alphabet)");
}

}  // namespace lq
