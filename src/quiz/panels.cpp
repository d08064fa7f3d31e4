#include "quiz/panels.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "achievements/awards.h"
#include "common/global_state.h"
#include "common/player_settings.h"
#include "common/quiz_controller.h"
#include "common/source_line.h"
#include "common/style.h"
#include "common/ui.h"
#include "hints/hints.h"
#include "levels/level_buttons.h"
#include "quiz/learning.h"
#include "runtime/world.h"
#include "save/profile.h"
#include "save/settings_file.h"

namespace lq {

namespace {
constexpr double kCentreX = kRoomWidth / 2.0, kCentreY = kRoomHeight / 2.0;
constexpr double kMarkScale = 0.27;  // the answer slips' seals: the size the typed mode's seal has

// A panel that ends the level dims the level below it, so that nothing of it reads as
// still in play.
void dim_the_level(Canvas& canvas) { canvas.rect(0, 0, kRoomWidth, kRoomHeight, colors::kInk, 0.55); }

// The last level of a mode opens nothing: its panel says the mode is done.
bool last_level(const World& world) {
  Mode mode;
  int level;
  return parse_level_screen(world.screen(), mode, level) && level == 18;
}
}  // namespace

void QuestionBoard::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  QuizController* sys = quiz_controller(world);
  // Behind the level-complete panel the level has started again: its first question waits.
  if (!sys || sys->vopros.empty() || world.exists<LevelCompletePanel>()) return;
  // Verse reads from the left margin; the block sits in the middle of the page under the
  // board's heading line, its lines drawn closer where a stanza of five would not fit.
  constexpr double kVerseTop = -61, kVerseBottom = 87;  // from the board's middle
  std::vector<std::string_view> lines;
  std::string_view rest = sys->vopros;
  for (size_t hash; (hash = rest.find('#')) != std::string_view::npos; rest.remove_prefix(hash + 1))
    lines.push_back(rest.substr(0, hash));
  lines.push_back(rest);
  const double room = kVerseBottom - kVerseTop, line_h = world.metrics().line_height("font0");
  const double gaps = double(lines.size() - 1);
  const double pitch = gaps > 0 ? std::min(line_h, (room - line_h) / gaps) : line_h;
  double top = y + kVerseTop + (room - pitch * gaps - line_h) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (i > 0 && !line.empty() && line.front() == ' ') line.remove_prefix(1);  // "# " breaks a line
    canvas.text("font0", x - 430, top + pitch * double(i), line, Align::Left, colors::kInk, alpha);
  }
}

void ClockDisplay::on_draw(World& world, Canvas& canvas) {
  if (global(world).time_del != 0) return;
  QuizController* sys = quiz_controller(world);
  if (!sys) return;
  draw_self(canvas);
  double h = world.metrics().line_height("f_time");
  // The plate is dark: paper-coloured digits, turning amber for the last seconds.
  Color c = sys->time <= 5 ? Color{0xff, 0xb2, 0x5a} : colors::kPaper;
  canvas.text("f_time", x + 18, y - h / 2, std::to_string(sys->time), Align::Center, c, alpha);
}

bool press_would_reach(const World& world, const Element& e) {
  Rect r;
  return e.area(world.pictures(), r) && e.layer >= world.press_floor({r.centre_x(), r.centre_y()});
}

void AnswerButton::on_key(World& world, int key) {
  if (key == '0' + k && press_would_reach(world, *this)) answer(world);
}

void AnswerButton::answer(World& world) {
  // One question, one verdict: while a verdict shows, the buttons rest.
  if (world.exists("o_truefalse")) return;
  QuizController* sys = quiz_controller(world);
  if (!sys) return;
  const std::string& chosen = sys->choice(k);
  if (chosen.empty()) return;  // a slot the fifty-fifty blanked
  bool right = chosen == sys->true_text;
  sys->judged(world, right);
  if (auto* verdict = world.create<Verdict>(right ? "o_true" : "o_false")) verdict->chosen = k;
  world.create<NextButton>();
  if (!right || !sys->pays()) return;
  GlobalState& g = global(world);
  sys->on_right_answer(world);
  sys->money_click = saturating_add(sys->money_click, g.money_curr, 0, kCoinsMax);
  g.add(&GlobalState::otvet_all, 1);
}

void AnswerButton::on_step(World& world) {
  mark = 0;
  auto* verdict = dynamic_cast<const Verdict*>(world.find("o_truefalse"));
  QuizController* sys = quiz_controller(world);
  if (!verdict || !sys || sys->choice(k).empty()) return;
  if (verdict->kind == "o_false")
    mark = sys->choice(k) == sys->true_text ? 1 : verdict->chosen == k ? 2 : 0;
  else
    mark = verdict->chosen == k ? 1 : 0;
}

// The mark: a small seal of the verdict's kind pressed at the slip's left end, clear of the
// name, and an edge of its colour inside the stitching.
void AnswerButton::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  QuizController* sys = quiz_controller(world);
  if (sys && !world.exists<LevelCompletePanel>())
    draw_centred_label(world, canvas, *this, sys->choice(k), "font0", colors::kInk);
  Rect r;
  if (mark == 0 || !area(world.pictures(), r)) return;
  Color c = mark == 1 ? colors::kGreen : colors::kRed;
  double l = r.left + 4, t = r.top + 4, rr = r.right - 4, b = r.bottom - 8, w = 3;
  canvas.line(l, t, rr, t, w, c);
  canvas.line(l, b, rr, b, w, c);
  canvas.line(l, t, l, b, w, c);
  canvas.line(rr, t, rr, b, w, c);
  canvas.picture(mark == 1 ? "s_true" : "s_false", 0, r.left + 44, (t + b) / 2, kMarkScale, kMarkScale,
                 alpha);
}

void AnswerButton::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("k", &AnswerButton::k));
  f.push_back(field<Element>("mark", &AnswerButton::mark));
}

void Verdict::on_create(World& world) {
  layer = 40;
  QuizController* sys = quiz_controller(world);
  VerdictPlaces p = sys ? sys->verdict_places() : VerdictPlaces{};
  x = p.seal_x;
  y = p.seal_y;
  scale_x = scale_y = p.seal_scale;
  place = p.source;
  if (sys) source = sys->source_line(world);
}

void Verdict::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  draw_source_card(world, canvas, {source, "", ""}, place, alpha);
}

void Verdict::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("chosen", &Verdict::chosen));
  f.push_back(field<Element>("source", &Verdict::source));
}

void RightVerdict::on_create(World& world) {
  world.play_sound("right");
  picture = "s_true";
  Verdict::on_create(world);
}

void WrongVerdict::on_create(World& world) {
  world.play_sound("wrong");
  picture = "s_false";
  Verdict::on_create(world);
  if (QuizController* sys = quiz_controller(world)) sys->net += 1;
}

void NextButton::on_create(World& world) {
  picture = "s_dalee";
  VerdictPlaces p = quiz_controller(world) ? quiz_controller(world)->verdict_places() : VerdictPlaces{};
  x = p.next_x;
  y = p.next_y;
  layer = 41;
}

void NextButton::on_key(World& world, int key) {
  if (key != keys::kEnter || world.exists<LevelCompletePanel>() || world.exists<GameOverPanel>()) return;
  if (press_would_reach(world, *this)) on_click(world);
}

void NextButton::on_click(World& world) {
  world.play_sound("tap");
  if (world.exists<RightVerdict>())
    world.remove_all<RightVerdict>();
  else if (world.exists<WrongVerdict>())
    world.remove_all<WrongVerdict>();
  if (QuizController* sys = quiz_controller(world)) sys->next_question(world);
  world.remove(this);
}

void NextButton::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  draw_centred_label(world, canvas, *this, "Далее", "f_dost", colors::kPaper);
}

void complete_level(World& world, QuizController& sys, int level) {
  const ModeInfo& mode = mode_info(sys.mode);
  GlobalState& g = global(world);
  const bool now = !world.exists<LevelCompletePanel>();
  if (now) {
    if (mode.bonus_every_level || level == 1)
      sys.money_click = saturating_add(sys.money_click, g.money_curr, 0, kCoinsMax);
    world.create<LevelCompletePanel>();  // the level's coins, bonus and all, wait in the profile
  }
  count_level_completed(world, mode.mode, level);
  for (const LevelAward& a : mode.awards)
    if (a.flag && a.level == level) attempt_level_award(world, a.flag);
  if (level < kLevels)
    if (int* flag = unlock_flag(world, mode.mode, level + 1)) *flag = 1;
  if (now) save_profile(world);
}

namespace {

// The level's coins into the purse, as the level-complete panel's tap (or one of its
// buttons) gives them: in one save with the pending amount cleared.
void credit_level(World& world) {
  if (QuizController* sys = quiz_controller(world)) {
    global(world).money_pending = sys->money_click;
    credit_pending_coins(world);
    sys->money_click = 0;
  }
}

}  // namespace

void LevelCompletePanel::on_create(World& world) {
  if (QuizController* sys = quiz_controller(world)) {
    global(world).money_pending = sys->money_click;
    save_profile(world);
  }
  world.play_sound("complete");
  picture = "s_table3";
  x = kCentreX;
  y = kCentreY;
  layer = 50;
  modal = Modal::Screen;  // the level is over: nothing below answers any more
  add_panel_buttons(world, *this, false);
}

void LevelCompletePanel::on_step(World& world) {
  if (world.screen() == "r_choose2") {
    world.remove(this);
    on_screen_end(world);
  }
}

void LevelCompletePanel::on_screen_end(World& world) {
  if (global(world).money_pending == 0) return;
  global(world).money_pending = 0;
  save_profile(world);
}

void LevelCompletePanel::on_key(World& world, int key) {
  if (key == keys::kEnter && press_would_reach(world, *this)) on_click(world);
}

void LevelCompletePanel::on_click(World& world) {
  world.remove(this);
  if (QuizController* sys = quiz_controller(world)) {
    credit_level(world);
    world.goto_screen(sys->grid_screen());
  }
}

void LevelCompletePanel::on_draw(World& world, Canvas& canvas) {
  dim_the_level(canvas);
  draw_self(canvas);
  QuizController* sys = quiz_controller(world);
  if (!sys) return;
  std::string n = std::to_string(sys->lvl_next);
  double big = world.metrics().line_height("f_table_lvl");
  canvas.text("f_table_lvl", x - 195, y - big / 2 - 6, n, Align::Center, colors::kRed, alpha);
  double line = world.metrics().line_height("f_table_text");
  std::string opened = last_level(world) ? "- Вы прошли все уровни!" : "- Вы открыли " + n + " уровень!";
  canvas.text("f_table_text", x - 95, y - line - 6, opened, Align::Left, colors::kInk, alpha);
  canvas.text("f_table_text", x - 95, y + 6,
              "- Вы заработали " + std::to_string(sys->money_click) + " монет!", Align::Left, colors::kInk,
              alpha);
  // The tap hint's place holds the next steps' buttons.
}

void GameOverPanel::on_create(World& world) {
  world.play_sound("gameover");
  picture = "s_table8";
  x = kCentreX;
  y = kRoomHeight / 4.0;
  layer = 51;
  modal = Modal::Screen;  // the level is lost: like a dialog, it takes every press until it is answered
  add_panel_buttons(world, *this, true);
}

void GameOverPanel::on_draw(World&, Canvas& canvas) {
  dim_the_level(canvas);
  draw_self(canvas);
  // The tap hint's place, at the foot of the panel, holds the next steps' buttons.
}

void GameOverPanel::on_key(World& world, int key) {
  if (key == keys::kEnter && press_would_reach(world, *this)) on_click(world);
}

void GameOverPanel::on_click(World& world) {
  if (QuizController* sys = quiz_controller(world)) sys->restart_after_game_over(world);
  world.remove_all<WrongVerdict>();
  world.remove_all<NextButton>();
  world.goto_screen("r_choose2");
  world.remove(this);
}

void PanelButton::on_step(World& world) {
  if (!world.exists(panel)) world.remove(this);
}

namespace {

void to_grid(World& world) {
  if (QuizController* sys = quiz_controller(world)) world.goto_screen(sys->grid_screen());
}

}  // namespace

void add_panel_buttons(World& world, const Element& panel, bool lost) {
  Rect r;
  if (!panel.area(world.pictures(), r)) return;
  Mode mode;
  int level = 0;
  const bool on_level = parse_level_screen(world.screen(), mode, level);
  const std::string here = world.screen();
  struct Step {
    const char* kind;
    const char* label;
    std::function<void(World&)> act;
  };
  std::vector<Step> steps;
  if (lost) {
    steps.push_back({"o_again", "Ещё раз", [here](World& w) { w.goto_screen(here); }});
    steps.push_back({"o_tolevels", "К уровням", to_grid});
  } else {
    if (on_level && level < 18)
      steps.push_back({"o_further", "Дальше", [mode, level](World& w) {
                         credit_level(w);
                         w.goto_screen(level_screen(mode, level + 1));
                       }});
    steps.push_back({"o_tolevels", "К уровням", [](World& w) {
                       credit_level(w);
                       to_grid(w);
                     }});
  }
  // After a win, in the panel's lower band right of the wreath; after a loss, across the
  // small panel's foot, clear of the answers below. Both where the tap hint would go.
  const double width = lost ? 200 : 176, gap = lost ? 40 : 20, height = layout::kReach;
  const double total = double(steps.size()) * width + double(steps.size() - 1) * gap;
  const double middle = lost ? r.centre_x() - 70 : r.centre_x() + 90;  // clear of the broken quill
  const double y = lost ? r.bottom + 2 : r.bottom - 62;                // a win: inside the double rule
  double cx = middle - total / 2 + width / 2;
  for (const Step& step : steps) {
    auto* b = world.create<PanelButton>(step.kind, cx, y);
    b->panel = panel.kind;
    b->label = step.label;
    b->width = width;
    b->height = height;
    b->act = step.act;
    b->layer = panel.layer + 1;
    b->modal = Element::Modal::Area;  // a press on it is its own, not the panel's too
    cx += width + gap;
  }
}

void add_keys_line(World& world) {
  if (world.display().is_android() || player_settings(world).keys_shown) return;
  world.create("o_keysline", kRoomWidth / 2.0, 530);
}

void KeysLine::on_create(World& world) {
  layer = 1;
  player_settings(world).keys_shown = 1;
  save_settings_file(world);
}

void KeysLine::on_draw(World& world, Canvas& canvas) {
  canvas.text("f_small", x, y - world.metrics().line_height("f_small") / 2, kKeysLine, Align::Center,
              colors::kSepia, alpha);
}

void TimeoutNote::on_create(World& world) {
  VerdictPlaces p = quiz_controller(world) ? quiz_controller(world)->verdict_places() : VerdictPlaces{};
  place = p.note;
  x = place.x;
  y = place.bottom;
  layer = 47;           // over the verdicts and the reveal note, under the panels that end a level
  modal = Modal::Area;  // a tap on it is not a tap on what it covers
  set_timer(2.0);
}

void TimeoutNote::on_timer(World& world) { world.remove(this); }

void TimeoutNote::on_click(World& world) {
  world.play_sound("tap");
  world.remove(this);
}

void TimeoutNote::on_key(World& world, int key) {
  if (key == keys::kEnter && press_would_reach(world, *this)) on_click(world);
}

void TimeoutNote::on_step(World& world) {
  if (question_settled(world)) world.remove(this);
}

bool TimeoutNote::on_escape(World& world) {
  world.remove(this);
  return true;
}

bool TimeoutNote::area(const PictureCatalog&, Rect& out) const {
  out = shown;
  return shown.right > shown.left;
}

void TimeoutNote::on_draw(World& world, Canvas& canvas) {
  shown = draw_source_card(world, canvas, {source, "Время вышло:", name}, place, alpha);
}

void TimeoutNote::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("name", &TimeoutNote::name));
  f.push_back(field<Element>("source", &TimeoutNote::source));
}

void GameOverReset::on_create(World& world) {
  if (QuizController* sys = quiz_controller(world)) sys->game_over = sys->otvet = 0;
}

void draw_game_over_texts(World& world, const QuizController& sys, Canvas& canvas) {
  if (sys.game_over != 1) return;
  auto* panel = world.find<GameOverPanel>();
  if (!panel) return;
  canvas.text("f_dost", panel->x, panel->y, "Вы проиграли!", Align::Center, colors::kRed, 1);
  canvas.text("font0", panel->x, panel->y + world.metrics().line_height("f_dost") + 8, "Попробуйте еще раз!",
              Align::Center, colors::kInk, 1);
}

}  // namespace lq
