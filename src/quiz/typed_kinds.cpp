// The typed-answer mode's kinds.
#include "quiz/kinds.h"
#include "quiz/typed_controller.h"
#include "quiz/typed_field.h"
#include "quiz/typed_keyboard.h"
#include "quiz/typed_replay.h"
#include "runtime/registry.h"

namespace lq {

void register_typed_kinds(Registry& registry) {
  registry.add<o_sys2>("o_sys2");
  registry.add<o_table2>("o_table2");
  registry.add<o_dalee3>("o_dalee3");
  registry.add<o_answer_note>("o_answer_note");
  register_keyboard_kinds(registry);
  registry.add<o_replay>("o_replay");
  registry.add<o_input>("o_input");
  registry.add<o_log>("o_log");
}

}  // namespace lq
