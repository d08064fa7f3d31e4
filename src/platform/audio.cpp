#include "platform/audio.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace lq {

namespace fs = std::filesystem;

namespace {

// With no sound card the audio back ends (ALSA above all) write pages of complaints to
// stderr while the device is being opened. A game without sound has nothing to say about
// it, so for that moment stderr goes nowhere.
class QuietStderr {
 public:
  QuietStderr() {
#if defined(__unix__) || defined(__APPLE__)
    std::fflush(stderr);
    saved_ = dup(2);
    int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, 2);
    if (null >= 0) close(null);
#endif
  }
  ~QuietStderr() {
#if defined(__unix__) || defined(__APPLE__)
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
#endif
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

MixerAudio::MixerAudio(const std::string& sound_dir, bool open_now) : sound_dir_(sound_dir) {
  if (open_now) open();
}

void MixerAudio::open() {
  if (tried_) return;
  tried_ = true;
  {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &MixerAudio::mix;
    want.userdata = this;
    // SDL converts to whatever the device takes: the sounds are mixed in this one format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &device_format_, 0);
    if (!device_) {
      device_format_ = {};
      return;
    }
  }
  std::error_code ec;
  for (fs::directory_iterator it(sound_dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() != ".wav") continue;
    // A file SDL cannot read is a sound that stays silent.
    SDL_AudioSpec file{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(p.string().c_str(), &file, &buf, &len)) continue;
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, file.format, file.channels, file.freq, device_format_.format,
                                  device_format_.channels, device_format_.freq);
    if (built >= 0) {
      std::vector<Uint8> data(size_t(len) * size_t(std::max(1, cvt.len_mult)));
      std::copy_n(buf, len, data.data());
      cvt.buf = data.data();
      cvt.len = int(len);
      if (built == 0 || SDL_ConvertAudio(&cvt) == 0) {
        data.resize(size_t(built == 0 ? int(len) : cvt.len_cvt));
        sounds_.emplace(p.stem().string(), std::move(data));
      }
    }
    SDL_FreeWAV(buf);
  }
  SDL_PauseAudioDevice(device_, 0);
}

MixerAudio::~MixerAudio() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On SDL's audio thread: every channel that plays adds its next samples, as a mixer does
// (summed, held at full scale).
void MixerAudio::mix(void* self, Uint8* stream, int len) {
  auto* a = static_cast<MixerAudio*>(self);
  std::memset(stream, a->device_format_.silence, size_t(len));
  for (Channel& c : a->channels_) {
    if (!c.sound || c.at >= c.sound->size()) continue;
    const size_t n = std::min(size_t(len), c.sound->size() - c.at);
    SDL_MixAudioFormat(stream, c.sound->data() + c.at, a->device_format_.format, Uint32(n),
                       a->volume_.load());
    c.at += n;
  }
}

void MixerAudio::play(std::string_view name) {
  auto it = sounds_.find(name);
  if (!device_ || it == sounds_.end()) return;
  SDL_LockAudioDevice(device_);
  Channel* use = nullptr;
  for (Channel& c : channels_)
    if (!c.sound || c.at >= c.sound->size()) {
      use = &c;
      break;
    }
  if (!use)
    for (Channel& c : channels_)
      if (!use || c.started < use->started) use = &c;
  *use = Channel{&it->second, 0, ++plays_};
  SDL_UnlockAudioDevice(device_);
}

void MixerAudio::set_volume(int percent) { volume_ = SDL_MIX_MAXVOLUME * std::clamp(percent, 0, 100) / 100; }

}  // namespace lq
