#include "quiz/kinds.h"

#include "quiz/level_header.h"
#include "quiz/panels.h"
#include "quiz/poem_controller.h"
#include "runtime/registry.h"

namespace lq {

void register_quiz_kinds(Registry& registry) {
  registry.define<PoemController>("o_sys", "the poem level's controller");
  registry.define<QuestionBoard>("o_table", "the poem question board");
  registry.define<ClockDisplay>("o_time", "the seconds left for the question");
  for (int i = 1; i <= 4; ++i)
    registry.define_kind("o_pero" + std::to_string(i),
                         i == 4 ? "the extra life's feather" : "a life's feather", [i] {
                           auto f = std::make_unique<Feather>();
                           f->extra = i == 4;
                           return f;
                         });
  const char* buttons[] = {"o_button", "o_button2", "o_button3", "o_button4"};
  for (int k = 1; k <= 4; ++k)
    registry.define_kind(buttons[k - 1], "answer button " + std::to_string(k), [k] {
      auto b = std::make_unique<AnswerButton>();
      b->k = k;
      return b;
    });
  // Both verdicts count as o_truefalse: while one shows, the answer buttons rest.
  registry.define<RightVerdict>("o_true", "the right-answer verdict", "o_truefalse");
  registry.define<WrongVerdict>("o_false", "the wrong-answer verdict; counts the error", "o_truefalse");
  registry.define<NextButton>("o_dalee", "the next button under a verdict");
  registry.define<TimeoutNote>("o_timeout",
                               "the time-out note: the question that ran out, its answer and source");
  registry.define<LevelCompletePanel>("o_table3", "the level-complete panel; a tap credits the coins");
  registry.define<GameOverPanel>("o_table8", "the game-over panel; a tap starts the level again");
  registry.define<PanelButton>("o_again", "«Ещё раз» beside the game-over panel: the level afresh");
  registry.define<PanelButton>("o_further", "«Дальше» on the level-complete panel: coins in, the next level");
  registry.define<PanelButton>("o_tolevels", "«К уровням» beside a panel that ends the level: to the grid");
  registry.define<KeysLine>("o_keysline", "the level's keys, said once: «1–4 — ответ, Enter — далее»");
  registry.define<GameOverReset>("o_gameover", "resets the controller's game-over state when created");
  registry.define<QuestionProgress>("o_progress", "«Вопрос K из N»");
  register_typed_kinds(registry);
  register_portrait_kinds(registry);
  register_review_kinds(registry);
}

}  // namespace lq
