// What the world asks of the machine it runs on: dialogs, the display and sound.
#pragma once
#include <string>
#include <string_view>

namespace lq {

class World;

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Both block the step that asks until the player has answered.
  virtual bool ask(World& world, const std::string& question) = 0;
  virtual void message(World& world, const std::string& text) = 0;
};

// For runs with nobody to answer (benchmarks, the picture tool): every question is answered
// no, and a message is shown to no one.
class SilentDialogs : public Dialogs {
 public:
  bool ask(World&, const std::string&) override { return false; }
  void message(World&, const std::string&) override {}
};

class Display {
 public:
  virtual ~Display() = default;
  virtual bool is_android() const { return false; }
  // Whether the player can leave the game from it: a page in a browser is left by the browser.
  virtual bool can_end_game() const { return true; }
  virtual int device_width() const { return 1280; }
  virtual int device_height() const { return 720; }
  virtual void set_double_tap_right_click(bool) {}
  virtual void resize(int /*width*/, int /*height*/) {}
  // Whether the system's text input (the on-screen keyboard on a phone) is wanted.
  virtual void set_text_input(bool /*on*/) {}
  // The window over the whole display, or back; a phone's game is always so.
  virtual bool fullscreen() const { return false; }
  virtual void set_fullscreen(bool /*on*/) {}
};

// Short sounds asked for by name. Playing never waits and never fails: a machine with no
// sound, or a name it does not know, plays nothing.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(std::string_view /*name*/) {}
  // How loud the sounds play, 0 to 100.
  virtual void set_volume(int /*percent*/) {}
};

}  // namespace lq
