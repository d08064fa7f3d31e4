// The achievement checks every quiz controller runs at the start of its frame update,
// before its own steps: hint use and the answer count.
#pragma once

namespace lq {

class World;
struct QuizController;

void check_quiz_achievements(World& world, QuizController& controller);

}  // namespace lq
