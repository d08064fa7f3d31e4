#include "runtime/world.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "runtime/text.h"

namespace lq {

World::World(const Registry& registry, const PictureCatalog& pictures, IniStorage storage, Platform platform,
             unsigned seed)
    : registry_(registry),
      pictures_(pictures),
      storage_(std::move(storage)),
      platform_(platform),
      draw_list_(*platform.metrics),
      rng_(seed) {}

World::~World() = default;

// The frame, in the order the game relies on:
//   1. one-shot timers that run out fire;
//   2. each pointer press goes to every element whose area holds the point (visible or
//      not, not only the topmost), then each key pressed this frame to every element.
//      Overlays (Element::modal) keep a press from every layer below theirs; within the
//      top layer the press still reaches everything under it. Once the screen has changed
//      in this frame, the presses still to come are dropped: they were aimed at a screen
//      that is gone. So is the later press of a double click (or double tap) whose first
//      press came before a change of screen: the player aimed both at the old screen;
//   3. every element runs its per-frame update;
//   4. every visible element draws, lowest layer first; a few act while drawing;
//   5. removed elements are flushed.
// Within a phase elements are visited in creation order. One created during a phase is
// created at once but joins the visits from the next phase on. A change of screen takes
// effect right after the step (hook) that asked for it.
void World::run_frame(const FrameInput& input) {
  if (ended_) return;
  input_ = input;
  ++frame_count_;
  const long long screen_changes_before = screen_changes_;

  // 1. timers
  size_t n = elements_.size();
  for (size_t i = 0; i < n && !stopping(); ++i) {
    Element* e = elements_[i].get();
    if (e->removed || e->timer <= 0) continue;
    if (--e->timer == 0) {
      e->on_timer(*this);
      settle();
    }
  }

  // 2. clicks, then keys (the game's filter sees them first)
  if (input_filter_ && !stopping()) {
    input_filter_->filter(*this, input_);
    settle();
  }
  for (const Press& p : input_.presses) {
    if (screen_changes_ != screen_changes_before || stopping()) break;
    if (p.clicks <= 1)
      run_began_on_ = screen_changes_;
    else if (run_began_on_ != screen_changes_)
      continue;
    current_press_ = p;
    const int floor = press_floor(p);
    n = elements_.size();
    for (size_t i = 0; i < n && !stopping(); ++i) {
      Element* e = elements_[i].get();
      Rect r;
      if (e->removed || e->layer < floor || !e->area(pictures_, r) || !r.contains(p.x, p.y)) continue;
      e->on_click(*this);
      settle();
    }
  }
  for (int key : input_.pressed) {
    n = elements_.size();
    for (size_t i = 0; i < n && !stopping(); ++i) {
      Element* e = elements_[i].get();
      if (e->removed) continue;
      e->on_key(*this, key);
      settle();
    }
  }

  // 3. updates
  n = elements_.size();
  for (size_t i = 0; i < n && !stopping(); ++i) {
    Element* e = elements_[i].get();
    if (e->removed) continue;
    e->on_step(*this);
    settle();
  }

  // 4. drawing
  if (!stopping()) {
    draw_list_.clear();
    for (Element* e : draw_order()) {
      if (e->removed || stopping()) continue;
      e->on_draw(*this, draw_list_);
      settle();
    }
  }

  // 5. flush
  flush_removed();
  update_text_input();
}

// The visible elements, lowest layer first, in creation order within a layer. A screen has
// a handful of layers: the elements are dealt out layer by layer, which keeps a frame's cost
// in step with the number of elements (a sort would not).
const std::vector<Element*>& World::draw_order() {
  order_.clear();
  layers_.clear();
  for (auto& e : elements_) {
    if (e->removed || !e->visible) continue;
    order_.push_back(e.get());
    if (std::find(layers_.begin(), layers_.end(), e->layer) == layers_.end()) layers_.push_back(e->layer);
    if (layers_.size() > kFewLayers) break;
  }
  if (layers_.size() > kFewLayers) {
    order_.clear();
    for (auto& e : elements_)
      if (!e->removed && e->visible) order_.push_back(e.get());
    std::stable_sort(order_.begin(), order_.end(),
                     [](const Element* a, const Element* b) { return a->layer < b->layer; });
    return order_;
  }
  if (layers_.size() <= 1) return order_;
  std::sort(layers_.begin(), layers_.end());
  dealt_.clear();
  for (int layer : layers_)
    for (Element* e : order_)
      if (e->layer == layer) dealt_.push_back(e);
  order_.swap(dealt_);
  return order_;
}

// The system's text input (on a phone, its keyboard over the game) is on only while a text
// field stands.
void World::update_text_input() {
  bool want = std::any_of(elements_.begin(), elements_.end(),
                          [](const std::unique_ptr<Element>& e) { return !e->removed && e->wants_text; });
  if (want == text_input_) return;
  text_input_ = want;
  if (platform_.display) platform_.display->set_text_input(want);
}

void World::settle() {
  if (has_pending_screen_) apply_screen_change();
  if (end_requested_ && !ended_) {
    end_requested_ = false;
    for (size_t i = 0; i < elements_.size(); ++i)
      if (!elements_[i]->removed) elements_[i]->on_game_end(*this);
    ended_ = true;
  }
}

Element* World::create(const std::string& kind, double x, double y) {
  auto e = registry_.make(kind);
  if (!e) throw std::logic_error("unknown element kind: " + kind);
  e->id = next_id_++;
  e->x = x;
  e->y = y;
  Element* raw = e.get();
  elements_.push_back(std::move(e));
  by_name_[raw->kind].push_back(raw);
  if (!raw->family.empty()) by_name_[raw->family].push_back(raw);
  ++generation_;
  raw->on_create(*this);
  return raw;
}

const std::vector<Element*>* World::named(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : &it->second;
}

Element* World::find(std::string_view kind) const {
  if (const auto* list = named(kind))
    for (Element* e : *list)
      if (!e->removed) return e;
  return nullptr;
}

Element* World::find_nth(std::string_view kind, int index) const {
  if (const auto* list = named(kind))
    for (Element* e : *list)
      if (!e->removed && index-- == 0) return e;
  return nullptr;
}

int World::count(std::string_view kind) const {
  int c = 0;
  if (const auto* list = named(kind))
    for (const Element* e : *list)
      if (!e->removed) ++c;
  return c;
}

std::vector<Element*> World::all(std::string_view kind) const {
  std::vector<Element*> out;
  if (const auto* list = named(kind))
    for (Element* e : *list)
      if (!e->removed) out.push_back(e);
  return out;
}

void World::mark_removed(Element* e) {
  if (e->removed) return;
  e->removed = true;
  ++removed_waiting_;
  ++generation_;
}

void World::remove(Element* e) {
  if (e) mark_removed(e);
}

void World::remove_all(std::string_view kind) {
  if (const auto* list = named(kind))
    for (Element* e : *list) mark_removed(e);
}

void World::goto_screen(const std::string& name) {
  pending_screen_ = name;
  has_pending_screen_ = true;
}

void World::apply_screen_change() {
  if (!has_pending_screen_) return;
  has_pending_screen_ = false;
  const auto* layout = registry_.layout(pending_screen_);
  if (!layout) throw std::runtime_error("no such screen: " + pending_screen_);
  // The old screen ends for every element, long-lived ones included; then all but the
  // long-lived ones go.
  ++screen_changes_;
  if (!screen_.empty()) {
    size_t n = elements_.size();
    for (size_t i = 0; i < n; ++i)
      if (!elements_[i]->removed) elements_[i]->on_screen_end(*this);
  }
  for (auto& e : elements_)
    if (!e->long_lived) mark_removed(e.get());
  screen_ = pending_screen_;
  size_t kept = elements_.size();
  (*layout)(*this);
  // Those that lived on from the old screen learn of the new one once it stands.
  for (size_t i = 0; i < kept; ++i)
    if (!elements_[i]->removed) elements_[i]->on_screen_start(*this);
  // A layout may itself ask for another screen (the start-up screen does).
  if (has_pending_screen_) apply_screen_change();
}

bool World::press_reaches(const Element& e) const {
  Rect r;
  if (e.removed || !e.area(pictures_, r)) return false;
  return e.layer >= press_floor({r.centre_x(), r.centre_y()});
}

int World::press_floor(const Point& p) const {
  int floor = std::numeric_limits<int>::min();
  for (const auto& e : elements_) {
    if (e->removed || e->modal == Element::Modal::None || e->layer <= floor) continue;
    Rect r;
    if (e->modal == Element::Modal::Screen || (e->area(pictures_, r) && r.contains(p.x, p.y)))
      floor = e->layer;
  }
  return floor;
}

void World::erase_last_typed() { erase_last_char(typed_text); }

void World::end_game() { end_requested_ = true; }

void World::send_to_background() {
  for (size_t i = 0; i < elements_.size(); ++i)
    if (!elements_[i]->removed) elements_[i]->on_background(*this);
}

void World::flush_removed() {
  if (removed_waiting_ == 0) return;
  removed_waiting_ = 0;
  // The index first, only under the names of what goes; then the elements themselves.
  auto unlist = [this](const std::string& name) {
    auto it = by_name_.find(name);
    if (it == by_name_.end()) return;
    std::erase_if(it->second, [](const Element* e) { return e->removed; });
    if (it->second.empty()) by_name_.erase(it);
  };
  for (const auto& e : elements_)
    if (e->removed) {
      unlist(e->kind);
      if (!e->family.empty()) unlist(e->family);
    }
  elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                                 [](const std::unique_ptr<Element>& e) { return e->removed; }),
                  elements_.end());
  ++generation_;
}

}  // namespace lq
