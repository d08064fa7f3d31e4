#include "achievements/triggers.h"

#include "achievements/awards.h"
#include "common/global_state.h"
#include "common/quiz_controller.h"
#include "runtime/world.h"

namespace lq {

namespace {

// The four answer-count achievements: the count that earns each, its flag, coins and toast.
struct AnswerMilestone {
  int answers;
  const char* flag;
  int coins;
  int picture;
};
constexpr AnswerMilestone kMilestones[] = {
    {5, "book", 50, 120},
    {15, "book2", 75, 121},
    {30, "book3", 100, 122},
    {60, "book4", 150, 123},
};

}  // namespace

void check_quiz_achievements(World& world, QuizController& controller) {
  GlobalState& g = global(world);
  // Неуч: the third hint press since the last attempt; one attempt a level, and the count
  // starts again whatever came of it.
  if (g.podsk == 3 && g.lamp == 0 && controller.lamps == 0) {
    award_achievement(world, "lamp", 50, 124);
    g.podsk = 0;
    controller.lamps = 1;
  }
  // The answer counts: the award sets its flag as it pays, so a count that stays put for
  // many frames pays once.
  for (const auto& m : kMilestones)
    if (g.otvet_all == m.answers) award_achievement(world, m.flag, m.coins, m.picture);
}

}  // namespace lq
