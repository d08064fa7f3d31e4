// The typed-answer level: a question, a one-word answer spelled on the letter keys or typed
// into the field. No clock, no lives: a question is left by answering it, by the skip hint
// or (a debug key) by Space.
#pragma once
#include <string>

#include "common/quiz_controller.h"
#include "quiz/panels.h"

namespace lq {

struct TypedController : QuizController {
  std::string true_text2;  // the second accepted answer

  void on_key(World& world, int key) override;
  void on_step(World& world) override;
  void own_fields(ElementFields& f) const override;
  TypedController() { mode = Mode::Typed; }
  void next_question(World& world) override;
  void skip_question(World& world) override;
  // The item's note on its answer: under the right verdict and on the reveal note.
  std::string source_line(const World& world) const override;
  std::string reveal_note(const World& world) const override { return source_line(world); }
  VerdictPlaces verdict_places() const override;
  // Counted in play: the statistics, and the review deck for a miss.
  void judged(World& world, bool right) override;

 private:
  void select_question(World& world);
};

// The typed-answer controller of the current screen, or null.
TypedController* typed_controller(const World& world);

// The answer test both inputs use: exactly one of the two accepted answers, character for
// character, case and "ё" included. Nothing empty is ever right, so a screen with nothing
// published accepts nothing.
bool is_accepted_answer(const TypedController& sys, const std::string& answer);

// A right answer from either input: one more answered question and its coins.
void credit_right_answer(World& world, TypedController& sys);

// While a verdict shows, the question is answered: neither input takes another answer (it
// would pay twice and leave a second next button behind). Nor does anything once the
// level-complete panel is up. (A level gives only the right verdict; a review round both.)
bool typed_answer_closed(const World& world);

// The question board: the question, each line centred.
struct TypedQuestionBoard : Element {
  void on_create(World&) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// The next button after a right answer on the letter keys: the multiple-choice next
// button, standing beside the word. Enter is the field's here: the field, not the button,
// goes on by it (otherwise the same Enter would go on and then submit the field).
struct WordNextButton : NextButton {
  void on_create(World&) override;
  void on_key(World&, int) override {}
};

// A right answer by the field moves straight on, with no verdict to stand under: its note
// comes for a few seconds with the right seal beside it, over the word's line, and goes
// sooner once the player is on to something else.
struct AnswerNote : Verdict {
  int question = 0;  // the question it was shown for: the one after the answered one
  void on_create(World& world) override;
  void on_timer(World& world) override;
  void on_step(World& world) override;
  void own_fields(ElementFields& f) const override;
};

}  // namespace lq
