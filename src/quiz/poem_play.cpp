#include "quiz/poem_play.h"

#include "achievements/awards.h"
#include "content/poem_bank.h"
#include "hints/hints.h"
#include "levels/level_buttons.h"
#include "quiz/controller.h"
#include "runtime/world.h"

namespace lq {

namespace {

void complete_level(World& world, QuizController& sys, const PoemLevel& level) {
  GlobalState& g = world.global;
  // Level 1 pays one more answer's worth on top.
  if (level.level == 1) sys.money_click += g.money_curr;
  if (!world.exists("o_table3")) world.create("o_table3");
  if (level.level == 10 && g.liventsov == 0) {
    award_achievement(world, "liventsov", 100, 127);
    g.steam_liventsov = 1;
  }
  if (level.level == 18 && g.goransky == 0) {
    award_achievement(world, "goransky", 150, 126);
    g.steam_goransky = 1;
  }
  if (level.level < 18)
    if (int* flag = unlock_flag(world, Mode::Poem, level.level + 1)) *flag = 1;
  sys.otvet = 0;
}

}  // namespace

void poem_select(World& world, QuizController& sys) {
  const PoemLevel* level = poem_level_for_screen(world.screen());
  if (!level) return;
  sys.lvl_next = level->lvl_next;
  if (sys.otvet == int(level->items.size())) {
    complete_level(world, sys, *level);
    return;
  }
  if (sys.otvet < 0 || sys.otvet >= int(level->items.size())) return;
  const PoemItem& item = level->items[sys.otvet];
  auto* pod = world.find<o_pod1>("o_pod1");
  bool fifty = pod && pod->tr != 0;
  sys.vopros = item.text;
  std::string* vars[] = {&sys.var1, &sys.var2, &sys.var3, &sys.var4};
  for (int k = 1; k <= 4; ++k) {
    bool blank = fifty && (item.blanked[0] == k || item.blanked[1] == k);
    *vars[k - 1] = blank ? "" : item.choices[k - 1];
  }
  sys.true_text = item.choices[item.correct - 1];
}

}  // namespace lq
