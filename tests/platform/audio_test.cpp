// The game's sounds: the files the build ships, and the game's mixer playing them. SDL's disk
// audio driver stands in for a sound card, so what was mixed can be read back.
#include "platform/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/sound_switch.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;

const std::string kSounds = std::string(LITQUIZ_BUILD_ASSETS) + "/sounds";

struct Samples {
  SDL_AudioSpec audio{};
  std::vector<Sint16> data;
};

Samples load_wav(const std::string& path) {
  Samples s;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(path.c_str(), &s.audio, &buf, &len)) return s;
  s.data.assign(reinterpret_cast<Sint16*>(buf), reinterpret_cast<Sint16*>(buf) + len / 2);
  SDL_FreeWAV(buf);
  return s;
}

int peak(const std::vector<Sint16>& data) {
  int top = 0;
  for (Sint16 v : data) top = std::max(top, std::abs(int(v)));
  return top;
}

// Every sound the game asks for is there, short, quiet enough that the mixer's channels
// together stay under full scale, and starts and ends at rest (no click).
TEST(Sounds, EverySoundIsShippedQuietAndShort) {
  for (std::string_view name : lq::kGameSounds) {
    SCOPED_TRACE(std::string(name));
    Samples s = load_wav(kSounds + "/" + std::string(name) + ".wav");
    ASSERT_FALSE(s.data.empty()) << SDL_GetError();
    EXPECT_EQ(s.audio.format, AUDIO_S16LSB);
    EXPECT_EQ(s.audio.channels, 1);
    EXPECT_EQ(s.audio.freq, 22050);
    double seconds = double(s.data.size()) / s.audio.freq;
    EXPECT_LE(seconds, 1.5);
    EXPECT_LT(peak(s.data) * lq::MixerAudio::kChannels, 32767 * 0.95);
    EXPECT_GT(peak(s.data), 32767 / 10) << "loud enough to hear";
    EXPECT_LE(std::abs(s.data.front()), 64);
    EXPECT_LE(std::abs(s.data.back()), 64);
  }
  // And nothing else: a sound no one asks for is a name that went astray.
  for (const auto& entry : fs::directory_iterator(kSounds))
    EXPECT_TRUE(lq::is_game_sound(entry.path().stem().string())) << entry.path();
}

class Mixer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(0), 0); }
  void TearDown() override {
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("AUDIODEV");
    ::unsetenv("SDL_DISKAUDIOFILE");
    ::unsetenv("SDL_DISKAUDIODELAY");
    SDL_Quit();
  }
  lq::test::TempDir dir_;
};

// No device: nothing opens, nothing plays, and nothing is said (the ALSA library, asked
// for a device that is not there, writes its complaints to stderr).
TEST_F(Mixer, WithNoDeviceThereIsNoSoundAndNoWord) {
  for (const char* driver : {"alsa", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    ::setenv("AUDIODEV", "no-such-device", 1);
    testing::internal::CaptureStderr();
    {
      lq::MixerAudio audio(kSounds);
      EXPECT_FALSE(audio.opened());
      audio.play("right");
      audio.play("");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

// The disk driver writes what was mixed to a file, ten times faster than it would play.
class DiskMixer : public Mixer {
 protected:
  void SetUp() override {
    Mixer::SetUp();
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out().c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "2", 1);
  }
  std::string out() const { return dir_.file("mixed.raw"); }
  std::vector<Sint16> mixed() const {
    std::string bytes = lq::test::TempDir::read_file(out());
    std::vector<Sint16> v(bytes.size() / 2);
    std::copy_n(bytes.data(), v.size() * 2, reinterpret_cast<char*>(v.data()));
    return v;
  }
};

// The same loud sound asked for four times at once: three channels play it, in step, and
// their sum still does not reach full scale. Unknown names play nothing.
TEST_F(DiskMixer, SoundsAskedTogetherNeverClip) {
  {
    lq::MixerAudio audio(kSounds);
    ASSERT_TRUE(audio.opened()) << SDL_GetError();
    EXPECT_EQ(audio.loaded(), int(lq::kGameSounds.size()));
    ASSERT_EQ(audio.device_format().format, AUDIO_S16SYS);
    audio.play("no-such-sound");
    SDL_Delay(40);
    EXPECT_EQ(peak(mixed()), 0) << "an unknown name plays nothing";
    for (int i = 0; i < 4; ++i) audio.play("right");
    SDL_Delay(250);
  }
  Samples right = load_wav(kSounds + "/right.wav");
  int one = peak(right.data), all = peak(mixed());
  EXPECT_GT(all, one * 2.5) << "three in step";
  EXPECT_LT(all, 32767 * 0.98) << "and no clipping";
}

}  // namespace
