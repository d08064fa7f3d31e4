// The review round (r_review): the due questions of the deck, each asked as its mode asks
// it, the poem and the portrait with their four answers, the typed question with the
// letter keys and the field. No clock, no lives, no hints, no coins, no awards: only the
// deck learns of the answers. Each question is a screen of its own; the round goes on from
// one to the next, and back leaves it at any time with what was answered kept.
#pragma once
#include <string>

#include "common/quiz_controller.h"
#include "quiz/typed_controller.h"

namespace lq {

struct BankQuestion;
struct Learning;

// What both review controllers do with an answer.
struct ReviewAnswer {
  std::string id;      // the card asked
  bool done = false;   // answered: the deck has heard
  bool right = false;  // and how
};

// A poem or portrait question of the round: the four answers judge it.
struct ReviewChoiceController : QuizController {
  ReviewAnswer card;
  int portrait = 0;  // 1: a portrait question (the face, the names below it)

  void on_create(World& world) override;
  void on_step(World& world) override;
  void next_question(World& world) override;
  std::string source_line(const World& world) const override;
  VerdictPlaces verdict_places() const override;
  void judged(World& world, bool right) override;
  bool pays() const override { return false; }
  void own_fields(ElementFields& f) const override;
};

// A typed question of the round: the same inputs and answer test as a typed level. Either
// answer ends the question with its verdict, the right answer under it.
struct ReviewTypedController : TypedController {
  ReviewAnswer card;

  void on_create(World& world) override;
  void on_key(World&, int) override {}  // no Space skip in a round
  void on_step(World& world) override;
  void next_question(World& world) override;
  void skip_question(World&) override {}
  std::string source_line(const World& world) const override;
  std::string reveal_note(const World&) const override { return ""; }
  VerdictPlaces verdict_places() const override;
  void judged(World& world, bool right) override;
  bool pays() const override { return false; }
};

// Lives on every screen of the round: the round's place ("Вопрос 3 из 10") and the card's
// box; when the screen ends other than for the next question, the round is over.
struct ReviewRoundHeader : Element {
  int question = 0;   // the question asked, from 1; 0 on the summary
  int questions = 0;  // in this round
  int asked_box = 0;  // the card's box when it was asked
  int box = 0;        // and now
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  void on_screen_end(World& world) override;
  // Backspace, Android's back button, leaves the round as the arrow does; on a typed
  // question it is the field's, which takes letters off with it.
  void on_key(World& world, int key) override;
  void own_fields(ElementFields& f) const override;
};

// The end of the round, or a round with nothing due: what was done and when the next
// review is due.
struct ReviewSummary : Element {
  void on_create(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// Another round, from the summary, while questions are still due.
struct ReviewMoreButton : Element {
  ReviewMoreButton() {
    focusable = true;
    focus_rank = 5;  // the summary's main action
  }
  void on_create(World&) override { picture = "s_button"; }
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// When the next question is due, as the player reads it: "завтра, 2 января".
std::string next_review_text(const Learning& learning, int today);

}  // namespace lq
