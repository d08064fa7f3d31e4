#include "quiz/kinds.h"

#include "quiz/level_header.h"
#include "quiz/panels.h"
#include "quiz/poem_controller.h"
#include "runtime/registry.h"

namespace lq {

void register_quiz_kinds(Registry& registry) {
  registry.add<PoemController>("o_sys");
  registry.add<QuestionBoard>("o_table");
  registry.add<ClockDisplay>("o_time");
  for (int i = 1; i <= 4; ++i)
    registry.add_kind("o_pero" + std::to_string(i), [i] {
      auto f = std::make_unique<Feather>();
      f->extra = i == 4;
      return f;
    });
  const char* buttons[] = {"o_button", "o_button2", "o_button3", "o_button4"};
  for (int k = 1; k <= 4; ++k)
    registry.add_kind(buttons[k - 1], [k] {
      auto b = std::make_unique<AnswerButton>();
      b->k = k;
      return b;
    });
  // Both verdicts count as o_truefalse: while one shows, the answer buttons rest.
  registry.add<RightVerdict>("o_true", "o_truefalse");
  registry.add<WrongVerdict>("o_false", "o_truefalse");
  registry.add<NextButton>("o_dalee");
  registry.add<TimeoutNote>("o_timeout");
  registry.add<LevelCompletePanel>("o_table3");
  registry.add<GameOverPanel>("o_table8");
  registry.add<GameOverReset>("o_gameover");
  registry.add<QuestionProgress>("o_progress");
  register_typed_kinds(registry);
  register_portrait_kinds(registry);
}

}  // namespace lq
