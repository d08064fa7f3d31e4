// The settings file settings.ini: the player's settings, one key each, written the way
// every file of the game is (a temporary file renamed over the old one).
#pragma once

namespace lq {

class World;

// Reads the file over the defaults; a value out of its range reads as its default.
void load_settings_file(World& world);
bool save_settings_file(World& world);

}  // namespace lq
