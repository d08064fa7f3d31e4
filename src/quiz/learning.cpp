#include "quiz/learning.h"

#include "common/quiz_controller.h"
#include "common/settings.h"
#include "review/questions.h"
#include "runtime/world.h"

namespace lq {

int learning_today(const World& world) {
  const Settings* s = world.find_context<Settings>();
  int date = s && valid_date(s->today) ? s->today : local_date();
  return day_of_date(date);
}

Learning* learning(const World& world) { return world.find_context<Learning>(); }

void count_in_play(World& world, Mode mode, int level, int index, bool right) {
  Learning* l = learning(world);
  const BankQuestion* q = bank_question(mode, level, index);
  if (!l || !q) return;
  l->stats.count(mode, level, right, right ? "" : question_writer(*q));
  if (!right) l->deck.miss(question_id(*q), learning_today(world));
}

void count_in_play(World& world, QuizController& sys, bool right) {
  Mode mode;
  int level;
  if (world.exists("o_table3") || world.exists("o_table8")) return;
  if (sys.otvet == sys.counted || !parse_level_screen(world.screen(), mode, level)) return;
  sys.counted = sys.otvet;
  count_in_play(world, mode, level, sys.otvet, right);
}

void count_level_completed(World& world, Mode mode, int level) {
  if (Learning* l = learning(world)) l->stats.complete(mode, level);
}

void load_learning(World& world) {
  if (Learning* l = learning(world)) load_learning(world.storage(), *l);
}

bool save_learning(World& world) {
  Learning* l = learning(world);
  return !l || save_learning(world.storage(), *l);
}

}  // namespace lq
