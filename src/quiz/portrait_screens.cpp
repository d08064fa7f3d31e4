// The portrait levels' screens: the face where the poem board stands, four names below.
#include <string>

#include "common/adverts.h"
#include "common/ui.h"
#include "levels/level_buttons.h"
#include "quiz/kinds.h"
#include "quiz/level_header.h"
#include "quiz/timed_controller.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace lq {

namespace {

using namespace layout;

void portrait_level(World& w, int level) {
  background(w);
  hide_adverts(w);
  w.create("o_sys3");
  w.create("o_time", 170, kBackY);
  create_feathers(w, true);
  w.create("o_button", 282, 388);
  w.create("o_button2", 742, 388);
  w.create("o_button3", 282, 482);
  w.create("o_button4", 742, 482);
  w.create("o_pod1", 300, kBackY);
  w.create("o_50", 408, kBackY);
  w.create("o_nazaaad", kBackX, kBackY);
  // Left of the face: the question, the level and how far into it the player is, clear of
  // the verdict's seal beside the frame. The middle of the top edge stays free for a toast.
  text(w, "o_heading", 160, 92, "Кто это?", "f_dost", colors::kInk);
  text(w, "o_title", 160, 148, "Уровень " + std::to_string(level), "f_card", colors::kSepia);
  w.create("o_progress", 160, 198);
}

}  // namespace

void register_portrait_screens(Registry& r) {
  for (int level = 1; level <= 18; ++level)
    r.add_screen(level_screen(Mode::Portrait, level), [level](World& w) { portrait_level(w, level); });
}

}  // namespace lq
