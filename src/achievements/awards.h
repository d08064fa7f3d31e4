// Paying achievements, and the toast that tells the player.
#pragma once
#include <deque>
#include <span>
#include <string>
#include <string_view>

#include "runtime/element.h"

namespace lq {

class World;

// Paid awards whose toast waits its turn: one toast shows at a time.
struct ToastQueue {
  struct Waiting {
    int picture;  // 120..131
    int coins;
  };
  std::deque<Waiting> waiting;
};

// What earns an achievement.
enum class EarnedBy {
  AnswerCount,      // the count of right answers reaching the threshold, exactly
  HintPresses,      // hint presses since the last attempt reaching the threshold
  PurchaseCount,    // purchases reaching the threshold, exactly
  QuickAnswer,      // a right answer with more than the threshold's seconds left (poems)
  TimeLimitBought,  // the time limit bought away
  LevelCompleted,   // a level of a mode completed (the modes' table says which)
};

// The achievements, in the order of their toast pictures 120..131: one row each, read by
// the triggers, the badges' sync, the toast and the achievements screen.
struct AwardInfo {
  const char* flag;  // its flag in the game-wide state
  int picture;       // its toast picture, which also names it
  const char* title;
  int coins;
  EarnedBy by;
  int threshold;
  const char* pending;  // a level award: the flag that waits for its badge to open; else null
  const char* badge;    // its badge on the achievements screen
};
std::span<const AwardInfo> awards();
const AwardInfo* award_info(std::string_view flag);

// The toast is drawn a little smaller than its picture.
constexpr double kToastScale = 0.8;

// Awards the achievement whose flag is `flag` (book, lamp, dt ...): if the flag is 0 it is
// set to 1 and its coins are paid at once, and its toast shows now, or after the toasts
// already waiting. An achievement already earned pays nothing.
void award_achievement(World& world, std::string_view flag);

// A level award, attempted while its flag is 0: paid, and its pending flag set, so that the
// achievements screen opens the badge.
void attempt_level_award(World& world, std::string_view flag);

// Shows the next waiting toast when none is showing and no screen hides them.
void show_waiting_toast(World& world);

// The title of the achievement whose toast picture is `picture`.
const char* achievement_title(int picture);

// The award toast: fades in over 1 s, stays 2 s, fades out and is gone 4 s after it appeared.
struct AwardToast : Element {
  int image = 120;  // toast picture number
  int coins = 0;
  int phase = 0;  // 0 fading in, 1 staying, 2 fading out
  void on_create(World& world) override;
  void on_timer(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
};

void register_achievement_kinds(class Registry& registry);

}  // namespace lq
