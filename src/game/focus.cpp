#include "game/focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/settings.h"
#include "common/style.h"
#include "runtime/registry.h"

namespace lq {

namespace {

constexpr double kRingInset = -4;  // the ring stands this far outside the thing it is on

enum class Move { Next, Previous, Up, Down };

Rect area_of(const World& world, const Element& e) {
  Rect r;
  e.area(world.pictures(), r);
  return r;
}

// The nearest above or below, as the eye goes: straight up or down counts for more than
// aside.
Element* nearest(const World& world, const std::vector<Element*>& order, const Element* from, bool down) {
  const Rect f = area_of(world, *from);
  Element* best = nullptr;
  double best_cost = std::numeric_limits<double>::max();
  for (Element* e : order) {
    if (e == from) continue;
    const Rect r = area_of(world, *e);
    const double dy = down ? r.centre_y() - f.centre_y() : f.centre_y() - r.centre_y();
    if (dy <= (f.bottom - f.top) / 4) continue;
    const double cost = dy + 2 * std::abs(r.centre_x() - f.centre_x());
    if (cost < best_cost) {
      best_cost = cost;
      best = e;
    }
  }
  return best;
}

Element* moved(const World& world, const std::vector<Element*>& order, Element* from, Move move) {
  if (order.empty()) return nullptr;
  auto at = std::find(order.begin(), order.end(), from);
  if (at == order.end()) return main_action(order);
  const size_t i = size_t(at - order.begin()), n = order.size();
  switch (move) {
    case Move::Next:
      return order[(i + 1) % n];
    case Move::Previous:
      return order[(i + n - 1) % n];
    case Move::Up:
    case Move::Down:
      if (Element* e = nearest(world, order, from, move == Move::Down)) return e;
      return from;
  }
  return from;
}

// A press at the middle of `e`, as a tap there would be.
void press_on(const World& world, const Element& e, FrameInput& input) {
  const Rect r = area_of(world, e);
  Press p;
  p.x = r.centre_x();
  p.y = r.centre_y();
  input.presses.push_back(p);
}

// The topmost popup that Escape closes: the highest layer, the latest made within it.
bool close_topmost(World& world) {
  std::vector<Element*> all;
  for (const auto& e : world.elements())
    if (!e->removed) all.push_back(e.get());
  std::stable_sort(all.begin(), all.end(),
                   [](const Element* a, const Element* b) { return a->layer > b->layer; });
  for (auto it = all.begin(); it != all.end(); ++it) {
    // Within a layer, the one made last lies on top.
    auto end = std::find_if(it, all.end(), [&](const Element* e) { return e->layer != (*it)->layer; });
    for (auto k = end; k != it;) {
      --k;
      if ((*k)->on_escape(world)) return true;
    }
    it = end - 1;
  }
  return false;
}

}  // namespace

Element* main_action(const std::vector<Element*>& in_order) {
  Element* best = nullptr;
  for (Element* e : in_order)
    if (!best || e->focus_rank > best->focus_rank) best = e;
  return best;
}

void FocusRing::on_create(World& world) {
  long_lived = true;
  layer = 990;  // over everything of the game but the house banner
  world.set_input_filter(this);
}

std::vector<Element*> FocusRing::candidates(World& world) const {
  struct Item {
    Element* e;
    Rect r;
  };
  // The overlays standing, once: a thing under one, where a press at its middle would not
  // reach it, takes no ring (the frame's own rule for presses, World::press_reaches).
  struct Overlay {
    int layer;
    bool whole;
    Rect r;
  };
  std::vector<Overlay> overlays;
  for (const auto& e : world.elements()) {
    if (e->removed || e->modal == Element::Modal::None) continue;
    Overlay o{e->layer, e->modal == Element::Modal::Screen, {}};
    if (o.whole || e->area(world.pictures(), o.r)) overlays.push_back(o);
  }
  auto reached = [&](const Element& e, const Rect& r) {
    for (const Overlay& o : overlays)
      if (o.layer > e.layer && (o.whole || o.r.contains(r.centre_x(), r.centre_y()))) return false;
    return true;
  };
  std::vector<Item> items;
  for (const auto& e : world.elements()) {
    if (e->removed || !e->visible || !e->focusable || !e->takes_focus(world)) continue;
    Rect r;
    if (!e->area(world.pictures(), r)) continue;
    // Out of view (a button moved away while a popup is open) or under an overlay: not now.
    if (r.right <= 0 || r.bottom <= 0 || r.left >= kRoomWidth || r.top >= kRoomHeight) continue;
    if (!reached(*e, r)) continue;
    items.push_back({e.get(), r});
  }
  // Rows: a thing whose middle lies within the upper half of the row's first belongs to it.
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.r.top < b.r.top; });
  std::vector<Element*> out;
  for (size_t i = 0; i < items.size();) {
    const Rect& first = items[i].r;
    size_t j = i + 1;
    while (j < items.size() && items[j].r.centre_y() < first.bottom && items[j].r.top < first.centre_y()) ++j;
    std::stable_sort(items.begin() + std::ptrdiff_t(i), items.begin() + std::ptrdiff_t(j),
                     [](const Item& a, const Item& b) { return a.r.centre_x() < b.r.centre_x(); });
    for (size_t k = i; k < j; ++k) out.push_back(items[k].e);
    i = j;
  }
  return out;
}

Element* FocusRing::settle(const std::vector<Element*>& order) {
  Element* current = nullptr;
  for (Element* e : order)
    if (e->id == focused) current = e;
  int top = std::numeric_limits<int>::min();
  for (Element* e : order) top = std::max(top, e->focus_rank);
  // Gone, covered, or something more pressing came (a popup, the next button): the ring
  // goes to the screen's main action.
  if (shown && (!current || (top > top_rank_seen_ && top > current->focus_rank)))
    current = main_action(order);
  top_rank_seen_ = top;
  if (shown) focused = current ? current->id : 0;
  return current;
}

// After the presses: what they opened or took away moves the ring at once.
void FocusRing::on_step(World& world) {
  // Nothing to keep while the ring is down, nor in a frame without presses (the next
  // frame's filter sees what the updates made); a new screen the filter starts afresh.
  if (!shown || !busy_ || world.screen_changes() != screen_seen_) return;
  settle(candidates(world));
}

Element* FocusRing::target(const World& world) const {
  if (!shown || focused == 0) return nullptr;
  for (const auto& e : world.elements())
    if (e->id == focused && !e->removed) return e.get();
  return nullptr;
}

void FocusRing::filter(World& world, FrameInput& input) {
  // A new screen: the ring waits for the first key or pad press there.
  if (world.screen_changes() != screen_seen_) {
    screen_seen_ = world.screen_changes();
    shown = 0;
    focused = 0;
  }
  // No ring and no press of any kind: nothing to look at this frame.
  busy_ = !input.presses.empty() || !input.pressed.empty() || !input.pad_pressed.empty();
  if (!shown && !busy_) return;
  const std::vector<Element*> order = candidates(world);
  Element* current = settle(order);

  const bool debug = settings(world).debug_keys != 0;
  auto show = [&] {
    if (shown) return false;
    shown = 1;
    current = main_action(order);
    return true;
  };
  auto consume = [&](int key) {
    input.pressed.erase(key);
    input.held.erase(key);
  };

  const std::vector<int> keys_down(input.pressed.begin(), input.pressed.end());
  for (int key : keys_down) {
    const bool arrow = key == keys::kLeft || key == keys::kRight || key == keys::kUp || key == keys::kDown;
    const bool tab = key == keys::kTab || key == keys::kBackTab;
    // The debug keys keep their meaning while they are on: Space skips, Down unlocks.
    const bool debug_key = debug && (key == keys::kSpace || key == keys::kDown);
    if (debug_key) continue;
    if (tab || arrow) {
      const bool first = show();
      // A text field with the ring on it takes the arrows itself.
      if (arrow && current && current->keeps_keys) continue;
      if (!first && current) {
        Move m = key == keys::kTab || key == keys::kRight      ? Move::Next
                 : key == keys::kBackTab || key == keys::kLeft ? Move::Previous
                 : key == keys::kDown                          ? Move::Down
                                                               : Move::Up;
        current = moved(world, order, current, m);
      }
      consume(key);
    } else if (key == keys::kEnter || key == keys::kSpace) {
      // Before the ring is up these keys keep the meanings they had (Enter goes on), and
      // bring no ring.
      if (!shown || !current || current->keeps_keys) continue;
      press_on(world, *current, input);
      consume(key);
    } else if (key == keys::kEscape) {
      consume(key);
      if (!close_topmost(world)) input.pressed.insert(keys::kBackspace);  // as the back key
    }
  }
  for (int button : input.pad_pressed) {
    const bool first = show();
    switch (button) {
      case pad::kUp:
      case pad::kDown:
      case pad::kLeft:
      case pad::kRight:
        if (!first && current) {
          Move m = button == pad::kRight  ? Move::Next
                   : button == pad::kLeft ? Move::Previous
                   : button == pad::kDown ? Move::Down
                                          : Move::Up;
          current = moved(world, order, current, m);
        }
        break;
      case pad::kA:
      case pad::kStart:
        if (!first && current) press_on(world, *current, input);
        break;
      case pad::kB:
      case pad::kBack:
        if (!close_topmost(world)) input.pressed.insert(keys::kBackspace);
        break;
      default:
        break;
    }
  }
  focused = current ? current->id : 0;
}

// A gilt frame with a dark edge, round the thing the ring stands on: it reads on the dark
// leather and on the paper alike.
void FocusRing::on_draw(World& world, Canvas& canvas) {
  Element* e = target(world);
  if (!e || !world.press_reaches(*e)) return;
  Rect r = area_of(world, *e);
  // A thing that takes the whole room (the wrong-answer note: a tap anywhere) needs no ring.
  if (r.left <= 0 && r.right >= kRoomWidth) return;
  const double l = r.left + kRingInset, t = r.top + kRingInset, rr = r.right - kRingInset,
               b = r.bottom - kRingInset;
  auto frame = [&](double in, double width, Color c) {
    canvas.line(l + in, t + in, rr - in, t + in, width, c);
    canvas.line(l + in, b - in, rr - in, b - in, width, c);
    canvas.line(l + in, t + in, l + in, b - in, width, c);
    canvas.line(rr - in, t + in, rr - in, b - in, width, c);
  };
  frame(-2, 2, colors::kInk);
  frame(1.5, 4, colors::kGold);
  frame(4.5, 1.5, colors::kInk);
}

void FocusRing::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("shown", &FocusRing::shown));
}

void register_focus_kinds(Registry& registry) {
  registry.define<FocusRing>("o_focus", "the keyboard and pad focus ring, over the thing it stands on");
}

}  // namespace lq
