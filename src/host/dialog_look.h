// The game's own dialog, drawn over whatever the canvas already holds: a dimmed room, the
// panel with the text, and "Да" / "Нет" (a question) or "OK" (a message).
#pragma once
#include <cmath>
#include <string>

#include "runtime/canvas.h"
#include "runtime/input.h"

namespace lq {

struct DialogLook {
  static constexpr double kButtonsY = kRoomHeight / 2.0 + 86;
  static constexpr double kYesX = kRoomWidth / 2.0 - 130, kNoX = kRoomWidth / 2.0 + 130;
  static constexpr double kOkX = kRoomWidth / 2.0;
  // A button answers over its whole picture (s_dialog_btn, 220 x 72: a finger high on a phone).
  static constexpr double kButtonHalfWidth = 110, kButtonHalfHeight = 36;
  static bool on_button(Point p, double bx) {
    return std::abs(p.x - bx) < kButtonHalfWidth && std::abs(p.y - kButtonsY) < kButtonHalfHeight;
  }
  static void draw(Canvas& canvas, const std::string& text, bool question);
};

}  // namespace lq
