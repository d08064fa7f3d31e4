#include "quiz/review_round.h"

#include <vector>

#include "common/adverts.h"
#include "common/source_line.h"
#include "common/ui.h"
#include "content/poem_bank.h"
#include "content/portrait_bank.h"
#include "content/typed_bank.h"
#include "quiz/kinds.h"
#include "quiz/learning.h"
#include "quiz/panels.h"
#include "quiz/portrait_controller.h"
#include "quiz/typed_field.h"
#include "quiz/typed_keyboard.h"
#include "quiz/typed_layout.h"
#include "review/questions.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace lq {

namespace {

using namespace layout;

constexpr const char* kScreen = "r_review";

std::string or_empty(const char* s) { return s ? s : ""; }

// "1 вопрос", "3 вопроса", "5 вопросов": the noun's form that goes with n.
std::string counted(int n, const char* one, const char* few, const char* many) {
  int tens = n % 100, units = n % 10;
  const char* form = (tens >= 11 && tens <= 14)   ? many
                     : units == 1                 ? one
                     : (units >= 2 && units <= 4) ? few
                                                  : many;
  return std::to_string(n) + " " + form;
}

std::string date_words(int day) {
  static const char* kMonths[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                  "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
  int date = date_of_day(day);
  return std::to_string(date % 100) + " " + kMonths[(date / 100 % 100) - 1];
}

const BankQuestion* current_question(const ReviewRound& r) {
  return r.current < r.ids.size() ? find_bank_question(r.ids[r.current]) : nullptr;
}

// The deck hears of an answer once; the round keeps its tally for the summary.
void answer_card(World& world, ReviewAnswer& card, bool right) {
  if (card.done) return;
  card.done = true;
  card.right = right;
  Learning* l = learning(world);
  if (!l) return;
  ReviewRound& r = l->round;
  r.reviewed += 1;
  if (right) r.right += 1;
  switch (l->deck.answer(card.id, right, learning_today(world))) {
    case ReviewMove::Learned:
      r.learned += 1;
      [[fallthrough]];
    case ReviewMove::Up:
      r.moved_up += 1;
      break;
    case ReviewMove::BackToBox1:
      r.back_to_box1 += 1;
      break;
    case ReviewMove::None:
      break;
  }
}

// The next question is a screen of its own; after the last, the summary.
void advance_round(World& world) {
  Learning* l = learning(world);
  if (!l) return;
  l->round.current += 1;
  l->round.advancing = true;
  world.goto_screen(kScreen);
}

void start_round(Learning& l, int today) {
  l.round = {};
  l.round.active = true;
  l.round.ids = l.deck.due(today, kRoundQuestions);
}

// Laid out as the mode's own levels are, without the clock, the feathers and the hints.
void choice_question(World& w, const BankQuestion& q, const std::string& id) {
  const ChoiceScreenLook& look = mode_info(q.mode).look;
  auto* sys = w.create<ReviewChoiceController>();
  sys->mode = q.mode;
  sys->card.id = id;
  std::string* vars[] = {&sys->var1, &sys->var2, &sys->var3, &sys->var4};
  const auto& choices = q.poem ? q.poem->choices : q.portrait->choices;
  const int correct = q.poem ? q.poem->correct : q.portrait->correct;
  for (size_t k = 0; k < 4; ++k) *vars[k] = or_empty(choices[k]);
  sys->true_text = correct >= 1 && correct <= 4 ? *vars[size_t(correct - 1)] : "";
  if (q.poem) {
    sys->vopros = or_empty(q.poem->text);
    w.create<QuestionBoard>(512, 196);
  } else {
    sys->portrait = 1;
    show_portrait(w, or_empty(q.portrait->portrait));
  }
  w.create("o_button", 282, look.answers_y1);
  w.create("o_button2", 742, look.answers_y1);
  w.create("o_button3", 282, look.answers_y2);
  w.create("o_button4", 742, look.answers_y2);
  text(w, "o_heading", look.heading_x, look.heading_y, look.heading, look.heading_font, colors::kInk)
      ->centred = look.heading_centred ? 1 : 0;
  text(w, "o_title", look.level_x, look.level_y, "Уровень " + std::to_string(q.level), "f_card",
       colors::kSepia);
}

void typed_question(World& w, const BankQuestion& q, const std::string& id) {
  auto* sys = w.create<ReviewTypedController>();
  sys->mode = Mode::Typed;
  sys->card.id = id;
  sys->vopros = or_empty(q.typed->text);
  sys->true_text = or_empty(q.typed->true_text);
  sys->true_text2 = or_empty(q.typed->true_text2);
  create_typed_inputs(w);
}

void review_screen(World& w) {
  background(w);
  hide_adverts(w);
  back(w, "r_menu");
  Learning* l = learning(w);
  if (!l) return;
  ReviewRound& r = l->round;
  if (!r.active) start_round(*l, learning_today(w));
  // A card that left the deck while the round ran (it cannot now; a guard all the same).
  while (r.current < r.ids.size() && (!current_question(r) || !l->deck.find(r.ids[r.current]))) ++r.current;
  auto* header = w.create<ReviewRoundHeader>();
  const BankQuestion* q = current_question(r);
  if (header && q) {
    header->question = int(r.current) + 1;
    header->questions = int(r.ids.size());
    const ReviewCard* card = l->deck.find(r.ids[r.current]);
    header->asked_box = header->box = card ? card->box : 0;
  }
  title(w, "Повторение");
  if (!q) {
    w.create<ReviewSummary>();
    if (l->deck.due_count(learning_today(w)) > 0) w.create<ReviewMoreButton>(512, 440);
    return;
  }
  if (q->typed)
    typed_question(w, *q, r.ids[r.current]);
  else
    choice_question(w, *q, r.ids[r.current]);
}

}  // namespace

void ReviewChoiceController::on_create(World&) { layer = 52; }

// Nothing runs by itself in a round: no clock, no achievement checks.
void ReviewChoiceController::on_step(World&) {}

void ReviewChoiceController::next_question(World& world) { advance_round(world); }

std::string ReviewChoiceController::source_line(const World& world) const {
  Learning* l = learning(world);
  const BankQuestion* q = l ? current_question(l->round) : nullptr;
  if (!q) return "";
  if (q->poem) return poem_source(*q->poem);
  const PortraitKind* writer = q->portrait ? portrait_kind(or_empty(q->portrait->portrait)) : nullptr;
  return writer ? portrait_source(*writer) : "";
}

VerdictPlaces ReviewChoiceController::verdict_places() const {
  return portrait ? kPortraitVerdict : VerdictPlaces{};
}

void ReviewChoiceController::judged(World& world, bool right) { answer_card(world, card, right); }

void ReviewChoiceController::own_fields(ElementFields& f) const {
  QuizController::own_fields(f);
  f.push_back(field<Element>("portrait", &ReviewChoiceController::portrait));
}

void ReviewTypedController::on_create(World&) {}

// The inputs answer as on a level; here either answer ends the question with its verdict.
// A wrong word brings the verdict in place of the overlay that would let the player try
// again; a right one by the field stays on this question instead of moving on.
void ReviewTypedController::on_step(World& world) {
  if (card.done && !card.right && world.exists("o_replay")) {
    world.remove_all("o_replay");
    if (auto* word = world.find<SpelledWord>("o_word")) word->word.clear();
    if (auto* field = world.find<TextField>("o_input")) {
      field->text.clear();
      field->caret = field->shift = 0;
    }
    if (!world.exists<WrongVerdict>()) {
      world.create<WrongVerdict>();
      world.create<WordNextButton>();
    }
  }
  if (otvet != 0) {
    otvet = 0;
    world.remove_all<AnswerNote>();
    if (!world.exists<RightVerdict>()) {
      world.create<RightVerdict>();
      world.create<WordNextButton>();
    }
  }
}

void ReviewTypedController::next_question(World& world) { advance_round(world); }

// After a miss the verdict says what the answer was, then the note on it.
std::string ReviewTypedController::source_line(const World& world) const {
  Learning* l = learning(world);
  const BankQuestion* q = l ? current_question(l->round) : nullptr;
  std::string note = q && q->typed ? or_empty(q->typed->note) : "";
  if (!card.done || card.right) return note;
  return "Ответ: " + true_text + (note.empty() ? "" : "#" + note);
}

// A miss's verdict has one line more (the answer): it keeps below the question board and
// lies over the keys' top row instead, as no key takes an answer any more.
VerdictPlaces ReviewTypedController::verdict_places() const {
  VerdictPlaces p = TypedController::verdict_places();
  p.source.top_min = typed_layout::kBoardY + 210 * typed_layout::kBoardScale / 2;
  return p;
}

void ReviewTypedController::judged(World& world, bool right) { answer_card(world, card, right); }

void ReviewRoundHeader::on_step(World& world) {
  Learning* l = learning(world);
  if (!l || question == 0) return;
  const ReviewCard* card = l->deck.find(l->round.ids[size_t(question - 1)]);
  box = card ? (card->learned ? kBoxes + 1 : card->box) : 0;
}

// Top right, where a level has its feathers (the middle of the top edge stays free): how
// far into the round the player is, and the card's box; once answered, where it went. The
// two lines stand where a typed level has its level and question, inside the frame.
void ReviewRoundHeader::on_draw(World& world, Canvas& canvas) {
  if (question == 0) return;
  canvas.text("f_card", 890, 24, "Вопрос " + std::to_string(question) + " из " + std::to_string(questions),
              Align::Center, colors::kSepia, alpha);
  std::string where = "Коробка " + std::to_string(asked_box) + " из " + std::to_string(kBoxes);
  if (box > kBoxes)
    where = "Выучен!";
  else if (box > asked_box)
    where = "Теперь в коробке " + std::to_string(box);
  else if (world.exists<WrongVerdict>())
    where = "Снова в коробке 1";
  canvas.text("f_pod2", 890, 70 - world.metrics().line_height("f_pod2") / 2, where, Align::Center,
              box > asked_box ? colors::kGreen : colors::kSepia, alpha);
}

void ReviewRoundHeader::on_key(World& world, int key) {
  if (key == keys::kBackspace && !world.exists("o_input")) world.goto_screen("r_menu");
}

void ReviewRoundHeader::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("question", &ReviewRoundHeader::question));
  f.push_back(field<Element>("questions", &ReviewRoundHeader::questions));
  f.push_back(field<Element>("asked_box", &ReviewRoundHeader::asked_box));
  f.push_back(field<Element>("box", &ReviewRoundHeader::box));
}

void ReviewRoundHeader::on_screen_end(World& world) {
  Learning* l = learning(world);
  if (!l) return;
  if (!l->round.advancing) l->round.active = false;
  l->round.advancing = false;
}

void ReviewSummary::on_create(World&) {
  picture = "s_popup";
  x = kRoomWidth / 2.0;
  y = 150;
}

void ReviewSummary::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  Learning* l = learning(world);
  if (!l) return;
  const ReviewRound& r = l->round;
  const int today = learning_today(world);
  struct Line {
    std::string text;
    const char* font;
    Color color;
  };
  std::vector<Line> lines;
  if (r.reviewed == 0) {
    lines.push_back(
        {r.ids.empty() ? "Повторять пока нечего" : "Повторение прервано", "f_dost", colors::kRed});
    if (l->deck.size() == 0) {
      lines.push_back({"Вопросы, на которых вы ошибётесь в игре,", "font0", colors::kInk});
      lines.push_back({"придут сюда и вернутся через день, три, неделю…", "font0", colors::kInk});
    } else {
      lines.push_back({"В колоде " + counted(l->deck.size(), "вопрос", "вопроса", "вопросов") + ", выучено " +
                           std::to_string(l->deck.learned_count()) + ".",
                       "font0", colors::kInk});
      lines.push_back({next_review_text(*l, today), "font0", colors::kSepia});
    }
  } else {
    lines.push_back({"Повторение окончено", "f_dost", colors::kRed});
    lines.push_back({"Повторено: " + std::to_string(r.reviewed) + ", верно: " + std::to_string(r.right),
                     "font0", colors::kInk});
    std::string moves = "Выше на коробку: " + std::to_string(r.moved_up);
    if (r.learned > 0) moves += " (выучено: " + std::to_string(r.learned) + ")";
    moves += ", снова в первую: " + std::to_string(r.back_to_box1);
    lines.push_back({moves, "font0", colors::kInk});
    lines.push_back({next_review_text(*l, today), "font0", colors::kSepia});
  }
  // The lines stand together in the middle of the panel's calm part (y - 16 .. y + 196).
  TextMetrics& m = world.metrics();
  double height = 6;
  for (const Line& line : lines) height += m.line_height(line.font);
  double top = y + 90 - height / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    canvas.text(lines[i].font, x, top, lines[i].text, Align::Center, lines[i].color, alpha);
    top += m.line_height(lines[i].font) + (i == 0 ? 6 : 0);
  }
}

void ReviewMoreButton::on_click(World& world) {
  world.play_sound("tap");
  if (Learning* l = learning(world)) l->round.active = false;
  world.goto_screen(kScreen);
}

void ReviewMoreButton::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  Learning* l = learning(world);
  int due = l ? l->deck.due_count(learning_today(world)) : 0;
  draw_centred_label(world, canvas, *this, "Повторить ещё " + std::to_string(due), "f_dost", colors::kPaper);
}

std::string next_review_text(const Learning& learning, int today) {
  if (learning.deck.size() == 0) return "Колода пуста.";
  int next = learning.deck.next_due(today);
  if (next < 0) return "Все вопросы колоды выучены.";
  int due = learning.deck.due_count(today);
  if (next <= today) return "Сегодня ждёт ещё " + counted(due, "вопрос", "вопроса", "вопросов") + ".";
  int days = next - today;
  std::string when = days == 1 ? "завтра" : "через " + counted(days, "день", "дня", "дней");
  return "Следующее повторение " + when + ", " + date_words(next) + ".";
}

void register_review_kinds(Registry& registry) {
  registry.define<ReviewChoiceController>("o_review",
                                          "review round: a poem or portrait question of the deck, judged "
                                          "by the four answers; moves its card, pays nothing");
  registry.define<ReviewTypedController>("o_review2",
                                         "review round: a typed question of the deck, judged by the "
                                         "keys or the field; moves its card, pays nothing");
  registry.define<ReviewRoundHeader>("o_review_round",
                                     "review round: where in the round the player is and the card's box");
  registry.define<ReviewSummary>("o_review_summary",
                                 "review round: what the round did and when the next review is due");
  registry.define<ReviewMoreButton>("o_review_more", "review round: another round while questions are due");
}

void register_review_screens(Registry& registry) { registry.add_screen(kScreen, review_screen); }

}  // namespace lq
