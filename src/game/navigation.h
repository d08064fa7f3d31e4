// The menu, the mode choice and the buttons that move between screens.
#pragma once
#include <string>

#include "common/ui.h"

namespace lq {

class Registry;

// A labelled button that goes to a fixed screen.
struct NavButton : LabelledButton {
  NavButton() { focusable = true; }
  std::string to;
  void on_click(World& world) override;
};

// The play button also clears any toast: the mode choice starts clean.
struct PlayButton : NavButton {
  PlayButton() { focus_rank = 5; }  // the menu's main action
  void on_step(World& world) override;
};

struct ToastSweeper : Element {
  void on_step(World& world) override;
};

// Leaving the game on the desktop.
inline constexpr const char* kLeaveQuestion = "Выйти из игры?";

struct ExitButton : LabelledButton {
  ExitButton() { focusable = true; }
  void on_click(World& world) override;
};

// Asks before leaving a level; on yes, back to the level's own grid.
struct LeaveLevelButton : Element {
  LeaveLevelButton() { focusable = true; }
  void on_create(World&) override { picture = "s_back"; }
  void on_click(World& world) override;
};

// A mode description button; a click opens the description popup.
struct DescriptionButton : Element {
  DescriptionButton() { focusable = true; }
  int mojno = 0;  // this button's description is on the popup
  double home_x = 0, home_y = 0;
  bool stays = false;  // o_v4 stays in view while a popup is open
  std::string title, description;
  void on_create(World&) override;
  void on_click(World& world) override;
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
};

// The description popup; a click on it closes it.
struct ModeDescriptionPopup : Element {
  ModeDescriptionPopup() {
    focusable = true;
    focus_rank = 30;  // open, it is what the player reads and closes
  }
  bool on_escape(World& world) override;
  void on_create(World&) override;
  void on_click(World& world) override;
};

// Grows a little under the pointer.
struct HoverGrow : Element {
  bool inside = false;
  void on_step(World& world) override;
};

// A still picture.
struct StillPicture : Element {
  void on_create(World&) override { frame = 0; }
};

void register_menu_kinds(Registry& registry);
void register_menu_screens(Registry& registry);

}  // namespace lq
