#include <algorithm>

#include "quiz/controller.h"
#include "quiz/panels.h"
#include "quiz/poem_play.h"
#include "runtime/world.h"

namespace lq {

const std::string& QuizController::choice(int k) const {
  switch (k) {
    case 1: return var1;
    case 2: return var2;
    case 3: return var3;
    default: return var4;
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

QuizController* find_controller(World& world) {
  for (const char* kind : {"o_sys", "o_sys2", "o_sys3"})
    if (auto* c = world.find<QuizController>(kind)) return c;
  return nullptr;
}

void feather_position(int index, double& x, double& y) {
  x = 824 + (index - 1) * 48;
  y = 50;
}

void create_feathers(World& world, bool with_extra) {
  for (int i = 1; i <= (with_extra ? 4 : 3); ++i) {
    double x, y;
    feather_position(i, x, y);
    world.create("o_pero" + std::to_string(i), x, y);
  }
}

void remove_feather_for_errors(World& world, int net) {
  // Without the extra life the row empties from the right: o_pero3, o_pero2, o_pero1. Every
  // feather up to the count goes, so two errors in one frame (a time-out and a wrong answer)
  // cannot leave one standing.
  static const char* plain[] = {nullptr, "o_pero3", "o_pero2", "o_pero1", nullptr};
  static const char* extra[] = {nullptr, "o_pero4", "o_pero3", "o_pero2", "o_pero1"};
  for (int k = 1; k <= std::min(net, 4); ++k) {
    const char* kind = world.global.pero == 1 ? extra[k] : plain[k];
    if (kind) world.remove_all(kind);
  }
}

void o_sys::on_create(World& world) {
  layer = 52;  // its game-over texts go over the game-over panel
  time = world.global.time_curr;
  set_timer(1.0);
}

// The countdown holds while a verdict or a panel that ends the level is showing: the
// player reading a verdict, or looking at a finished level, loses nothing.
void o_sys::on_timer(World& world) {
  bool paused = world.exists("o_true") || world.exists("o_false") || world.exists("o_table3") ||
                world.exists("o_table8");
  if (!paused) time -= 1;
  set_timer(1.0);
}

void o_sys::on_step(World& world) {
  GlobalState& g = world.global;
  // 1. feathers
  remove_feather_for_errors(world, net);
  // 2. time-out: an error, and the next question
  if (time == 0 && g.time_del == 0) {
    net += 1;
    otvet += 1;
    time = g.time_curr;
  }
  // 3. game over; "at least", since a time-out and a wrong answer can land in the same frame
  bool out_of_lives = (g.pero == 0 && net >= 3) || (g.pero == 1 && net >= 4);
  if (out_of_lives && !world.exists("o_table8")) {
    world.create("o_table8");
    game_over = 1;
  }
  // 4. debug: Space skips the question
  if (world.settings.debug_keys && world.key_pressed(keys::kSpace)) otvet += 1;
  // 5. the current question, or the level's completion
  poem_select(world, *this);
}

void o_sys::on_draw(World& world, Canvas& canvas) { draw_game_over_texts(world, *this, canvas); }

}  // namespace lq
