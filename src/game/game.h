// The game itself: its names, registered folder by folder, and the state it keeps beside
// the world (installed into it before the first frame).
#pragma once
#include "achievements/awards.h"
#include "common/global_state.h"
#include "common/player_settings.h"
#include "common/settings.h"
#include "review/learning.h"
#include "services/services.h"

namespace lq {

class Registry;
class World;

void register_game(Registry& registry);

struct Game {
  GlobalState global;
  Settings settings;
  PlayerSettings player;
  ToastQueue toasts;
  Services services;
  Learning learning;  // the review deck and the statistics of play

  // Makes each part reachable from the world by its type.
  void install(World& world);
};

}  // namespace lq
