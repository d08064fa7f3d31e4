#include "platform/audio.h"

#include <cstdio>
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
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return;
  }
  opened_ = true;
  Mix_AllocateChannels(kChannels);
  std::error_code ec;
  for (fs::directory_iterator it(sound_dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() != ".wav") continue;
    // A file the mixer cannot read is a sound that stays silent.
    if (Mix_Chunk* chunk = Mix_LoadWAV(p.string().c_str())) chunks_.emplace(p.stem().string(), chunk);
  }
}

MixerAudio::~MixerAudio() {
  if (opened_) {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::play(std::string_view name) {
  auto it = chunks_.find(name);
  if (it == chunks_.end()) return;
  if (Mix_PlayChannel(-1, it->second, 0) >= 0) return;
  int oldest = Mix_GroupOldest(-1);
  if (oldest >= 0) Mix_PlayChannel(oldest, it->second, 0);
}

}  // namespace lq
