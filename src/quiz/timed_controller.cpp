#include "quiz/timed_controller.h"

#include <algorithm>

#include "common/global_state.h"
#include "common/settings.h"
#include "quiz/learning.h"
#include "quiz/panels.h"
#include "runtime/world.h"

namespace lq {

void TimedController::on_create(World& world) {
  layer = 52;  // its game-over texts go over the game-over panel
  time = global(world).time_curr;
  set_timer(1.0);
}

// The countdown holds while a verdict or a panel that ends the level is showing, and while
// the time-out note covers the next question: the player reading a verdict or a note, or
// looking at a finished level, loses nothing.
void TimedController::on_timer(World& world) {
  bool paused = question_settled(world) || world.exists<TimeoutNote>();
  // With the time limit bought away nothing times out: the clock stops at 0, never below.
  if (!paused && time > 0) time -= 1;
  if (!paused && time >= 1 && time <= 5 && global(world).time_del == 0) world.play_sound("tick");
  set_timer(1.0);
}

bool TimedController::step_lives(World& world) {
  GlobalState& g = global(world);
  remove_feather_for_errors(world, net);
  // A time-out is an error and the next question; not while a verdict shows, since the
  // question was answered in time.
  bool timed_out = time == 0 && g.time_del == 0 && !world.exists("o_truefalse");
  std::string name, source;
  if (timed_out) {
    world.play_sound("timeout");
    name = true_text;  // the question is still the one that ran out
    source = source_line(world);
    judged(world, false);
    net += 1;
    otvet += 1;
    time = g.time_curr;
  }
  // "At least", since a time-out and a wrong answer can land in the same frame.
  bool out_of_lives = (g.pero == 0 && net >= 3) || (g.pero == 1 && net >= 4);
  if (out_of_lives && !world.exists<GameOverPanel>()) {
    world.create<GameOverPanel>();
    game_over = 1;
  }
  // The note says which name it was; a level lost says enough on its own panel.
  if (timed_out && !world.exists<GameOverPanel>()) {
    world.remove_all<TimeoutNote>();
    if (auto* note = world.create<TimeoutNote>()) {
      note->name = name;
      note->source = source;
    }
  }
  return timed_out;
}

bool TimedController::debug_skip(World& world) {
  if (!settings(world).debug_keys || !world.key_pressed(keys::kSpace)) return false;
  judged(world, false);  // a skip
  otvet += 1;
  return true;
}

void TimedController::judged(World& world, bool right) { count_in_play(world, *this, right); }

void TimedController::restart_after_game_over(World& world) {
  QuizController::restart_after_game_over(world);
  create_feathers(world, false);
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
    const char* kind = global(world).pero == 1 ? extra[k] : plain[k];
    if (kind) world.remove_all(kind);
  }
}

void Feather::on_create(World&) { picture = extra ? "s_pero4" : "s_pero"; }

void Feather::on_step(World& world) {
  if (extra) visible = global(world).pero == 1 ? 1 : 0;
}

}  // namespace lq
