#include "quiz/typed_controller.h"

#include "achievements/triggers.h"
#include "common/global_state.h"
#include "common/settings.h"
#include "common/source_line.h"
#include "common/style.h"
#include "common/ui.h"
#include "content/typed_bank.h"
#include "levels/level_buttons.h"
#include "quiz/learning.h"
#include "quiz/typed_keyboard.h"
#include "quiz/typed_layout.h"
#include "quiz/typed_replay.h"
#include "runtime/world.h"

namespace lq {

using namespace typed_layout;

// Space, a debug key: the question counts as answered and the next one comes, no coins.
// Taken with the keys, so the next question is the one selected in this same frame.
void TypedController::on_key(World& world, int key) {
  if (key != keys::kSpace || !settings(world).debug_keys) return;
  judged(world, false);  // a skip
  otvet += 1;
  global(world).add(&GlobalState::otvet_all, 1);
}

void TypedController::on_step(World& world) {
  check_quiz_achievements(world, *this);
  select_question(world);
}

void TypedController::own_fields(ElementFields& f) const {
  QuizController::own_fields(f);
  f.push_back(field<Element>("true_text2", &TypedController::true_text2));
}

// No clock here: the next question is just the next index.
void TypedController::next_question(World&) { otvet += 1; }

// A skip while the right verdict still shows moves past that verdict, as its next button
// would: otherwise the button, pressed afterwards, would pass a question over unseen.
void TypedController::judged(World& world, bool right) { count_in_play(world, *this, right); }

void TypedController::skip_question(World& world) {
  judged(world, false);
  if (world.exists<RightVerdict>()) {
    world.remove_all<RightVerdict>();
    world.remove_all<WordNextButton>();
  }
  otvet += 1;
}

std::string TypedController::source_line(const World& world) const {
  const TypedLevel* level = typed_level_for_screen(world.screen());
  if (!level || otvet < 0 || otvet >= int(level->items.size())) return "";
  const char* note = level->items[size_t(otvet)].note;
  return note ? note : "";
}

// The verdict stands on the word's line, which it empties: the seal at the line's left end,
// the note beside it (two lines at most, over the foot of the board), the next button at
// the right end. The keys stay in view.
VerdictPlaces TypedController::verdict_places() const {
  VerdictPlaces p;
  p.seal_x = 196;
  p.seal_y = kWordY;
  p.seal_scale = 0.27;
  p.source = {490, kWordY + 32, 470, 0};
  p.next_x = kNextX;
  p.next_y = kWordY;
  return p;
}

void TypedController::select_question(World& world) {
  const TypedLevel* level = typed_level_for_screen(world.screen());
  if (!level) return;
  lvl_next = level->lvl_next;
  // At or past the end: two raises in one frame (the next button and Space) still finish.
  if (otvet >= int(level->items.size())) {
    complete_level(world, *this, level->level);
    otvet = 0;  // the level starts again behind the panel
    return;
  }
  if (otvet < 0) return;
  const TypedItem& item = level->items[otvet];
  vopros = item.text;
  true_text = item.true_text;
  true_text2 = item.true_text2;
}

TypedController* typed_controller(const World& world) { return world.find_first<TypedController>(); }

bool is_accepted_answer(const TypedController& sys, const std::string& answer) {
  return !answer.empty() && (answer == sys.true_text || answer == sys.true_text2);
}

void credit_right_answer(World& world, TypedController& sys) {
  sys.judged(world, true);
  if (!sys.pays()) return;
  GlobalState& g = global(world);
  g.add(&GlobalState::otvet_all, 1);
  sys.money_click = saturating_add(sys.money_click, g.money_curr, 0, kCoinsMax);
}

bool typed_answer_closed(const World& world) {
  return world.exists<RightVerdict>() || world.exists<WrongVerdict>() || world.exists<LevelCompletePanel>();
}

void TypedQuestionBoard::on_create(World&) {
  picture = "s_board";
  scale_x = scale_y = kBoardScale;
}

// The question's leading line breaks are part of its text; the block is placed so that the
// lines that hold words sit in the middle of the board.
void TypedQuestionBoard::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  TypedController* sys = typed_controller(world);
  // Behind the level-complete panel the level has started again: its first question waits.
  if (!sys || sys->vopros.empty() || world.exists<LevelCompletePanel>()) return;
  const std::string& q = sys->vopros;
  int lines = 1, leading = 0;
  bool in_leading = true;
  for (char c : q) {
    if (c == '#') {
      ++lines;
      if (in_leading) ++leading;
    } else if (c != ' ') {
      in_leading = false;
    }
  }
  double h = world.metrics().line_height("font0");
  double shown = (lines - leading) * h;
  canvas.text("font0", x, y - shown / 2 - leading * h, q, Align::Center, colors::kInk, alpha);
}

void AnswerNote::on_create(World& world) {
  picture = "s_true";
  Verdict::on_create(world);
  set_timer(4.0);
}

void AnswerNote::on_timer(World& world) { world.remove(this); }

void AnswerNote::on_step(World& world) {
  TypedController* sys = typed_controller(world);
  auto* word = world.find<SpelledWord>("o_word");
  bool moved_on = !sys || sys->otvet != question || (word && !word->word.empty());
  if (moved_on || world.exists("o_replay") || world.exists("o_paper") || world.exists("o_table3") ||
      world.exists("o_truefalse"))
    world.remove(this);
}

void AnswerNote::own_fields(ElementFields& f) const {
  Verdict::own_fields(f);
  f.push_back(field<Element>("question", &AnswerNote::question));
}

void WordNextButton::on_create(World&) {
  picture = "s_dalee";
  x = kNextX;
  y = kWordY;
  layer = 41;
  modal = Modal::Area;  // a press on it is not a letter on the key below
}

}  // namespace lq
