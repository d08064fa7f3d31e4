// The one record of game-wide numbers: coins, power-ups, hint stocks, counters and the
// achievement flags. Every element reads and writes it in place.
#pragma once
#include "runtime/fields.h"
#include "runtime/world.h"

namespace lq {

struct GlobalState {
  int money = 0;        // the player's coins
  int money_curr = 10;  // coins for one correct answer
  int time_curr = 20;   // seconds for one question
  int pero = 0;         // the extra life is owned
  int next = 1;         // question skips left
  int otvet_all = 0;    // correct answers in all modes since the first start
  int otvet_pod = 10;   // answer reveals left (the profile makes it 5 on a first start)
  int time_del = 0;     // the time limit is bought away
  int shop = 0;         // purchases made
  int steam = 1;        // kept in the profile, nothing depends on it
  int podsk = 0;        // hint presses since the last hint-use award attempt
  int sound = 1;        // the game's sounds are on (the speaker on the menu)
  // achievements, in the order of their toast pictures 120..131
  int book = 0, book2 = 0, book3 = 0, book4 = 0;
  int lamp = 0;
  int talmin = 0, goransky = 0, liventsov = 0, brimzov = 0;
  int dt = 0, dt2 = 0, mon = 0;
  // level-completion awards attempted, waiting for the achievements screen to open the badge
  int steam_liventsov = 0, steam_goransky = 0, steam_talmin = 0, steam_brimzov = 0;
  // the display size chosen at start-up, in pixels
  int display_width = 1, display_height = 1;

  // Everything but the display size back to the start-up defaults.
  void reset();
  static const FieldList<GlobalState>& fields();
  int* flag(const char* name);  // an int field by name, or null
};

// The game-wide state of the world's game.
inline GlobalState& global(World& world) { return world.context<GlobalState>(); }

}  // namespace lq
