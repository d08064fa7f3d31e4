// The house adverts' full-screen card in the window: drawn over the frozen frame like the
// dialogs, until a click, a touch, Enter or Escape closes it. The game's frames (and so every
// countdown) are held meanwhile.
#pragma once

namespace lq {

class GameWindow;

void show_house_card(GameWindow& window, int number);

}  // namespace lq
