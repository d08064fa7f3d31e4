// The typed-answer mode's kinds.
#include "quiz/kinds.h"
#include "quiz/typed_controller.h"
#include "quiz/typed_field.h"
#include "quiz/typed_keyboard.h"
#include "quiz/typed_replay.h"
#include "runtime/registry.h"

namespace lq {

void register_typed_kinds(Registry& registry) {
  registry.add<TypedController>("o_sys2");
  registry.add<TypedQuestionBoard>("o_table2");
  registry.add<WordNextButton>("o_dalee3");
  registry.add<AnswerNote>("o_answer_note");
  register_keyboard_kinds(registry);
  registry.add<WrongAnswerOverlay>("o_replay");
  registry.add<TextField>("o_input");
  registry.add<FieldPrompt>("o_log");
}

}  // namespace lq
