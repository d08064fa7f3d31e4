// The whole game's names, registered folder by folder.
#pragma once

namespace lq {

class Registry;

void register_game(Registry& registry);

}  // namespace lq
