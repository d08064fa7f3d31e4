#include "achievements/triggers.h"

#include "quiz/controller.h"
#include "runtime/world.h"

namespace lq {

void check_quiz_achievements(World&, QuizController&) {}

}  // namespace lq
