// The profile file global.ini: coins, upgrades, counters and achievement state.
#pragma once

namespace lq {

class World;

void load_profile(World& world);
bool save_profile(World& world);

}  // namespace lq
