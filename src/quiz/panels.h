// The player's side of a multiple-choice level: board, time, feathers, answer buttons,
// verdicts, the next button and the two panels that end a level.
#pragma once
#include "runtime/element.h"

namespace lq {

struct QuizController;

// The question board: the controller's question, left-aligned.
struct o_table : Element {
  void on_create(World&) override { picture = "s_board"; }
  void on_draw(World& world, Canvas& canvas) override;
};

// The seconds left, while the time limit is in force.
struct o_time : Element {
  void on_create(World&) override { picture = "s_clock"; }
  void on_draw(World& world, Canvas& canvas) override;
};

// Answer button k shows and answers with choice k.
struct AnswerButton : Element {
  int k = 1;
  void on_create(World&) override { picture = "s_answer"; }
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

struct o_true : Element {
  void on_create(World&) override;
};

// The wrong verdict counts the error when it appears.
struct o_false : Element {
  void on_create(World& world) override;
};

struct o_dalee : Element {
  void on_create(World&) override;
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// Level complete: announces the opened level and the coins; a click credits them.
struct o_table3 : Element {
  void on_create(World&) override;
  void on_step(World& world) override;
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// Game over: a click resets the level's controller and leaves for the mode choice.
struct o_table8 : Element {
  void on_create(World&) override;
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

struct o_gameover : Element {
  void on_create(World& world) override;
};

// "Вы проиграли!" over the game-over panel, drawn by the controller.
void draw_game_over_texts(World& world, const QuizController& sys, Canvas& canvas);

}  // namespace lq
