// Every screen of the game and what stands on it.
#include <string>

#include "levels/level_buttons.h"
#include "quiz/controller.h"
#include "runtime/world.h"
#include "shell/navigation.h"
#include "shell/ui.h"

namespace lq {

namespace {

constexpr double kBackX = 50, kBackY = 48;

void background(World& w, const char* picture = "s_bg") {
  Element* bg = w.create("o_bg", kRoomWidth / 2.0, kRoomHeight / 2.0);
  bg->picture = picture;
  bg->layer = -100;
}

TextElement* text(World& w, const char* kind, double x, double y, const std::string& s, const char* font,
                  Color color = colors::kInk) {
  auto* t = w.create<TextElement>(kind, x, y);
  t->text = s;
  t->font = font;
  t->color = color;
  return t;
}

void title(World& w, const std::string& s) { text(w, "o_title", kRoomWidth / 2.0, 24, s, "f_dost"); }

void back(World& w, const char* to) {
  auto* b = w.create<BackButton>("o_back", kBackX, kBackY);
  b->to = to;
}

void money(World& w, double x = 930, double y = 48) { w.create("o_money", x, y); }

void menu(World& w) {
  background(w, "s_bg_menu");
  text(w, "o_title", 690, 40, "Литературная", "f_title", colors::kInk);
  text(w, "o_title", 690, 96, "викторина", "f_title", colors::kRed);
  auto* quill = w.create("o_but", 906, 92);
  quill->picture = "s_pero4";
  w.create("o_game", 690, 236);
  w.create("o_shop", 690, 326);
  w.create("o_steam", 690, 416);
  w.create("o_exit", 690, 506);
  // The balance: a still coin and the count beside it.
  w.create("o_eng", 652, 168)->picture = "s_coin";
  auto* count = w.create<MoneyDisplay>("o_money", 652, 168);
  count->coin = 0;
}

void choose(World& w) {
  background(w);
  title(w, "Выберите режим");
  w.create("o_arrow2", kBackX, kBackY);
  w.create("o_arrow", 330, 280);
  w.create("o_ob", 694, 280);
  w.create("o_v1", 330, 470);
  w.create("o_v2", 694, 470);
  money(w);
}

void choose2(World& w) {
  background(w);
  title(w, "Викторина");
  back(w, "r_choose");
  w.create("o_stixich", 330, 280);
  w.create("o_portret", 694, 280);
  w.create("o_v4", 330, 470);
  w.create("o_v3", 694, 470);
  money(w);
}

void grid(World& w, Mode mode, const char* caption, const char* back_to) {
  background(w);
  title(w, caption);
  back(w, back_to);
  money(w);
  w.create(grid_info(mode).marker);
  double x, y;
  grid_position(1, x, y);
  w.create(level_button_kind(mode, 1), x, y);
}

void poem_level(World& w, int level) {
  background(w);
  w.create("o_sys");
  w.create("o_table", 512, 196);
  w.create("o_time", 170, kBackY);
  create_feathers(w, true);
  w.create("o_button", 282, 378);
  w.create("o_button2", 742, 378);
  w.create("o_button3", 282, 474);
  w.create("o_button4", 742, 474);
  w.create("o_pod1", 300, kBackY);
  w.create("o_50", 408, kBackY);
  w.create("o_nazaaad", kBackX, kBackY);
  text(w, "o_title", 620, 30, "Уровень " + std::to_string(level), "f_dost", colors::kSepia);
}

// Levels whose questions are still being written: their title and the way out.
void coming_level(World& w, Mode mode, int level) {
  background(w);
  w.create("o_nazaaad", kBackX, kBackY);
  const char* name = mode == Mode::Typed ? "Аркадный режим" : "Портретный режим";
  title(w, std::string(name) + ": уровень " + std::to_string(level));
  text(w, "o_note", 512, 260, "Вопросы этого уровня готовятся к печати.#Загляните сюда в следующем выпуске!",
       "font0", colors::kSepia);
  if (mode == Mode::Typed) w.create("o_next", 960, kBackY);
}

void coming_screen(World& w, const char* caption, bool hides_toasts) {
  background(w);
  title(w, caption);
  back(w, "r_menu");
  money(w);
  if (hides_toasts) w.create("object293");
  text(w, "o_note", 512, 260, "Этот раздел готовится к печати.#Загляните сюда в следующем выпуске!", "font0",
       colors::kSepia);
}

}  // namespace

void register_screens(Registry& r) {
  r.add_screen("r_init", [](World& w) { w.create("o_initialize"); });
  r.add_screen("r_menu", menu);
  r.add_screen("r_choose", choose);
  r.add_screen("r_choose2", choose2);
  r.add_screen("r_rejim3", [](World& w) { grid(w, Mode::Poem, "Стихотворный режим", "r_choose2"); });
  r.add_screen("r_rejim", [](World& w) { grid(w, Mode::Typed, "Аркадный режим", "r_choose"); });
  r.add_screen("r_prejim2", [](World& w) { grid(w, Mode::Portrait, "Портретный режим", "r_choose2"); });
  r.add_screen("r_shop", [](World& w) { coming_screen(w, "Магазин", false); });
  r.add_screen("r_dostijenie", [](World& w) { coming_screen(w, "Достижения", true); });
  for (int level = 1; level <= 18; ++level) {
    r.add_screen(level_screen(Mode::Poem, level), [level](World& w) { poem_level(w, level); });
    r.add_screen(level_screen(Mode::Typed, level), [level](World& w) { coming_level(w, Mode::Typed, level); });
    r.add_screen(level_screen(Mode::Portrait, level),
                 [level](World& w) { coming_level(w, Mode::Portrait, level); });
  }
}

}  // namespace lq
