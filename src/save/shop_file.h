// The shop file shop.ini: which power-ups are bought, one key a card.
#pragma once

namespace lq {

class World;

// Sets each card's `clos` from the file (0 when absent or not 0 or 1); the six cards must
// exist.
void load_shop_file(World& world);
// Writes the six cards' `clos`; false when the file could not be written.
bool save_shop_file(World& world);
// Every card back on sale in the file.
bool clear_shop_file(World& world);
// Whether the file says the card of `item` (o_timedel ...) is bought.
bool shop_file_says_bought(World& world, const char* item);

}  // namespace lq
