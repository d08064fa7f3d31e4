// The badges kept in step with the counters and the pending flags, every frame, by the
// system element; then the three-purchases award.
#pragma once

namespace lq {

class World;

// Opens the badges whose achievement is due: the counts and the shop only while the
// achievements screen shows, the level awards wherever their badge stands.
void sync_achievements(World& world);

// Оптовик: paid when the purchase count is exactly its threshold, and attempted once over
// all runs (`dost_true`, kept in the profile, goes to 0).
void check_three_purchases(World& world);

}  // namespace lq
