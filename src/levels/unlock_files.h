// The level-unlock files (level1.ini ..., one a mode): one keeper for each grid loads its 17
// flags once a run and writes them back at the end of every screen.
#pragma once
#include "levels/level_buttons.h"
#include "runtime/element.h"

namespace lq {

class Registry;

struct UnlockFileKeeper : Element {
  Mode mode = Mode::Poem;
  void on_create(World& world) override;  // loads: the grid's buttons exist by then
  void on_screen_end(World& world) override { save(world); }
  void on_game_end(World& world) override { save(world); }
  void on_background(World& world) override { save(world); }
  void save(World& world) const;
};

// The keepers, one a mode, once a run, right after the lockable buttons.
void create_unlock_keepers(World& world);

void register_unlock_file_kinds(Registry& registry);

}  // namespace lq
