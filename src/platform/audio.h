// The game's sounds: short WAV files mixed on SDL's own audio device, a few at once. SDL
// alone does it; no mixing library (and none of the codecs it would bring) is loaded.
#pragma once
#include <SDL.h>

#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform.h"

namespace lq {

class MixerAudio : public Audio {
 public:
  // Sounds mixed at once; the sound files are made quiet enough that this many together
  // never clip (tools/sound/make_sounds.py).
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
  // How loud, 0 to 100: the level every channel is mixed at.
  void set_volume(int percent) override;
  bool opened() const { return device_ != 0; }
  int loaded() const { return int(sounds_.size()); }
  // The device's format, rate and channels (zeros while it is not open).
  const SDL_AudioSpec& device_format() const { return device_format_; }

 private:
  struct Channel {
    const std::vector<Uint8>* sound = nullptr;
    size_t at = 0;
    unsigned long long started = 0;
  };
  static void mix(void* self, Uint8* stream, int len);

  std::string sound_dir_;
  bool tried_ = false;
  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec device_format_{};
  std::map<std::string, std::vector<Uint8>, std::less<>> sounds_;  // in the device's format
  Channel channels_[kChannels];
  unsigned long long plays_ = 0;
  std::atomic<int> volume_{SDL_MIX_MAXVOLUME};  // read on SDL's audio thread
};

}  // namespace lq
