// The three level grids' screens.
#include "common/adverts.h"
#include "common/ui.h"
#include "levels/level_buttons.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace lq {

namespace {

void grid(World& w, Mode mode, const char* caption, const char* back_to) {
  using namespace layout;
  background(w);
  title(w, caption);
  back(w, back_to);
  money(w);
  w.create(grid_info(mode).marker);
  double x, y;
  grid_position(1, x, y);
  w.create(level_button_kind(mode, 1), x, y);
  add_grid_adverts(w);
}

}  // namespace

void register_level_screens(Registry& r) {
  r.add_screen("r_rejim3", [](World& w) { grid(w, Mode::Poem, "Стихотворный режим", "r_choose2"); });
  r.add_screen("r_rejim", [](World& w) { grid(w, Mode::Typed, "Аркадный режим", "r_choose"); });
  r.add_screen("r_prejim2", [](World& w) { grid(w, Mode::Portrait, "Портретный режим", "r_choose2"); });
}

}  // namespace lq
