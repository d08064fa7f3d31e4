// The level grids' screens, one a mode.
#include "common/adverts.h"
#include "common/ui.h"
#include "levels/level_buttons.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace lq {

namespace {

void grid(World& w, const ModeInfo& mode) {
  using namespace layout;
  background(w);
  title(w, mode.title);
  back(w, mode.grid_back);
  money(w);
  w.create(mode.marker);
  double x, y;
  grid_position(1, x, y);
  w.create(level_button_kind(mode.mode, 1), x, y);
  add_grid_adverts(w);
}

}  // namespace

void register_level_screens(Registry& r) {
  for (const ModeInfo& m : modes()) r.add_screen(m.grid_screen, [&m](World& w) { grid(w, m); });
}

}  // namespace lq
