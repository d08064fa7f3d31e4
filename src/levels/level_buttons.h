// The level grids, one a mode: 18 buttons each; levels 2..18 lock and unlock.
#pragma once
#include <string>

#include "common/modes.h"
#include "runtime/element.h"

namespace lq {

class Registry;

void grid_position(int level, double& x, double& y);

// A level button of levels 2..18, created once a run and kept across screens.
struct LevelButton : Element {
  LevelButton() { focusable = true; }
  // Open tiles only; the next one to play comes first.
  bool takes_focus(const World&) const override { return visible && flag == 1; }
  Mode mode = Mode::Poem;
  int level = 2;
  int flag = 0;  // 1 unlocked, 0 locked; anything else keeps it shut and its look as it was
  int done = 0;  // open, and so is the level after it: the tile wears the done seal
  std::string flag_name;
  std::string open_look;  // s_2 .. s_18

  void on_create(World& world) override;
  void on_click(World& world) override;
  void on_key(World& world, int key) override;
  void on_step(World& world) override;
  // A grid shows its buttons from its first frame on, before any update has run.
  void on_screen_start(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;

 private:
  LevelButton* next_ = nullptr;  // the next level's button (long-lived too), found once
};

// Level 1 of a grid: always open.
struct LevelOneButton : Element {
  LevelOneButton() {
    focusable = true;
    focus_rank = 2;
  }
  bool takes_focus(const World&) const override { return visible != 0; }
  Mode mode = Mode::Poem;
  int done = 0;  // level 2 is open
  void on_create(World&) override { picture = "s_1"; }
  void on_click(World& world) override;
  void on_step(World& world) override;
  void on_screen_start(World& world) override { on_step(world); }
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
};

// A tap on a locked tile says which level opens it, on a slip between the heading and the
// tiles, for a moment; a later tap puts its own slip in its place.
struct LockedLevelNote : Element {
  int level = 0;  // "Сначала пройдите уровень N"
  void on_create(World& world) override;
  void on_timer(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
};
// Shows the slip for `level`, the one to finish first.
void show_locked_note(World& world, int level);

// A grid's marker: its presence shows the grid's buttons.
struct GridMarker : Element {};

// Creates the 51 lockable buttons, hidden, once per run, and the keepers of their files.
void create_level_buttons(World& world);
// The unlock flag of level `level` (2..18) of `mode`, or null before the buttons exist.
int* unlock_flag(World& world, Mode mode, int level);

void register_level_kinds(Registry& registry);
void register_level_screens(Registry& registry);

}  // namespace lq
