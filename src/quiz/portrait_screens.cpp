// The portrait levels' screens.
#include "levels/level_buttons.h"
#include "quiz/kinds.h"
#include "runtime/registry.h"

namespace lq {

void register_portrait_screens(Registry& r) {
  for (int level = 1; level <= 18; ++level)
    r.add_screen(level_screen(Mode::Portrait, level),
                 [level](World& w) { coming_level(w, Mode::Portrait, level); });
}

}  // namespace lq
