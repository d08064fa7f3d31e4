// The statistics screen and the menu's ways to it and to the review round.
#pragma once
#include "game/navigation.h"

namespace lq {

class Registry;

// Draws the whole screen from the statistics and the deck: nothing of it is stored here.
struct StatsBoard : Element {
  void on_draw(World& world, Canvas& canvas) override;
  void on_key(World& world, int key) override;
};

// The menu's way to the review round: the number of questions due on a seal, or, with none
// due, that there is nothing to review.
struct ReviewMenuButton : NavButton {
  void on_draw(World& world, Canvas& canvas) override;
};

void register_stats_kinds(Registry& registry);
void register_stats_screens(Registry& registry);

}  // namespace lq
