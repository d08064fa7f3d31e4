// The game's sounds through SDL_mixer.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <string_view>

#include "runtime/platform.h"

namespace lq {

class MixerAudio : public Audio {
 public:
  // Sounds the mixer plays at once; the sound files are made quiet enough that this many
  // together never clip (tools/sound/make_sounds.py).
  static constexpr int kChannels = 3;

  // Opens the audio device and loads every NAME.wav of `sound_dir`, at once or (open_now
  // false) at the first open(): the window opens it once its first frame is shown. With no
  // device (a server, CI, a headless run) it plays nothing and says nothing.
  explicit MixerAudio(const std::string& sound_dir, bool open_now = true);
  void open();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Starts the sound at once; when every channel is busy the oldest gives way.
  void play(std::string_view name) override;
  bool opened() const { return opened_; }
  int loaded() const { return int(chunks_.size()); }

 private:
  std::string sound_dir_;
  bool tried_ = false;
  bool subsystem_ = false;
  bool opened_ = false;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
};

}  // namespace lq
