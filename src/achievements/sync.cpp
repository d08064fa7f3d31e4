#include "achievements/sync.h"

#include "achievements/awards.h"
#include "common/global_state.h"
#include "runtime/world.h"

namespace lq {

namespace {
constexpr const char* kScreen = "r_dostijenie";
}

void sync_achievements(World& world) {
  GlobalState& g = global(world);
  const bool on_screen = world.screen() == kScreen;
  for (const AwardInfo& a : awards()) {
    bool due = false;
    switch (a.by) {
      // The counts must be exact: a count that has passed its mark is the controller's to pay.
      case EarnedBy::AnswerCount:
        due = on_screen && g.otvet_all == a.threshold;
        break;
      case EarnedBy::PurchaseCount:
        due = on_screen && g.shop == a.threshold;
        break;
      case EarnedBy::TimeLimitBought:
        due = on_screen && g.time_del != 0;
        break;
      // An attempted level award opens its badge wherever the badge stands.
      case EarnedBy::LevelCompleted:
        due = *g.stored(a.pending) == 1;
        break;
      case EarnedBy::HintPresses:  // Неуч has no sync: only the controllers pay it
      case EarnedBy::QuickAnswer:
        break;
    }
    if (due && world.exists(a.badge)) *g.stored(a.flag) = 1;
  }
}

void check_three_purchases(World& world) {
  GlobalState& g = global(world);
  const AwardInfo* a = award_info("mon");
  if (g.shop < a->threshold || g.dost_true != 1) return;
  award_achievement(world, a->flag);
  g.dost_true = 0;
}

}  // namespace lq
