#include "quiz/poem_controller.h"

#include "achievements/awards.h"
#include "achievements/triggers.h"
#include "common/global_state.h"
#include "common/source_line.h"
#include "content/poem_bank.h"
#include "hints/hints.h"
#include "levels/level_buttons.h"
#include "quiz/panels.h"
#include "runtime/world.h"

namespace lq {

void PoemController::on_step(World& world) {
  check_quiz_achievements(world, *this);
  // A question that ran out of time has ended, and its fifty-fifty with it.
  if (step_lives(world))
    if (auto* pod = world.find<FiftyFiftyButton>()) pod->tr = 0;
  debug_skip(world);
  select_question(world);
}

void PoemController::on_draw(World& world, Canvas& canvas) { draw_game_over_texts(world, *this, canvas); }

// The quick answer is the poem mode's own award.
void PoemController::on_right_answer(World& world) {
  GlobalState& g = global(world);
  const AwardInfo* quick = award_info("dt");
  if (time > quick->threshold && g.dt == 0) {
    award_achievement(world, quick->flag);
    g.dt = 1;
  }
}

// In this mode the next question also ends a fifty-fifty still in force.
void PoemController::next_question(World& world) {
  if (auto* pod = world.find<FiftyFiftyButton>(); pod && pod->tr == 1) pod->tr = 0;
  TimedController::next_question(world);
}

std::string PoemController::source_line(const World& world) const {
  const PoemLevel* level = poem_level_for_screen(world.screen());
  if (!level || otvet < 0 || otvet >= int(level->items.size())) return "";
  return poem_source(level->items[size_t(otvet)]);
}

void PoemController::select_question(World& world) {
  const PoemLevel* level = poem_level_for_screen(world.screen());
  if (!level) return;
  lvl_next = level->lvl_next;
  // At or past the end: two raises in one frame (the next button and Space) still finish.
  if (otvet >= int(level->items.size())) {
    complete_level(world, *this, level->level);
    otvet = 0;
    return;
  }
  if (otvet < 0) return;
  const PoemItem& item = level->items[otvet];
  auto* pod = world.find<FiftyFiftyButton>();
  bool fifty = pod && pod->tr != 0;
  vopros = item.text;
  std::string* vars[] = {&var1, &var2, &var3, &var4};
  for (int k = 1; k <= 4; ++k) {
    bool blank = fifty && (item.blanked[0] == k || item.blanked[1] == k);
    *vars[k - 1] = blank ? "" : item.choices[k - 1];
  }
  true_text = item.choices[item.correct - 1];
}

}  // namespace lq
