// The profile file global.ini: coins, upgrades, counters and achievement state.
#pragma once

namespace lq {

class World;

void load_profile(World& world);
bool save_profile(World& world);
// Everything the profile keeps back to a first start's values, but the sound switch and the
// rating question.
void reset_profile(World& world);
// Credits the coins a completed level left pending (see money_pending) and saves, in one
// save: the balance gains them as the pending amount goes.
void credit_pending_coins(World& world);

}  // namespace lq
