#include "game/settings_screen.h"

#include <algorithm>

#include "common/adverts.h"
#include "common/global_state.h"
#include "common/player_settings.h"
#include "common/style.h"
#include "levels/level_buttons.h"
#include "levels/unlock_files.h"
#include "review/learning.h"
#include "runtime/registry.h"
#include "runtime/world.h"
#include "save/profile.h"
#include "save/settings_file.h"
#include "save/shop_file.h"

namespace lq {

const char* const kResetQuestion =
    "Сбросить весь прогресс? Будут потеряны все монеты, покупки, подсказки, достижения, открытые "
    "уровни, вопросы на повторение и статистика.";

namespace {

constexpr const char* kScreen = "r_settings";
constexpr int kVolumeStep = 10;

// Where the rows stand: a name on the left, its control on the right.
constexpr double kNameX = 110, kControlX = 720;
constexpr double kVolumeY = 140, kFullY = 222, kTimerY = 304, kResetY = 386;

bool timer_bought(World& world) {
  return global(world).time_del != 0 || shop_file_says_bought(world, "o_timedel");
}

}  // namespace

// ---- the keeper -----------------------------------------------------------------------

void SettingsKeeper::on_create(World& world) {
  long_lived = true;
  load_settings_file(world);
  Display& d = world.display();
  if (player_settings(world).fullscreen && !d.is_android() && !d.fullscreen()) d.set_fullscreen(true);
}

// F11 (and Alt+Enter, which the window hands on as F11): full screen on or off, anywhere.
void SettingsKeeper::on_key(World& world, int key) {
  if (key != keys::kF11 || world.display().is_android()) return;
  world.display().set_fullscreen(!world.display().fullscreen());
}

// The window may have changed full screen behind the game's back (inside a dialog): the
// file follows what the window shows.
void SettingsKeeper::on_step(World& world) {
  PlayerSettings& p = player_settings(world);
  const Display& d = world.display();
  if (d.is_android()) return;
  const int full = d.fullscreen() ? 1 : 0;
  if (full == p.fullscreen) return;
  p.fullscreen = full;
  save_settings_file(world);
}

// ---- the buttons ------------------------------------------------------------------------

// ---- the page ---------------------------------------------------------------------------

void SettingsPage::on_draw(World& world, Canvas& canvas) {
  TextMetrics& m = world.metrics();
  auto name = [&](double y, const char* text) {
    canvas.text("f_dost", kNameX, y - m.line_height("f_dost") / 2, text, Align::Left, colors::kInk, alpha);
  };
  name(kVolumeY, "Громкость звуков");
  const int volume = player_settings(world).volume;
  canvas.text("f_shop", kControlX, kVolumeY - m.line_height("f_shop") / 2, std::to_string(volume) + " %",
              Align::Center, colors::kInk, alpha);
  // The level as a row of ten marks, filled up to the volume, centred between «Тише» and
  // «Громче» with room on both sides.
  for (int i = 0; i < 10; ++i) {
    const double bx = kControlX - 87 + i * 18, by = kVolumeY + 26;
    canvas.rect(bx, by, 12, 8, i * kVolumeStep < volume ? colors::kGold : colors::kBars, alpha);
  }
  name(kFullY, "Во весь экран");
  name(kTimerY, "Таймер");
  if (!timer_bought(world))
    canvas.text("f_small", kControlX, kTimerY - m.line_height("f_small") / 2,
                "Всегда включён: убирается в магазине", Align::Center, colors::kSepia, alpha);
  if (world.display().is_android())
    canvas.text("f_small", kControlX, kFullY - m.line_height("f_small") / 2, "Игра всегда во весь экран",
                Align::Center, colors::kSepia, alpha);

  // Who made what the game is made with.
  const double top = 446;
  canvas.line(150, top - 12, kRoomWidth - 150, top - 12, 1, colors::kSepia);
  canvas.text("f_small", kRoomWidth / 2.0, top,
              "Шрифты: PT Sans и PT Serif, ParaType (свободная лицензия OFL)", Align::Center, colors::kSepia,
              alpha);
  canvas.text("f_small", kRoomWidth / 2.0, top + m.line_height("f_small"),
              "Библиотеки: SDL2, SDL2_image, SDL2_ttf, SimpleIni,#UTF8-CPP, JSON for Modern C++, CLI11, LZ4",
              Align::Center, colors::kSepia, alpha);
}

// ---- the reset --------------------------------------------------------------------------

// Coins, purchases, hint stocks, counters and achievements (the profile), the cards bought
// (the shop file), every opened level (the level files), the review deck and the statistics:
// as on the first start. The sound switch and these settings stay.
void reset_progress(World& world) {
  reset_profile(world);
  save_profile(world);
  clear_shop_file(world);
  for (int m = 0; m < 3; ++m)
    for (int level = 2; level <= 18; ++level)
      if (int* flag = unlock_flag(world, Mode(m), level)) *flag = 0;
  Learning& learning = world.context<Learning>();
  learning.deck.clear();
  learning.stats.clear();
  learning.round = ReviewRound{};
  save_learning(world.storage(), learning);
  for (const auto& e : world.elements())
    if (auto* keeper = dynamic_cast<const UnlockFileKeeper*>(e.get()); keeper && !e->removed)
      keeper->save(world);
}

// ---- the names --------------------------------------------------------------------------

namespace {

void add_button(Registry& r, const char* kind, const char* role, const char* label, double width,
                std::function<void(World&)> act, std::function<std::string(World&)> label_now = {}) {
  r.define_kind(kind, role, [=] {
    auto b = std::make_unique<SettingsButton>();
    b->label = label;
    b->width = width;
    b->act = act;
    b->label_now = label_now;
    return b;
  });
}

void change_volume(World& world, int by) {
  PlayerSettings& p = player_settings(world);
  p.volume = std::clamp(p.volume + by, 0, 100);
  save_settings_file(world);
  world.play_sound("tap");  // at the new level, for the player to hear it
}

}  // namespace

void register_settings_kinds(Registry& r) {
  r.define<SettingsKeeper>("o_prefs", "keeps settings.ini: the volume, full screen (F11), the keys shown");
  r.define<SettingsPage>("o_setpage", "the settings' names, the volume and the credits");
  add_button(r, "o_set_quieter", "«Тише»: the sounds ten steps quieter", "Тише", 130,
             [](World& w) { change_volume(w, -kVolumeStep); });
  add_button(r, "o_set_louder", "«Громче»: the sounds ten steps louder", "Громче", 130,
             [](World& w) { change_volume(w, kVolumeStep); });
  add_button(
      r, "o_set_full", "full screen on or off", "", 220,
      [](World& w) {
        Display& d = w.display();
        d.set_fullscreen(!d.fullscreen());
      },
      [](World& w) { return std::string(w.display().fullscreen() ? "Включено" : "Выключено"); });
  // Bought away, the timer may come back and go again, as often as the player likes: the
  // purchase stays in the shop file.
  add_button(
      r, "o_set_timer", "the timer back on, or off again, once bought away", "", 220,
      [](World& w) {
        GlobalState& g = global(w);
        g.time_del = g.time_del != 0 ? 0 : 1;
        save_profile(w);
      },
      [](World& w) { return std::string(global(w).time_del != 0 ? "Выключен" : "Включён"); });
  add_button(r, "o_set_reset", "«Сбросить весь прогресс», after a question naming what is lost",
             "Сбросить весь прогресс", 380, [](World& w) {
               if (w.dialogs().ask(w, kResetQuestion)) reset_progress(w);
             });
}

void register_settings_screens(Registry& r) {
  r.add_screen(kScreen, [](World& w) {
    using namespace layout;
    background(w);
    hide_adverts(w);
    title(w, "Настройки");
    back(w, "r_menu");
    w.create("o_setpage");
    w.create("o_set_quieter", kControlX - 170, kVolumeY);
    w.create("o_set_louder", kControlX + 170, kVolumeY);
    if (!w.display().is_android()) w.create("o_set_full", kControlX, kFullY);
    if (timer_bought(w)) w.create("o_set_timer", kControlX, kTimerY);
    w.create("o_set_reset", kRoomWidth / 2.0, kResetY);
  });
}

}  // namespace lq
