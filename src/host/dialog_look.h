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
  static bool on_button(Point p, double bx) { return std::abs(p.x - bx) < 100 && std::abs(p.y - kButtonsY) < 32; }
  static void draw(Canvas& canvas, const std::string& text, bool question);
};

}  // namespace lq
