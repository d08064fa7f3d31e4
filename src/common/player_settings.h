// The player's own settings, kept in settings.ini: how loud the sounds are, whether the game
// fills the screen, and whether the keys have been shown once.
#pragma once
#include "runtime/fields.h"
#include "runtime/world.h"

namespace lq {

struct PlayerSettings {
  int volume = 100;    // the sound effects, 0 to 100 in steps of 10
  int fullscreen = 0;  // the window over the whole display
  int keys_shown = 0;  // the line that shows the level's keys came once

  static const FieldList<PlayerSettings>& fields();
};

inline PlayerSettings& player_settings(World& world) { return world.context<PlayerSettings>(); }

}  // namespace lq
