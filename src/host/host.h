// One host for every way the game runs (a window, headless scripts, tests, benchmarks):
// the game's assets and names loaded once, and sessions, each one game on one data folder.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/sound_switch.h"
#include "runtime/canvas.h"
#include "runtime/fonts.h"
#include "runtime/pictures.h"
#include "runtime/platform.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace lq {

// The folders where the game looks for its assets, best first: beside the binary (as the
// build leaves it), then the install prefix's share/litquiz, relative to the binary and
// where the build was configured to install.
std::vector<std::string> asset_dir_candidates(const std::string& base_path);
// The first candidate that holds the build's asset list; empty when none does.
std::string find_asset_dir(const std::string& base_path);
// Whether `dir` holds every file the build's asset list (manifest.txt) names. On failure
// `error` names the folder and the first missing file.
bool check_asset_dir(const std::string& dir, std::string& error);

// The game's names, pictures and fonts: made once, shared by every session.
class GameAssets {
 public:
  // Reads the pictures of `dir`; its fonts are in `dir`/fonts.
  explicit GameAssets(std::string dir);
  const Registry& registry() const { return registry_; }
  const PictureCatalog& pictures() const { return pictures_; }
  const FontTable& fonts() const;
  const std::string& dir() const { return dir_; }
  std::string font_dir() const;
  // The colour of the bars beside the room when the window's shape is not the room's.
  Color bars_color() const;
  // Pictures also drawn at a scale of their own (the toasts), for rasterizing ahead.
  std::vector<std::pair<std::string, double>> scaled_pictures() const;

 private:
  std::string dir_;
  Registry registry_;
  PictureCatalog pictures_;
};

// What a session talks to: the machine's dialogs, display, text metrics and sound, and
// the outside services.
struct SessionPlatform {
  Dialogs* dialogs = nullptr;
  Display* display = nullptr;
  TextMetrics* metrics = nullptr;
  Services services{};
  Audio* audio = nullptr;  // none: the game plays no sound
};

// The desktop's full-screen house advert number `number`, over the whole room, for the window
// to show over its frozen frame (the game draws it: common/adverts.cpp).
void draw_house_card(Canvas& canvas, int number);

// One game: its state and its world. start() runs the start-up as a player's launch does.
class Session {
 public:
  Session(const GameAssets& assets, const std::string& data_dir, const SessionPlatform& platform,
          Settings settings, unsigned seed);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  void start();
  World& world() { return world_; }
  Game& game() { return game_; }

 private:
  Game game_;
  SwitchedAudio audio_;  // the machine's sound, through the menu's switch
  World world_;
};

}  // namespace lq
