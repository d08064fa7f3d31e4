#include "game/system.h"

#include "achievements/awards.h"
#include "achievements/sync.h"
#include "common/adverts.h"
#include "common/global_state.h"
#include "common/settings.h"
#include "levels/level_buttons.h"
#include "quiz/learning.h"
#include "runtime/world.h"
#include "save/profile.h"
#include "services/services.h"

namespace lq {

void SystemElement::on_create(World& world) {
  long_lived = true;
  state = &global(world);
  state->reset();
  set_timer(1.5);
  start_house_adverts(world);
}

// The store services, then analytics, once, a moment after the start.
void SystemElement::on_timer(World& world) {
  services(world).store->start_store();
  services(world).analytics->start_analytics(settings(world).analytics_id, 0);
}

const char* back_key_target(const std::string& screen) {
  struct Row {
    const char* from;
    const char* to;
  };
  static const Row table[] = {
      {"r_choose", "r_menu"},     {"r_choose2", "r_choose"}, {"r_shop", "r_menu"},
      {"r_dostijenie", "r_menu"}, {"r_settings", "r_menu"},
  };
  for (const auto& row : table)
    if (screen == row.from) return row.to;
  return nullptr;
}

// Backspace is also how the Android back button arrives.
void SystemElement::on_key(World& world, int key) {
  if (key != keys::kBackspace) return;
  if (const char* to = back_key_target(world.screen())) world.goto_screen(to);
}

// In every frame: the badges brought in step, the three-purchases award, then a toast
// that waits its turn.
void SystemElement::on_step(World& world) {
  sync_achievements(world);
  check_three_purchases(world);
  show_waiting_toast(world);
}

// The profile is written at the end of every screen, at the game's end and when the
// system sends the game away: a phone may kill it in the background at any moment.
// The review deck and the statistics go with it, each to its own file. The game ending or
// going to the background may be the last the process does: what is being written is on
// disk before it goes on.
void SystemElement::on_screen_end(World& world) {
  save_profile(world);
  save_learning(world);
}
void SystemElement::on_game_end(World& world) {
  save_profile(world);
  save_learning(world);
  world.storage().flush();
}
void SystemElement::on_background(World& world) {
  save_profile(world);
  save_learning(world);
  world.storage().flush();
}

void SystemElement::own_fields(ElementFields& f) const {
  // Scripts reach these two as o_system.KEY too, where they lived first.
  for (const char* key : {"dost_true", "google_play"}) {
    int GlobalState::*member = stored_field(key)->member;
    f.push_back({key,
                 [member](const Element& e) {
                   const GlobalState* s = static_cast<const SystemElement&>(e).state;
                   return to_value(s ? s->*member : 0);
                 },
                 [member](Element& e, const Value& v) {
                   GlobalState* s = static_cast<SystemElement&>(e).state;
                   return s && from_value(v, s->*member);
                 }});
  }
}

void StartupElement::on_create(World& world) {
  GlobalState& g = global(world);
  g.display_width = 1;
  g.display_height = 1;
  Display& d = world.display();
  // A double tap must arrive as two ordinary clicks, not as a right click.
  d.set_double_tap_right_click(false);
  if (d.is_android()) {
    // The game is shown in landscape.
    g.display_width = std::max(d.device_width(), d.device_height());
    g.display_height = std::min(d.device_width(), d.device_height());
    d.resize(g.display_width, g.display_height);
  }
  world.goto_screen("r_menu");
}

void start_game(World& world) {
  world.create<SystemElement>();
  world.create("o_focus");
  world.create("o_prefs");
  load_profile(world);
  load_learning(world);
  create_level_buttons(world);
  world.goto_screen("r_init");
  world.apply_screen_change();
}

}  // namespace lq
