#include "runtime/world.h"

#include <utf8.h>

#include <algorithm>
#include <stdexcept>

namespace lq {

World::World(const Registry& registry, const PictureCatalog& pictures, IniStorage storage,
             Platform platform, Settings s)
    : settings(std::move(s)),
      registry_(registry),
      pictures_(pictures),
      storage_(std::move(storage)),
      platform_(platform),
      draw_list_(*platform.metrics),
      rng_(settings.seed) {}

World::~World() = default;

// The frame, in the order the game relies on:
//   1. one-shot timers that run out fire;
//   2. each pointer press goes to every element whose area holds the point (visible or
//      not, not only the topmost), then each key pressed this frame to every element;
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

  // 2. clicks, then keys
  for (const Point& p : input_.presses) {
    current_press_ = p;
    n = elements_.size();
    for (size_t i = 0; i < n && !stopping(); ++i) {
      Element* e = elements_[i].get();
      Rect r;
      if (e->removed || !e->area(pictures_, r) || !r.contains(p.x, p.y)) continue;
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
    std::vector<Element*> order;
    order.reserve(elements_.size());
    for (auto& e : elements_)
      if (!e->removed && e->visible) order.push_back(e.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const Element* a, const Element* b) { return a->layer < b->layer; });
    for (Element* e : order) {
      if (e->removed || stopping()) continue;
      e->on_draw(*this, draw_list_);
      settle();
    }
  }

  // 5. flush
  flush_removed();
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
  raw->on_create(*this);
  return raw;
}

Element* World::find(std::string_view kind) const {
  for (const auto& e : elements_)
    if (!e->removed && e->is(kind)) return e.get();
  return nullptr;
}

Element* World::find_nth(std::string_view kind, int index) const {
  for (const auto& e : elements_)
    if (!e->removed && e->is(kind) && index-- == 0) return e.get();
  return nullptr;
}

int World::count(std::string_view kind) const {
  int c = 0;
  for (const auto& e : elements_)
    if (!e->removed && e->is(kind)) ++c;
  return c;
}

std::vector<Element*> World::all(std::string_view kind) const {
  std::vector<Element*> out;
  for (const auto& e : elements_)
    if (!e->removed && e->is(kind)) out.push_back(e.get());
  return out;
}

void World::remove(Element* e) {
  if (e) e->removed = true;
}

void World::remove_all(std::string_view kind) {
  for (auto& e : elements_)
    if (e->is(kind)) e->removed = true;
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
  if (!screen_.empty()) {
    size_t n = elements_.size();
    for (size_t i = 0; i < n; ++i)
      if (!elements_[i]->removed) elements_[i]->on_screen_end(*this);
  }
  for (auto& e : elements_)
    if (!e->long_lived) e->removed = true;
  screen_ = pending_screen_;
  size_t kept = elements_.size();
  (*layout)(*this);
  // Those that lived on from the old screen learn of the new one once it stands.
  for (size_t i = 0; i < kept; ++i)
    if (!elements_[i]->removed) elements_[i]->on_screen_start(*this);
  // A layout may itself ask for another screen (the start-up screen does).
  if (has_pending_screen_) apply_screen_change();
}

bool World::press_lies_on(std::string_view kind) const {
  for (const auto& e : elements_) {
    Rect r;
    if (!e->removed && e->is(kind) && e->area(pictures_, r) && r.contains(current_press_.x, current_press_.y))
      return true;
  }
  return false;
}

void World::erase_last_typed() {
  if (typed_text.empty()) return;
  auto end = typed_text.end();
  auto it = end;
  try {
    utf8::prior(it, typed_text.begin());
  } catch (const utf8::exception&) {
    it = end - 1;  // a stray byte that is not UTF-8 goes alone
  }
  typed_text.erase(it, end);
}

void World::end_game() { end_requested_ = true; }

void World::send_to_background() {
  for (size_t i = 0; i < elements_.size(); ++i)
    if (!elements_[i]->removed) elements_[i]->on_background(*this);
}

void World::flush_removed() {
  elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                                 [](const std::unique_ptr<Element>& e) { return e->removed; }),
                  elements_.end());
}

}  // namespace lq
