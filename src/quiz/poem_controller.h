// The poem level's controller: ten openings a level, name the poet.
#pragma once
#include "quiz/timed_controller.h"

namespace lq {

struct PoemController : TimedController {
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  PoemController() { mode = Mode::Poem; }
  void on_right_answer(World& world) override;
  void next_question(World& world) override;
  std::string source_line(const World& world) const override;

 private:
  void select_question(World& world);
};

}  // namespace lq
