#include "quiz/typed_replay.h"

#include <random>

#include "common/style.h"
#include "runtime/world.h"

namespace lq {

namespace {

// The three notes: a card, the words on it and where the red seal is pressed.
struct Note {
  const char* card;
  double card_scale;
  const char* title;
  const char* line;
};
constexpr Note kNotes[] = {
    {"s_paper", 1.0, "Неверно!", "Попробуйте ещё раз."},
    {"s_popup", 0.72, "Не то слово!", "Перечитайте вопрос."},
    {"s_dialog", 0.8, "Почти, но нет!", "Проверьте каждую букву."},
};
constexpr double kCentreX = kRoomWidth / 2.0, kCentreY = kRoomHeight / 2.0;

}  // namespace

// One note of three, held still, at the centre wherever it was created.
void WrongAnswerOverlay::on_create(World& world) {
  world.play_sound("wrong");
  std::uniform_int_distribution<int> pick(0, 2);
  frame = pick(world.random());
  x = kCentreX;
  y = kCentreY;
  layer = 48;  // over the verdicts and the reveal note, under the panels that end a level
  modal = Modal::Area;
}

bool WrongAnswerOverlay::area(const PictureCatalog&, Rect& out) const {
  out = {0, 0, double(kRoomWidth), double(kRoomHeight)};
  return true;
}

void WrongAnswerOverlay::on_click(World& world) { world.remove(this); }

bool WrongAnswerOverlay::on_escape(World& world) {
  world.remove(this);
  return true;
}

void WrongAnswerOverlay::on_draw(World& world, Canvas& canvas) {
  const Note& note = kNotes[frame >= 0 && frame < 3 ? frame : 0];
  canvas.rect(0, 0, kRoomWidth, kRoomHeight, colors::kInk, 0.22 * alpha);
  double card_x = x, card_y = y;
  if (const PictureInfo* info = world.pictures().find(note.card)) {
    // Pictures with an origin of their own are placed by it; the card is centred all the same.
    card_x = x - (info->width / 2 - info->origin_x) * note.card_scale;
    card_y = y - (info->height / 2 - info->origin_y) * note.card_scale;
  }
  canvas.picture(note.card, 0, card_x, card_y, note.card_scale, note.card_scale, alpha);
  canvas.picture("s_false", 0, x - 190, y - 4, 0.36, 0.36, alpha);
  TextMetrics& m = world.metrics();
  double text_x = x + 40;
  canvas.text("f_dost", text_x, y - 62, note.title, Align::Center, colors::kRed, alpha);
  canvas.text("font0", text_x, y - 62 + m.line_height("f_dost") + 4, note.line, Align::Center, colors::kInk,
              alpha);
  canvas.text("f_small", text_x, y + 38, "Нажмите, чтобы продолжить", Align::Center, colors::kSepia, alpha);
}

}  // namespace lq
