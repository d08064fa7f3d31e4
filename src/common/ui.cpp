#include "common/ui.h"

#include "common/global_state.h"
#include "runtime/world.h"

namespace lq {

void draw_centred_label(World& world, Canvas& canvas, const Element& e, const std::string& text,
                        const std::string& font, Color color, double dy) {
  if (text.empty()) return;
  int lines = 1;
  for (char c : text)
    if (c == '#') ++lines;
  double h = world.metrics().line_height(font) * lines;
  double cx = e.x, cy = e.y;
  if (const PictureInfo* info = world.pictures().find(e.picture)) {
    cx = e.x - info->origin_x * e.scale_x + info->width * e.scale_x / 2;
    cy = e.y - info->origin_y * e.scale_y + info->height * e.scale_y / 2;
  }
  canvas.text(font, cx, cy - h / 2 + dy, text, Align::Center, color, e.alpha);
}

void LabelledButton::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  draw_centred_label(world, canvas, *this, label, font, color, label_dy);
}

void LabelledButton::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("label", &LabelledButton::label));
}

void PlateButton::on_step(World& world) {
  if (label_now) label = label_now(world);
}

void PlateButton::on_click(World& world) {
  world.play_sound("tap");
  if (act) act(world);
  if (label_now) label = label_now(world);
}

bool PlateButton::area(const PictureCatalog&, Rect& out) const {
  out = {x - width / 2, y - height / 2, x + width / 2, y + height / 2};
  return true;
}

// Dark leather with a gilt rule, lit from the upper left, like the keys of the letter board.
void PlateButton::on_draw(World& world, Canvas& canvas) {
  constexpr Color kLeather{0x4a, 0x35, 0x24};
  const double l = x - width / 2, t = y - height / 2;
  canvas.rect(l + 2, t + 3, width, height, colors::kInk, 0.30 * alpha);
  canvas.rect(l + 2, t, width - 4, height, kLeather, alpha);
  canvas.rect(l, t + 2, width, height - 4, kLeather, alpha);
  canvas.rect(l + 3, t + 3, width - 6, height / 2 - 3, colors::kGold, 0.10 * alpha);
  const double i = 5;
  canvas.line(l + i, t + i, l + width - i, t + i, 1, colors::kGold);
  canvas.line(l + i, t + height - i, l + width - i, t + height - i, 1, colors::kGold);
  canvas.line(l + i, t + i, l + i, t + height - i, 1, colors::kGold);
  canvas.line(l + width - i, t + i, l + width - i, t + height - i, 1, colors::kGold);
  const double h = world.metrics().line_height("f_shop");
  canvas.text("f_shop", x, y - h / 2 - 1, label, Align::Center, colors::kPaper, alpha);
}

void PlateButton::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("label", &PlateButton::label));
}

void TextElement::on_draw(World&, Canvas& canvas) {
  canvas.text(font, x, y, text, centred ? Align::Center : Align::Left, color, alpha);
}

void TextElement::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("text", &TextElement::text));
}

void MoneyDisplay::on_draw(World& world, Canvas& canvas) {
  std::string text = std::to_string(global(world).money);
  double h = world.metrics().line_height("f_shop");
  if (!coin) {
    canvas.text("f_shop", x + 28, y - h / 2, text, Align::Left, colors::kInk, alpha);
    return;
  }
  // The coin at the plate's left end, the figures centred in the rest of it.
  constexpr double kHalfWidth = 92, kCoinInset = 28, kFiguresFrom = 52;
  draw_self(canvas);
  canvas.picture("s_coin", 0, x - kHalfWidth + kCoinInset, y, 1, 1, alpha);
  double from = x - kHalfWidth + kFiguresFrom, to = x + kHalfWidth - 8;
  canvas.text("f_shop", (from + to) / 2, y - h / 2, text, Align::Center, colors::kInk, alpha);
}

void BackButton::on_click(World& world) {
  world.play_sound("tap");
  if (!to.empty()) world.goto_screen(to);
}

void BackButton::own_fields(ElementFields& f) const { f.push_back(field<Element>("to", &BackButton::to)); }

namespace layout {

void background(World& w, const char* picture) {
  Element* bg = w.create<Element>(kRoomWidth / 2.0, kRoomHeight / 2.0);
  bg->picture = picture;
  bg->layer = -100;
}

TextElement* text(World& w, const char* kind, double x, double y, const std::string& s, const char* font,
                  Color color) {
  auto* t = w.create<TextElement>(kind, x, y);
  t->text = s;
  t->font = font;
  t->color = color;
  return t;
}

void title(World& w, const std::string& s) {
  text(w, "o_title", kTitleX, kTitleY, s, "f_dost", colors::kInk)->centred = 0;
}

void back(World& w, const char* to) {
  auto* b = w.create<BackButton>(kBackX, kBackY);
  b->to = to;
}

void money(World& w, double x, double y) { w.create<MoneyDisplay>(x, y); }

}  // namespace layout

}  // namespace lq
