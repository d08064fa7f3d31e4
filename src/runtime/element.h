// An element of a screen: one struct per kind, overriding only the hooks it needs.
#pragma once
#include <cstdint>
#include <string>

#include "runtime/canvas.h"
#include "runtime/fields.h"

namespace lq {

class World;
class PictureCatalog;

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool contains(double px, double py) const { return px >= left && px < right && py >= top && py < bottom; }
  double centre_x() const { return (left + right) / 2; }
  double centre_y() const { return (top + bottom) / 2; }
};
struct Element;
using ElementFields = FieldList<Element>;

struct Element {
  virtual ~Element() = default;

  // Set by the world when the element is created.
  std::string kind;    // the name it was created under (o_lvl7)
  std::string family;  // parent name that lookups also match (o_por), or empty
  uint64_t id = 0;
  bool removed = false;

  // Common fields, reachable by name.
  double x = 0, y = 0;
  int visible = 1;
  int frame = 0;
  double alpha = 1;
  double scale_x = 1, scale_y = 1;
  std::string picture;  // s_... or empty
  int layer = 0;        // drawing order: higher draws later, on top
  // An overlay keeps presses from what lies below its layer: `Area` where the press falls
  // on it, `Screen` wherever it falls, as long as it stands.
  enum class Modal { None, Area, Screen };
  Modal modal = Modal::None;
  bool wants_text = false;  // a text field: the system's text input is on while one stands
  bool long_lived = false;  // survives a change of screen
  // The keyboard and pad focus: a thing to press that the ring may stand on; the ring
  // first goes to the one of the highest rank (a screen's main action). One that keeps
  // its keys (a text field) takes Enter and the arrows itself while the ring is on it.
  bool focusable = false;
  int focus_rank = 0;
  bool keeps_keys = false;

  // One-shot timer, counted in frames; 0 means not set.
  int timer = 0;
  void set_timer(double seconds);

  // Hooks; each does nothing unless the kind overrides it.
  virtual void on_create(World&) {}
  virtual void on_timer(World&) {}
  virtual void on_click(World&) {}
  virtual void on_key(World&, int /*key code*/) {}
  virtual void on_step(World&) {}
  virtual void on_draw(World&, Canvas& canvas) { draw_self(canvas); }
  virtual void on_screen_end(World&) {}
  virtual void on_screen_start(World&) {}  // long-lived elements, once the next screen stands
  virtual void on_game_end(World&) {}
  virtual void on_background(World&) {}  // the system sent the game to the background
  // Whether the ring may stand on it now (a locked level button takes it not).
  virtual bool takes_focus(const World&) const { return focusable; }
  // Escape (or the pad's B) closes the topmost popup: true when this one closed.
  virtual bool on_escape(World&) { return false; }

  // The kind's own fields; the common ones are added by all_fields().
  virtual void own_fields(ElementFields&) const {}
  ElementFields all_fields() const;

  void draw_self(Canvas& canvas) const;
  // The area that takes clicks: the picture's rectangle, scaled; false when there is none.
  virtual bool area(const PictureCatalog& pictures, Rect& out) const;
  bool is(std::string_view name) const { return kind == name || (!family.empty() && family == name); }
};

}  // namespace lq
