// Paying achievements, and the toast that tells the player.
#pragma once
#include <deque>
#include <string>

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

// The toast is drawn a little smaller than its picture.
constexpr double kToastScale = 0.8;

// Awards the achievement whose flag is `flag` (book, lamp, dt ...): if the flag is 0 it is
// set to 1 and the coins are paid at once, and the toast with `picture` (120..131) shows
// now, or after the toasts already waiting. An achievement already earned pays nothing.
void award_achievement(World& world, const char* flag, int coins, int picture);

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
