// The settings screen, from the menu: how loud the sounds are, full screen, the timer back
// on for a player who bought it away, all progress reset, and who made what the game uses.
// And the keeper of the settings file, for the whole run.
#pragma once
#include "common/ui.h"

namespace lq {

class Registry;

// Loads settings.ini at the start and keeps it in step: the volume as it is set, full
// screen as the window has it (F11 and Alt+Enter switch it anywhere).
struct SettingsKeeper : Element {
  void on_create(World& world) override;
  void on_key(World& world, int key) override;
  void on_step(World& world) override;
};

// A button of the settings screen: the ring starts on the first, not on the way back.
struct SettingsButton : PlateButton {
  SettingsButton() { focus_rank = 1; }
};

// The rows' names and values, and the credits.
struct SettingsPage : Element {
  void on_draw(World& world, Canvas& canvas) override;
};

// What a reset takes: every coin, purchase, hint, achievement and opened level.
void reset_progress(World& world);
extern const char* const kResetQuestion;

void register_settings_kinds(Registry& registry);
void register_settings_screens(Registry& registry);

}  // namespace lq
