#include "achievements/triggers.h"

#include "achievements/awards.h"
#include "common/global_state.h"
#include "common/quiz_controller.h"
#include "runtime/world.h"

namespace lq {

void check_quiz_achievements(World& world, QuizController& controller) {
  GlobalState& g = global(world);
  // Неуч first: the third hint press since the last attempt; one attempt a level, and the
  // count starts again whatever came of it.
  for (const AwardInfo& a : awards())
    if (a.by == EarnedBy::HintPresses && g.podsk >= a.threshold && *g.stored(a.flag) == 0 &&
        controller.lamps == 0) {
      award_achievement(world, a.flag);
      g.podsk = 0;
      controller.lamps = 1;
    }
  // The answer counts: reached or passed (two answers may land in one frame); the award sets
  // its flag as it pays, so a count that stays put for many frames pays once.
  for (const AwardInfo& a : awards())
    if (a.by == EarnedBy::AnswerCount && g.otvet_all >= a.threshold) award_achievement(world, a.flag);
}

}  // namespace lq
