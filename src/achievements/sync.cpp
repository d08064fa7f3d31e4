#include "achievements/sync.h"

#include "achievements/awards.h"
#include "common/global_state.h"
#include "runtime/world.h"

namespace lq {

void sync_achievements(World& world) {
  GlobalState& g = global(world);
  // The counts must be exact: a count that has passed its mark is the controller's to pay.
  if (world.screen() == "r_dostijenie") {
    if (g.otvet_all == 5 && world.exists("o_book")) g.book = 1;
    if (g.otvet_all == 15 && world.exists("o_book2")) g.book2 = 1;
    if (g.otvet_all == 30 && world.exists("o_book3")) g.book3 = 1;
    if (g.otvet_all == 60 && world.exists("o_book4")) g.book4 = 1;
    if (g.shop == 3 && world.exists("o_dmoney")) g.mon = 1;
    if (g.time_del != 0 && world.exists("o_dt2")) g.dt2 = 1;
    if (g.steam_talmin == 1 && world.exists("o_talmin")) g.talmin = 1;
    if (g.steam_brimzov == 1 && world.exists("o_vbrimzov")) g.brimzov = 1;
  }
  if (g.steam_goransky == 1 && world.exists("o_goransky")) g.goransky = 1;
  if (g.steam_liventsov == 1 && world.exists("o_liventsov")) g.liventsov = 1;
}

void check_three_purchases(World& world, int& dost_true) {
  if (global(world).shop != 3 || dost_true != 1) return;
  award_achievement(world, "mon", 50, 131);
  dost_true = 0;
}

}  // namespace lq
