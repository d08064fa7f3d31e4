// The contract every quiz controller keeps: the fields the board, the answer inputs, the
// panels and the hints read and write, and the hooks where the three modes differ. The
// others find the controller of the screen with quiz_controller() and call the hooks; none
// of them asks which mode it is in.
#pragma once
#include <string>

#include "runtime/element.h"

namespace lq {

class World;

struct QuizController : Element {
  std::string vopros;                  // the current question, "#" between lines
  std::string var1, var2, var3, var4;  // the four choices; an empty one leaves its button blank
  std::string true_text;               // the correct answer's text
  int otvet = 0;                       // index of the current question; the question count completes
  int net = 0;                         // errors in this level
  int time = 0;                        // seconds left for the current question
  int lvl_next = 0;                    // the level that completing this one opens
  int money_click = 0;                 // coins earned here and not yet credited
  int game_over = 0;
  int lamps = 0;

  const std::string& choice(int k) const;
  void own_fields(ElementFields& f) const override;

  // ---- where the modes differ -----------------------------------------------------------
  // The grid the level-complete panel returns to.
  virtual const char* grid_screen() const = 0;
  // What a right answer does beyond the verdict, the coins and the answer count.
  virtual void on_right_answer(World&) {}
  // The next button: the following question, with a fresh clock.
  virtual void next_question(World& world);
  // The game-over panel's tap: the level starts again from its first question.
  virtual void restart_after_game_over(World& world);
  // The skip hint: the modes that allow it move on to the next question.
  virtual void skip_question(World&) {}
};

// The quiz controller of the current screen, or null on a screen without one.
QuizController* quiz_controller(const World& world);

}  // namespace lq
