// The typed-answer levels' screens.
#include "levels/level_buttons.h"
#include "quiz/kinds.h"
#include "runtime/registry.h"

namespace lq {

void register_typed_screens(Registry& r) {
  for (int level = 1; level <= 18; ++level)
    r.add_screen(level_screen(Mode::Typed, level), [level](World& w) { coming_level(w, Mode::Typed, level); });
}

}  // namespace lq
