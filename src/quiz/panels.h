// The player's side of a multiple-choice level: board, time, feathers, answer buttons,
// verdicts, the next button and the two panels that end a level.
#pragma once
#include <string>

#include "common/source_line.h"
#include "common/ui.h"
#include "runtime/element.h"

namespace lq {

struct QuizController;

// The question board: the controller's question, left-aligned.
struct QuestionBoard : Element {
  void on_create(World&) override { picture = "s_board"; }
  void on_draw(World& world, Canvas& canvas) override;
};

// The seconds left, while the time limit is in force.
struct ClockDisplay : Element {
  void on_create(World&) override { picture = "s_clock"; }
  void on_draw(World& world, Canvas& canvas) override;
};

// Answer button k shows and answers with choice k, by a tap or by the key of its number
// (the numeric keypad's too). A blanked choice is no choice: it takes neither.
struct AnswerButton : Element {
  AnswerButton() {
    focusable = true;
    focus_rank = 3;  // a level's main action: the first answer
  }
  int k = 1;
  // While a verdict shows: 1 this button holds the right name (a tick and a green edge),
  // 2 it is the wrong choice made (a cross and a red edge); 0 otherwise.
  int mark = 0;
  void on_create(World&) override { picture = "s_answer"; }
  void on_click(World& world) override { answer(world); }
  void on_key(World& world, int key) override;
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;

 private:
  void answer(World& world);
};

// A verdict: the seal where the mode puts it, and under the board the line that names
// where the question comes from, gone with the seal. Both verdicts are of the o_truefalse
// family.
struct Verdict : Element {
  int chosen = 0;      // the answer button that gave it, 0 for none
  std::string source;  // the source line, as it stood when the verdict came
  CardPlace place;     // where the source line's card stands
  void on_create(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
};

struct RightVerdict : Verdict {
  void on_create(World& world) override;
};

// The wrong verdict counts the error when it appears.
struct WrongVerdict : Verdict {
  void on_create(World& world) override;
};

// The next button; Enter goes on as a tap would, unless a panel that ends the level is up
// (Enter is the panel's then).
struct NextButton : Element {
  NextButton() {
    focusable = true;
    focus_rank = 10;
  }
  void on_create(World& world) override;
  void on_click(World& world) override;
  void on_key(World& world, int key) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// "Время вышло": the question that ran out of time, its right name and its source, over
// the next question's board (or face) for two seconds, while that question's clock holds.
// The answers below stay free. A tap on it or Enter takes it away sooner; an answer or a
// panel that ends the level takes it away at once.
struct TimeoutNote : Element {
  bool on_escape(World& world) override;
  std::string name, source;
  CardPlace place;  // x and y are its middle and its bottom edge
  Rect shown;       // where it was last drawn: the part of the room it takes taps from
  void on_create(World& world) override;
  void on_timer(World& world) override;
  void on_click(World& world) override;
  void on_key(World& world, int key) override;
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  bool area(const PictureCatalog&, Rect& out) const override;
  void own_fields(ElementFields& f) const override;
};

// Whether a press at the middle of `e` would reach it, past the overlays standing (the
// frame's own rule for presses): a key that stands for a tap acts only where the tap would.
bool press_would_reach(const World& world, const Element& e);

// Level `level` of the controller's mode is complete: the level-complete panel comes, once,
// with the mode's bonus of one more right answer's worth; the mode's award for the level is
// attempted; the next level opens (the last opens nothing). The controller then moves its
// own index as its mode does.
void complete_level(World& world, QuizController& sys, int level);

// Level complete: announces the opened level and the coins; a click (or Enter) credits them.
// While it shows, the level's coins wait in the profile (money_pending), saved at once: a
// game closed or killed now finds them at its next start. Its press credits them; a panel
// left without its press (another screen) lets them go, as it always has.
struct LevelCompletePanel : Element {
  LevelCompletePanel() {
    focusable = true;
    focus_rank = 15;
  }
  void on_create(World&) override;
  void on_step(World& world) override;
  void on_screen_end(World& world) override;
  void on_click(World& world) override;
  void on_key(World& world, int key) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// Game over: a click (or Enter) resets the level's controller and leaves for the mode choice.
struct GameOverPanel : Element {
  GameOverPanel() {
    focusable = true;
    focus_rank = 15;
  }
  void on_create(World&) override;
  void on_click(World& world) override;
  void on_key(World& world, int key) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// The next steps beside a panel that ends the level, below it: after a loss "Ещё раз" (the
// same level afresh) and "К уровням" (its grid); after a win "Дальше" (the next level) and
// "К уровням", both of which credit the level's coins as the panel's own tap does. They go
// with their panel.
struct PanelButton : PlateButton {
  std::string panel;                  // the kind of the panel it stands under
  PanelButton() { focus_rank = 16; }  // the ring starts on the next step, not on the panel
  void on_step(World& world) override;
};
// Puts the panel's buttons under it.
void add_panel_buttons(World& world, const Element& panel, bool lost);

// The keys of a multiple-choice level, said once: on the first such level the player opens
// on a desktop, a quiet line at the foot of the page; settings.ini remembers it was said.
struct KeysLine : Element {
  void on_create(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};
inline constexpr const char* kKeysLine = "1–4 — ответ, Enter — далее";
// Puts the line on the level when it is still to be said.
void add_keys_line(World& world);

struct GameOverReset : Element {
  void on_create(World& world) override;
};

// "Вы проиграли!" over the game-over panel, drawn by the controller.
void draw_game_over_texts(World& world, const QuizController& sys, Canvas& canvas);

}  // namespace lq
