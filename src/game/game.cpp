/*
 * Registers the names of the folders' kinds and screens, and hands the game's state to the world.
 * In register_game the kinds come first, the screens after. A screen's builder takes a World, so
 * it runs later and finds kinds by name, as the menu does with "o_game"; the kind must be
 * registered by then.
 */
#include "game/game.h"

#include "achievements/awards.h"
#include "achievements/screen.h"
#include "game/focus.h"
#include "game/navigation.h"
#include "game/settings_screen.h"
#include "game/sound_switch.h"
#include "game/stats_screen.h"
#include "hints/hints.h"
#include "levels/level_buttons.h"
#include "levels/unlock_files.h"
#include "quiz/kinds.h"
#include "runtime/registry.h"
#include "runtime/world.h"
#include "shop/shop.h"

namespace lq {

void register_game(Registry& registry) {
  register_menu_kinds(registry);
  register_focus_kinds(registry);
  register_settings_kinds(registry);
  register_stats_kinds(registry);
  register_sound_kinds(registry);
  register_quiz_kinds(registry);
  register_hint_kinds(registry);
  register_level_kinds(registry);
  register_achievement_kinds(registry);
  register_achievement_screen_kinds(registry);
  register_unlock_file_kinds(registry);
  register_shop_kinds(registry);
  register_menu_screens(registry);
  register_settings_screens(registry);
  register_stats_screens(registry);
  register_level_screens(registry);
  register_quiz_screens(registry);
  register_shop_screens(registry);
  register_achievement_screens(registry);
}

// The world finds a part by its type, as in world.context<Learning>(), so two parts of one type
// could not be told apart.
void Game::install(World& world) {
  world.install(global);
  world.install(player);
  world.install(settings);
  world.install(toasts);
  world.install(services);
  world.install(learning);
}

}  // namespace lq
