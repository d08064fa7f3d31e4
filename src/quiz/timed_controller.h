// The two multiple-choice modes (poems, portraits): a clock a question, lives as feathers,
// a time-out or a wrong answer costs one, the last one ends the level.
#pragma once
#include "common/quiz_controller.h"

namespace lq {

struct TimedController : QuizController {
  void on_create(World& world) override;
  void on_timer(World& world) override;
  void restart_after_game_over(World& world) override;

  // Feathers, time-out and game over, in that order; true when the time ran out this frame.
  bool step_lives(World& world);
  // Space, a debug key: the next question, with no error and no coins.
  bool debug_skip(World& world);
  // Counted in play: the statistics, and the review deck for a miss.
  void judged(World& world, bool right) override;
};

// Feathers stand in a row at the top right, o_pero1 first.
void feather_position(int index, double& x, double& y);
void create_feathers(World& world, bool with_extra);
// Takes off the feather that `net` errors cost (with or without the extra life).
void remove_feather_for_errors(World& world, int net);

struct Feather : Element {
  bool extra = false;  // o_pero4: shown only while the extra life is owned
  void on_create(World&) override;
  void on_step(World& world) override;
};

}  // namespace lq
