// The typed-answer mode's kinds.
#include "quiz/kinds.h"
#include "quiz/typed_controller.h"
#include "quiz/typed_field.h"
#include "quiz/typed_keyboard.h"
#include "quiz/typed_replay.h"
#include "runtime/registry.h"

namespace lq {

void register_typed_kinds(Registry& registry) {
  registry.define<TypedController>("o_sys2", "the typed-answer level's controller");
  registry.define<TypedQuestionBoard>("o_table2", "the typed-answer question board");
  registry.define<WordNextButton>("o_dalee3", "the next button beside the spelled word");
  registry.define<AnswerNote>("o_answer_note", "the note on a right answer given in the text field");
  register_keyboard_kinds(registry);
  registry.define<WrongAnswerOverlay>("o_replay", "the wrong-answer overlay of the typed-answer inputs");
  registry.define<TextField>("o_input", "the text field for a physical keyboard");
  registry.define<FieldPrompt>("o_log", "the prompt before the text field");
}

}  // namespace lq
