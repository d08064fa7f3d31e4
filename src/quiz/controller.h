// What every quiz controller publishes for the board, the answer inputs, panels and hints.
#pragma once
#include <string>

#include "runtime/element.h"

namespace lq {

class Registry;

struct QuizController : Element {
  std::string vopros;                  // the current question, "#" between lines
  std::string var1, var2, var3, var4;  // the four choices; an empty one leaves its button blank
  std::string true_text;               // the correct choice's text
  int otvet = 0;                       // index of the current question; the question count completes
  int net = 0;                         // errors in this level
  int time = 0;                        // seconds left for the current question
  int lvl_next = 0;                    // the level that completing this one opens
  int money_click = 0;                 // coins earned here and not yet credited
  int game_over = 0;
  int lamps = 0;

  const std::string& choice(int k) const;
  void own_fields(ElementFields& f) const override;
};

// The controller of the current screen: o_sys, else o_sys2, else o_sys3.
QuizController* find_controller(World& world);

// The poem level's controller.
struct o_sys : QuizController {
  void on_create(World& world) override;
  void on_timer(World& world) override;
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// Feathers stand in a row at the top right, o_pero1 first.
void feather_position(int index, double& x, double& y);
void create_feathers(World& world, bool with_extra);
// Takes off the feather that `net` errors cost (with or without the extra life).
void remove_feather_for_errors(World& world, int net);

void register_quiz_kinds(Registry& registry);

}  // namespace lq
