// The game's sounds: their names, the one way they reach the machine, and the speaker on
// the menu that turns them on and off.
#pragma once
#include <array>
#include <string_view>

#include "runtime/element.h"
#include "runtime/platform.h"

namespace lq {

class Registry;
struct GlobalState;
struct PlayerSettings;

// Every sound the game asks for; the assets hold sounds/NAME.wav for each.
constexpr std::array<std::string_view, 8> kGameSounds = {"tap",     "tick",     "right",    "wrong",
                                                         "timeout", "complete", "gameover", "award"};
bool is_game_sound(std::string_view name);

// What the world plays through: the machine's sound while the switch is on (global.sound),
// nothing while it is off; as loud as the settings say.
class SwitchedAudio : public Audio {
 public:
  SwitchedAudio(Audio* out, const GlobalState& state, const PlayerSettings& player)
      : out_(out), state_(state), player_(player) {}
  void play(std::string_view name) override;

 private:
  Audio* out_;
  const GlobalState& state_;
  const PlayerSettings& player_;
  int volume_ = -1;  // as last handed to the machine
};

// The speaker on the menu: a tap turns the sound on or off, and the profile keeps it at once.
// Its picture follows the state, whoever changed it.
struct SpeakerButton : Element {
  SpeakerButton() { focusable = true; }
  void on_create(World& world) override;
  void on_step(World& world) override;
  void on_click(World& world) override;
};

void register_sound_kinds(Registry& registry);

}  // namespace lq
