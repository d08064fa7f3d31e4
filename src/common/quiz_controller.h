// The contract every quiz controller keeps: the fields the board, the answer inputs, the
// panels and the hints read and write, and the hooks where the three modes differ. The
// others find the controller of the screen with quiz_controller() and call the hooks; none
// of them asks which mode it is in.
#pragma once
#include <string>

#include "common/modes.h"
#include "common/source_line.h"
#include "runtime/element.h"

namespace lq {

class World;

// Where a verdict's pieces stand on a mode's screen: the seal, the card with the source
// line and the next button; and the time-out note's card. The default is the poem
// screen's: the seal and the button on the right of the board, past the longest verse
// line, and the cards in the gap between the board and the answers, below four lines of
// verse (a taller card lies over the answers' top edges).
struct VerdictPlaces {
  double seal_x = 858, seal_y = 144, seal_scale = 0.4;
  CardPlace source{512, 340, 920, 282};
  double next_x = 850, next_y = 230;  // above the card
  CardPlace note{512, 340, 920, 282};
};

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
  Mode mode = Mode::Poem;  // set by each mode's controller

  const std::string& choice(int k) const;
  void own_fields(ElementFields& f) const override;

  // ---- where the modes differ -----------------------------------------------------------
  // The grid the level-complete panel returns to.
  const char* grid_screen() const { return mode_info(mode).grid_screen; }
  // What a right answer does beyond the verdict, the coins and the answer count.
  virtual void on_right_answer(World&) {}
  // The next button: the following question, with a fresh clock.
  virtual void next_question(World& world);
  // The game-over panel's tap: the level starts again from its first question.
  virtual void restart_after_game_over(World& world);
  // The skip hint: the modes that allow it move on to the next question.
  virtual void skip_question(World&) {}
  // Where the current question comes from, for the player to learn by: shown under its
  // verdict and on the time-out note; "" where the mode has none.
  virtual std::string source_line(const World&) const { return ""; }
  // A line the reveal note adds under the answer it shows; "" for none.
  virtual std::string reveal_note(const World&) const { return ""; }
  virtual VerdictPlaces verdict_places() const { return {}; }
  // The question on show is settled: answered right, or missed (a wrong answer, a time-out,
  // a reveal, a skip). A level counts it in the statistics and puts a miss in the review
  // deck; a review round moves the question's card.
  virtual void judged(World&, bool /*right*/) {}
  // Whether a right answer pays: its coins, the answer count, the mode's awards.
  virtual bool pays() const { return true; }

  int counted = -1;  // the index of the question last judged in play: each counts once
};

// The quiz controller of the current screen, or null on a screen without one.
QuizController* quiz_controller(const World& world);

// A verdict, or a panel that ends the level, is showing: the question is settled, the
// clock and the hints rest.
bool question_settled(const World& world);

}  // namespace lq
