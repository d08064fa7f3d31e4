// The achievements screen: a badge and an "i" button for each of the twelve achievements,
// the description drawn on the popup, and the Space key that opens every badge.
#pragma once
#include <string>

#include "runtime/element.h"

namespace lq {

class Registry;

// How far the player is on the way to the achievement of `flag` ("10 / 15"); false for one
// that has no way to count (it comes at once or not at all).
bool award_progress(World& world, const std::string& flag, int& have, int& need);

// Shows its achievement's picture once the flag is not 0, the closed badge before.
struct Badge : Element {
  std::string flag;    // book, lamp, dt ...
  std::string earned;  // its picture once earned
  std::string title;   // written under it
  void on_step(World& world) override;
  void on_screen_start(World& world) override { on_step(world); }
  void on_draw(World& world, Canvas& canvas) override;
};

// Opens the description of its achievement on the popup.
struct AchievementButton : Element {
  AchievementButton() {
    focusable = true;
    focus_rank = 1;
  }
  int mojno = 0;  // its description is on the popup
  std::string title, description, reward;
  bool moves = false;              // leaves its home while a popup is open
  bool opens_every_badge = false;  // the Любитель button carries the Space debug key
  double home_x = 0, home_y = 0;
  void on_create(World&) override;
  void on_click(World& world) override;
  void on_key(World& world, int key) override;
  void on_step(World& world) override;
  void own_fields(ElementFields& f) const override;
  // A finger's width about its middle, though its picture is drawn smaller among the badges.
  bool area(const PictureCatalog& pictures, Rect& out) const override;
};

// Writes the open descriptions over the first popup: above the popup, where the buttons
// themselves, under it, could not.
struct AchievementCaption : Element {
  void on_create(World&) override { layer = 62; }
  void on_draw(World& world, Canvas& canvas) override;
};

// A picture of the achievements screen only.
struct AchievementsBackdrop : Element {
  void on_create(World&) override { picture = "s_systemdost"; }
  void on_step(World& world) override;
};

// How many badges are open.
struct OpenCount : Element {
  void on_draw(World& world, Canvas& canvas) override;
};

void register_achievement_screen_kinds(Registry& registry);
void register_achievement_screens(Registry& registry);

}  // namespace lq
