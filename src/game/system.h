// The system element and the start-up element.
#pragma once
#include "runtime/element.h"

namespace lq {

struct GlobalState;

// The one long-lived system element: defaults, the back key, the services' start, and the
// profile written whenever the game might be stopped.
struct SystemElement : Element {
  // Its fields dost_true and google_play are the game-wide state's, kept in the profile.
  GlobalState* state = nullptr;

  void on_create(World& world) override;
  void on_timer(World& world) override;
  void on_key(World& world, int key) override;
  void on_step(World& world) override;
  void on_screen_end(World& world) override;
  void on_game_end(World& world) override;
  void on_background(World& world) override;
  void own_fields(ElementFields& f) const override;
};

// Fits the display and opens the main menu.
struct StartupElement : Element {
  void on_create(World& world) override;
};

// Starts a new game on the world: system element, saved profile, lockable level buttons,
// the start-up screen (which leads to the menu).
void start_game(World& world);

// The screen a back-key press leads to from `screen`, or empty when it does nothing.
const char* back_key_target(const std::string& screen);

}  // namespace lq
