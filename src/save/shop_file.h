// The shop file shop.ini: which power-ups are bought, one key a card.
#pragma once

namespace lq {

class World;

// Sets each card's `clos` from the file (0 when absent or not 0 or 1); the six cards must
// exist.
void load_shop_file(World& world);
// Writes the six cards' `clos`; false when the file could not be written.
bool save_shop_file(World& world);

}  // namespace lq
