#include "hints/hints.h"

#include <string>

#include "common/global_state.h"
#include "common/quiz_controller.h"
#include "common/source_line.h"
#include "common/style.h"
#include "common/ui.h"
#include "runtime/world.h"
#include "save/profile.h"

namespace lq {

namespace {
constexpr double kRestingAlpha = 0.4;
constexpr double kNoteWidth = 480;  // the reveal note's text, within the note's calm middle
}  // namespace

void HintButton::on_step(World& world) {
  rest = question_settled(world) ? 1 : 0;
  count = stock(world);
}

void HintButton::on_draw(World& world, Canvas& canvas) {
  if (picture.empty()) return;
  const double shown = alpha * (rest ? kRestingAlpha : 1.0);
  canvas.picture(picture, frame, x, y, scale_x, scale_y, shown);
  if (count < 0) return;
  // The seal over the plate's top right corner: round for two figures, a pill for more;
  // a stock in the thousands reads "999+".
  constexpr const char* kFont = "f_small";
  constexpr double kSealX = 38, kSealY = -24;
  std::string n = count > 999 ? "999+" : std::to_string(count);
  TextMetrics& m = world.metrics();
  canvas.picture(n.size() > 2 ? "s_count_wide" : "s_count", 0, x + kSealX, y + kSealY, 1, 1, shown);
  canvas.text(kFont, x + kSealX, y + kSealY - m.line_height(kFont) / 2, n, Align::Center, colors::kPaper,
              shown);
}

void HintButton::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("rest", &HintButton::rest));
  f.push_back(field<Element>("count", &HintButton::count));
}

int RevealButton::stock(World& world) const { return global(world).otvet_pod; }
int SkipButton::stock(World& world) const { return global(world).next; }

void FiftyFiftyButton::on_click(World& world) {
  if (question_settled(world)) return;
  global(world).add(&GlobalState::podsk, 1);
  frame = 1;
  if (num == 0) tr = num = 1;
}

void FiftyFiftyButton::own_fields(ElementFields& f) const {
  HintButton::own_fields(f);
  f.push_back(field<Element>("tr", &FiftyFiftyButton::tr));
  f.push_back(field<Element>("num", &FiftyFiftyButton::num));
}

void RevealButton::on_step(World& world) {
  HintButton::on_step(world);
  if (global(world).otvet_pod == 0) {
    frame = 1;
    num = 1;
  }
}

// A second press while the answer is already on show counts as a hint press and no more:
// it must not spend another reveal on the same answer.
void RevealButton::on_click(World& world) {
  if (question_settled(world)) return;
  GlobalState& g = global(world);
  g.add(&GlobalState::podsk, 1);
  if (num == 0 && g.otvet_pod != 0 && !world.exists<RevealNote>()) {
    world.create<RevealNote>();
    world.create<RevealCloseButton>();
    g.add(&GlobalState::otvet_pod, -1);
    // The answer was shown, not found: the question is missed.
    if (QuizController* sys = quiz_controller(world)) sys->judged(world, false);
    save_profile(world);  // a reveal spent stays spent, even if the game is killed now
  }
}

void RevealButton::own_fields(ElementFields& f) const {
  HintButton::own_fields(f);
  f.push_back(field<Element>("num", &RevealButton::num));
}

void SkipButton::on_step(World& world) {
  HintButton::on_step(world);
  if (global(world).next == 0) frame = 1;
}

void SkipButton::on_click(World& world) {
  if (question_settled(world)) return;
  GlobalState& g = global(world);
  g.add(&GlobalState::podsk, 1);
  if (g.next != 0) {
    if (QuizController* sys = quiz_controller(world)) sys->skip_question(world);
    g.add(&GlobalState::next, -1);
    save_profile(world);  // a skip spent stays spent, even if the game is killed now
  }
}

void SkipButton::own_fields(ElementFields& f) const {
  HintButton::own_fields(f);
  f.push_back(field<Element>("num", &SkipButton::num));
}

void RevealNote::on_create(World& world) {
  picture = "s_paper";
  x = kRoomWidth / 2.0;
  y = kRoomHeight / 2.0;
  layer = 45;
  modal = Modal::Area;  // a tap on the note is not an answer below it
  if (QuizController* sys = quiz_controller(world)) {
    answer = sys->true_text;
    note = sys->reveal_note(world);
    question = sys->otvet;
  }
}

void RevealNote::on_step(World& world) {
  QuizController* sys = quiz_controller(world);
  if (sys && sys->otvet == question && !world.exists("o_table3") && !world.exists("o_table8")) return;
  world.remove_all<RevealNote>();
  world.remove_all<RevealCloseButton>();
}

bool RevealNote::on_escape(World& world) {
  world.remove_all("o_paper");
  world.remove_all("o_dalee2");
  return true;
}

void RevealNote::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("answer", &RevealNote::answer));
  f.push_back(field<Element>("question", &RevealNote::question));
}

void RevealNote::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  // With a note everything stands higher: the note goes between the answer and the close
  // button, which stands lower (o_dalee2).
  double top = note.empty() ? y - 92 : y - 94;
  canvas.text("f_pod2", x, top, "Осталось подсказок: " + std::to_string(global(world).otvet_pod),
              Align::Center, colors::kSepia, alpha);
  TextMetrics& m = world.metrics();
  double h = m.line_height("f_pod");
  if (note.empty()) {
    canvas.text("f_pod", x, y - 8 - h / 2, answer, Align::Center, colors::kInk, alpha);
    return;
  }
  top += m.line_height("f_pod2") - 4;
  canvas.text("f_pod", x, top, answer, Align::Center, colors::kInk, alpha);
  canvas.text(kSourceFont, x, top + h - 2, fit_source(m, note, kNoteWidth), Align::Center, colors::kSepia,
              alpha);
}

void RevealCloseButton::on_create(World& world) {
  picture = "s_dalee2";
  layer = 46;
  if (auto* paper = world.find<RevealNote>()) {
    x = paper->x;
    y = paper->y + (!paper->note.empty() ? 76 : 60);
  }
}

void RevealCloseButton::on_click(World& world) {
  world.remove_all<RevealNote>();
  world.remove(this);
}

void RevealCloseButton::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  draw_centred_label(world, canvas, *this, "Закрыть", "f_shop", colors::kInk);
}

void register_hint_kinds(Registry& registry) {
  registry.define<FiftyFiftyButton>("o_pod1", "fifty-fifty hint: blanks two wrong choices of the question");
  registry.define<RevealButton>(
      "o_50", "answer reveal hint: spends a reveal and opens the note with the right answer");
  registry.define<SkipButton>("o_next",
                              "skip hint: spends a skip and moves past the question (typed answers)");
  registry.define<RevealNote>("o_paper", "the reveal note: the right answer and the reveals left");
  registry.define<RevealCloseButton>("o_dalee2", "closes the reveal note");
}

}  // namespace lq
