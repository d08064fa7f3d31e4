#include "host/dialog_look.h"

#include "common/style.h"

namespace lq {

void DialogLook::draw(Canvas& c, const std::string& text, bool question) {
  const double cx = kRoomWidth / 2.0, cy = kRoomHeight / 2.0;
  std::string wrapped = wrap_text(c.metrics(), "font0", text, 600);
  c.rect(0, 0, kRoomWidth, kRoomHeight, colors::kInk, 0.45);
  c.picture("s_dialog", 0, cx, cy, 1, 1, 1);
  int lines = 1;
  for (char ch : wrapped)
    if (ch == '#') ++lines;
  double lh = c.metrics().line_height("font0");
  c.text("font0", cx, cy - 44 - lines * lh / 2, wrapped, Align::Center, colors::kInk, 1);
  double bh = c.metrics().line_height("f_dost");
  double first = question ? kYesX : kOkX;
  c.picture("s_dialog_btn", 0, first, kButtonsY, 1, 1, 1);
  c.text("f_dost", first, kButtonsY - bh / 2, question ? "Да" : "OK", Align::Center, colors::kPaper, 1);
  if (question) {
    c.picture("s_dialog_btn", 0, kNoX, kButtonsY, 1, 1, 1);
    c.text("f_dost", kNoX, kButtonsY - bh / 2, "Нет", Align::Center, colors::kPaper, 1);
  }
}

}  // namespace lq
