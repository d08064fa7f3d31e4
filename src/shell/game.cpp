#include "shell/game.h"

#include "achievements/awards.h"
#include "hints/hints.h"
#include "levels/level_buttons.h"
#include "quiz/controller.h"
#include "runtime/registry.h"
#include "shell/navigation.h"

namespace lq {

void register_game(Registry& registry) {
  register_shell_kinds(registry);
  register_quiz_kinds(registry);
  register_hint_kinds(registry);
  register_level_kinds(registry);
  register_achievement_kinds(registry);
  register_screens(registry);
}

}  // namespace lq
