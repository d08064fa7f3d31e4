/*
 * Plays the game's sounds through a switch and lets the speaker button flip it. Both read the
 * sound flag at the moment of use, so neither has to tell the other of a change.
 */
#include "game/sound_switch.h"

#include <algorithm>

#include "common/global_state.h"
#include "common/player_settings.h"
#include "runtime/registry.h"
#include "runtime/world.h"
#include "save/profile.h"

namespace lq {

bool is_game_sound(std::string_view name) {
  return std::find(kGameSounds.begin(), kGameSounds.end(), name) != kGameSounds.end();
}

void SwitchedAudio::play(std::string_view name) {
  if (!out_ || state_.sound == 0) return;
  // The last volume sent is kept, so the machine hears of changes only; it starts at -1, outside
  // the settings' 0 to 100, so the first sound sends it.
  if (player_.volume != volume_) out_->set_volume(volume_ = player_.volume);
  out_->play(name);
}

namespace {
const char* speaker_picture(const World& world) {
  return world.context<GlobalState>().sound != 0 ? "s_sound_on" : "s_sound_off";
}
}  // namespace

void SpeakerButton::on_create(World& world) {
  picture = speaker_picture(world);
  layer = 5;
}

void SpeakerButton::on_step(World& world) { picture = speaker_picture(world); }

void SpeakerButton::on_click(World& world) {
  GlobalState& g = global(world);
  g.sound = g.sound != 0 ? 0 : 1;
  picture = speaker_picture(world);
  world.play_sound("tap");  // heard only when the sound has just come on
  save_profile(world);
}

void register_sound_kinds(Registry& r) {
  r.define<SpeakerButton>("o_sound", "the speaker on the menu: sound on or off");
}

}  // namespace lq
