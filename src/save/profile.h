// The profile file global.ini: coins, upgrades, counters and achievement state.
#pragma once

namespace lq {

class World;

void load_profile(World& world);
bool save_profile(World& world);
// Everything the profile keeps back to a first start's values, but the sound switch and the
// rating question.
void reset_profile(World& world);

}  // namespace lq
