// The poem levels' screens.
#include <string>

#include "common/adverts.h"
#include "common/ui.h"
#include "levels/level_buttons.h"
#include "quiz/level_header.h"
#include "quiz/timed_controller.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace lq {

namespace {

using namespace layout;

void poem_level(World& w, int level) {
  background(w);
  w.create("o_sys");
  w.create("o_table", 512, 196);
  w.create("o_time", 170, kBackY);
  create_feathers(w, true);
  w.create("o_button", 282, 378);
  w.create("o_button2", 742, 378);
  w.create("o_button3", 282, 474);
  w.create("o_button4", 742, 474);
  w.create("o_pod1", 300, kBackY);
  w.create("o_50", 408, kBackY);
  w.create("o_nazaaad", kBackX, kBackY);
  // The board's first line heads it: the question, the level and how far into it the player
  // is. The middle of the top edge stays free for an award's toast; the right end of the
  // line for the verdict's seal.
  text(w, "o_heading", 82, 103, "Кто автор этих строк?", "f_card", colors::kInk)->centred = 0;
  text(w, "o_title", 512, 103, "Уровень " + std::to_string(level), "f_card", colors::kSepia);
  auto* progress = w.create<QuestionProgress>("o_progress", 790, 119);
  progress->right = 1;
  hide_adverts(w);
}

}  // namespace

void register_poem_screens(Registry& r) {
  for (int level = 1; level <= 18; ++level)
    r.add_screen(level_screen(Mode::Poem, level), [level](World& w) { poem_level(w, level); });
}

}  // namespace lq
