#include "quiz/panels.h"

#include "achievements/awards.h"
#include "hints/hints.h"
#include "quiz/controller.h"
#include "runtime/world.h"
#include "shell/global_state.h"
#include "shell/style.h"
#include "shell/ui.h"

namespace lq {

namespace {
constexpr double kCentreX = kRoomWidth / 2.0, kCentreY = kRoomHeight / 2.0;
constexpr double kDaleeX = 800, kDaleeY = 288;

// The panels lead on by a tap anywhere on them; say so, quietly.
void draw_tap_hint(Canvas& canvas, double x, double y) {
  canvas.text("f_small", x, y, "Нажмите, чтобы продолжить", Align::Center, colors::kSepia, 1);
}
}  // namespace

void o_table::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  QuizController* sys = quiz_controller(world);
  if (!sys || sys->vopros.empty()) return;
  int lines = 1;
  for (char c : sys->vopros)
    if (c == '#') ++lines;
  double h = world.metrics().line_height("font0") * lines;
  // Verse reads from the left margin; the block sits in the middle of the page.
  canvas.text("font0", x - 430, y - h / 2, sys->vopros, Align::Left, colors::kInk, alpha);
}

void o_time::on_draw(World& world, Canvas& canvas) {
  if (global(world).time_del != 0) return;
  QuizController* sys = quiz_controller(world);
  if (!sys) return;
  draw_self(canvas);
  double h = world.metrics().line_height("f_time");
  // The plate is dark: paper-coloured digits, turning amber for the last seconds.
  Color c = sys->time <= 5 ? Color{0xff, 0xb2, 0x5a} : colors::kPaper;
  canvas.text("f_time", x + 18, y - h / 2, std::to_string(sys->time), Align::Center, c, alpha);
}

void AnswerButton::on_click(World& world) {
  // One question, one verdict: while a verdict shows, the buttons rest.
  if (world.exists("o_truefalse")) return;
  QuizController* sys = quiz_controller(world);
  if (!sys) return;
  if (sys->choice(k) != sys->true_text) {
    world.create("o_false");
    world.create("o_dalee");
    return;
  }
  world.create("o_true");
  world.create("o_dalee");
  GlobalState& g = global(world);
  sys->on_right_answer(world);
  sys->money_click += g.money_curr;
  g.otvet_all += 1;
}

void AnswerButton::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  if (QuizController* sys = quiz_controller(world)) draw_centred_label(world, canvas, *this, sys->choice(k), "font0", colors::kInk);
}

void o_true::on_create(World& world) {
  world.play_sound("right");
  picture = "s_true";
  x = kCentreX;
  y = kCentreY;
  layer = 40;
}

void o_false::on_create(World& world) {
  world.play_sound("wrong");
  picture = "s_false";
  x = kCentreX;
  y = kCentreY;
  layer = 40;
  if (QuizController* sys = quiz_controller(world)) sys->net += 1;
}

void o_dalee::on_create(World&) {
  picture = "s_dalee";
  x = kDaleeX;
  y = kDaleeY;
  layer = 41;
}

void o_dalee::on_click(World& world) {
  world.play_sound("tap");
  if (world.exists("o_true"))
    world.remove_all("o_true");
  else if (world.exists("o_false"))
    world.remove_all("o_false");
  if (QuizController* sys = quiz_controller(world)) sys->next_question(world);
  world.remove(this);
}

void o_dalee::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  draw_centred_label(world, canvas, *this, "Далее", "f_dost", colors::kPaper);
}

void o_table3::on_create(World& world) {
  world.play_sound("complete");
  picture = "s_table3";
  x = kCentreX;
  y = kCentreY;
  layer = 50;
  modal = Modal::Screen;  // the level is over: nothing below answers any more
}

void o_table3::on_step(World& world) {
  if (world.screen() == "r_choose2") world.remove(this);
}

void o_table3::on_click(World& world) {
  world.remove(this);
  if (QuizController* sys = quiz_controller(world)) {
    global(world).money += sys->money_click;
    sys->money_click = 0;
    world.goto_screen(sys->grid_screen());
  }
}

void o_table3::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  QuizController* sys = quiz_controller(world);
  if (!sys) return;
  std::string n = std::to_string(sys->lvl_next);
  double big = world.metrics().line_height("f_table_lvl");
  canvas.text("f_table_lvl", x - 195, y - big / 2 - 6, n, Align::Center, colors::kRed, alpha);
  double line = world.metrics().line_height("f_table_text");
  canvas.text("f_table_text", x - 95, y - line - 6, "- Вы открыли " + n + " уровень!", Align::Left,
              colors::kInk, alpha);
  canvas.text("f_table_text", x - 95, y + 6,
              "- Вы заработали " + std::to_string(sys->money_click) + " монет!", Align::Left, colors::kInk,
              alpha);
  draw_tap_hint(canvas, x, y + 112);
}

void o_table8::on_create(World& world) {
  world.play_sound("gameover");
  picture = "s_table8";
  x = kCentreX;
  y = kRoomHeight / 4.0;
  layer = 51;
  modal = Modal::Area;  // a tap on the panel answers nothing below it
}

void o_table8::on_draw(World&, Canvas& canvas) {
  draw_self(canvas);
  draw_tap_hint(canvas, x - 120, y + 118);  // left of the broken quill
}

void o_table8::on_click(World& world) {
  if (QuizController* sys = quiz_controller(world)) sys->restart_after_game_over(world);
  world.remove_all("o_false");
  world.remove_all("o_dalee");
  world.goto_screen("r_choose2");
  world.remove(this);
}

void o_gameover::on_create(World& world) {
  if (QuizController* sys = quiz_controller(world)) sys->game_over = sys->otvet = 0;
}

void draw_game_over_texts(World& world, const QuizController& sys, Canvas& canvas) {
  if (sys.game_over != 1) return;
  auto* panel = world.find("o_table8");
  if (!panel) return;
  canvas.text("f_dost", panel->x, panel->y, "Вы проиграли!", Align::Center, colors::kRed, 1);
  canvas.text("font0", panel->x, panel->y + world.metrics().line_height("f_dost") + 8, "Попробуйте еще раз!",
              Align::Center, colors::kInk, 1);
}

}  // namespace lq
