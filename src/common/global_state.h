// The one record of game-wide numbers: coins, power-ups, hint stocks, counters and the
// achievement flags. Every element reads and writes it in place. Each number the profile
// keeps is declared once, in stored_fields(): its file, key, defaults and range.
#pragma once
#include <span>

#include "runtime/fields.h"
#include "runtime/world.h"

namespace lq {

struct GlobalState {
  int money;        // the player's coins
  int money_curr;   // coins for one correct answer
  int time_curr;    // seconds for one question
  int pero;         // the extra life is owned
  int next;         // question skips left
  int otvet_all;    // correct answers in all modes since the first start
  int otvet_pod;    // answer reveals left
  int time_del;     // the time limit is bought away
  int shop;         // purchases made
  int steam;        // kept in the profile, nothing depends on it
  int dost_true;    // the three-purchases award is still to be attempted
  int podsk;        // hint presses since the last hint-use award attempt
  int google_play;  // the store-rating question is still to be asked
  // achievements, in the order of their toast pictures 120..131
  int book, book2, book3, book4;
  int lamp;
  int talmin, goransky, liventsov, brimzov;
  int dt, dt2, mon;
  // level-completion awards attempted, waiting for the achievements screen to open the badge
  int steam_talmin, steam_brimzov, steam_liventsov, steam_goransky;
  int sound;  // the game's sounds are on (the speaker on the menu)
  // a completed level's coins, kept until its panel is pressed: credited then, or at the
  // next start if the game was closed or killed with the panel showing
  int money_pending;
  // the display size chosen at start-up, in pixels; not kept
  int display_width = 1, display_height = 1;

  GlobalState() { reset(); }
  // Everything but the display size back to the start-up defaults.
  void reset();
  // Every field by name, for scripts (global.NAME): the stored ones and the display size.
  static const FieldList<GlobalState>& fields();
  int* stored(const char* key);  // a stored field by its key, or null
  // Adds `delta` to a stored field, holding it inside its range: a sum past the top stays
  // at the top, and a balance never goes below its floor.
  void add(int GlobalState::*member, long long delta);
};

// The most coins a balance or a level's takings may hold.
inline constexpr long long kCoinsMax = 2000000000LL;

// value + delta held inside [lo, hi], with no overflow on the way.
int saturating_add(int value, long long delta, long long lo, long long hi);

// One number the game keeps between runs.
struct StoredField {
  const char* file;     // the INI file ...
  const char* section;  // ... its section ...
  const char* key;      // ... and key; scripts reach it as global.KEY
  int GlobalState::*member;
  int start;           // at start-up, before the file is read
  int absent;          // what a missing key reads as, and a value out of range
  long long min, max;  // what the field may hold
};

// In the order the files are written.
std::span<const StoredField> stored_fields();
const StoredField* stored_field(const char* key);

// The game-wide state of the world's game.
inline GlobalState& global(World& world) { return world.context<GlobalState>(); }

}  // namespace lq
