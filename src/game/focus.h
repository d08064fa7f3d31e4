// The keyboard and pad focus: a ring over one thing to press on the screen. Tab and
// Shift+Tab, the arrows and the pad's d-pad move it in reading order; Enter, Space and the
// pad's A press what it stands on, as a tap there would; Escape and the pad's B close the
// topmost popup, or with none open do what the back key does.
#pragma once
#include <vector>

#include "runtime/element.h"
#include "runtime/world.h"

namespace lq {

class Registry;

struct FocusRing : Element, World::InputFilter {
  int shown = 0;         // the ring is up: a key or pad press came on this screen
  uint64_t focused = 0;  // the element it stands on (its id), 0 for none

  void on_create(World& world) override;
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
  void filter(World& world, FrameInput& input) override;

  // The element the ring stands on while it is up, or null.
  Element* target(const World& world) const;

 private:
  // What the ring may stand on now, in reading order: rows top to bottom, each left to right.
  std::vector<Element*> candidates(World& world) const;
  // Keeps the ring on something it may stand on; the element it stands on now.
  Element* settle(const std::vector<Element*>& order);
  long long screen_seen_ = -1;
  int top_rank_seen_ = 0;
  bool busy_ = false;  // this frame brought presses or keys: the updates settle the ring again
};

// Where the ring goes first on a screen: the highest rank, the first such in reading order.
Element* main_action(const std::vector<Element*>& in_order);

void register_focus_kinds(Registry& registry);

}  // namespace lq
