/*
 * Supplies what the quiz controllers share: access to the choices, the fields by name, the default
 * steps between questions and the lookup of the screen's controller.
 */
#include "common/quiz_controller.h"

#include "common/global_state.h"
#include "runtime/world.h"

namespace lq {

const std::string& QuizController::choice(int k) const {
  // Choices count from 1, and any number outside 1 to 3 gives the fourth.
  switch (k) {
    case 1:
      return var1;
    case 2:
      return var2;
    case 3:
      return var3;
    default:
      return var4;
  }
}

void QuizController::own_fields(ElementFields& f) const {
  using C = QuizController;
  f.push_back(field<Element>("vopros", &C::vopros));
  f.push_back(field<Element>("var1", &C::var1));
  f.push_back(field<Element>("var2", &C::var2));
  f.push_back(field<Element>("var3", &C::var3));
  f.push_back(field<Element>("var4", &C::var4));
  f.push_back(field<Element>("true_text", &C::true_text));
  f.push_back(field<Element>("otvet", &C::otvet));
  f.push_back(field<Element>("net", &C::net));
  f.push_back(field<Element>("time", &C::time));
  f.push_back(field<Element>("lvl_next", &C::lvl_next));
  f.push_back(field<Element>("money_click", &C::money_click));
  f.push_back(field<Element>("game_over", &C::game_over));
  f.push_back(field<Element>("lamps", &C::lamps));
}

void QuizController::next_question(World& world) {
  time = global(world).time_curr;
  otvet += 1;
}

// Coins earned and the clock are left as they stand; only the question index, the errors and the
// game-over mark go back to zero.
void QuizController::restart_after_game_over(World&) { game_over = otvet = net = 0; }

QuizController* quiz_controller(const World& world) { return world.find_first<QuizController>(); }

// Any one of these three elements is enough to settle the question.
bool question_settled(const World& world) {
  return world.exists("o_truefalse") || world.exists("o_table3") || world.exists("o_table8");
}

}  // namespace lq
