// The world: the current screen and its elements, and the frame that drives them.
#pragma once
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/element.h"
#include "runtime/ini.h"
#include "runtime/input.h"
#include "runtime/pictures.h"
#include "runtime/platform.h"
#include "runtime/registry.h"

namespace lq {

// Everything the world talks to outside itself.
struct Platform {
  Dialogs* dialogs = nullptr;
  Display* display = nullptr;
  TextMetrics* metrics = nullptr;
  Audio* audio = nullptr;  // none: a world that plays no sound
};

class World {
 public:
  // `seed` seeds every random choice, so that a run can be repeated.
  World(const Registry& registry, const PictureCatalog& pictures, IniStorage storage, Platform platform,
        unsigned seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- the frame --------------------------------------------------------------------
  void run_frame(const FrameInput& input);

  // ---- elements -----------------------------------------------------------------------
  // Created at once: its creation step runs now and lookups find it now; it takes part in
  // the frame's phases from the next phase on. An unknown kind is a fault of the game's own
  // code: std::logic_error naming it.
  Element* create(const std::string& kind, double x = 0, double y = 0);
  template <class T>
  T* create(const std::string& kind, double x = 0, double y = 0) {
    return dynamic_cast<T*>(create(kind, x, y));
  }
  // Lookups by kind or family name; removed elements are never found. Each costs about the
  // same however many elements stand: the world keeps them indexed by both names.
  Element* find(std::string_view kind) const;
  template <class T>
  T* find(std::string_view kind) const {
    return dynamic_cast<T*>(find(kind));
  }
  // The first live element of type T, whatever its kind. The answer is kept until an
  // element is created or removed, so asking every frame costs no search.
  template <class T>
  T* find_first() const {
    if (typed_generation_ != generation_) {
      typed_.clear();
      typed_generation_ = generation_;
    }
    for (const auto& [type, found] : typed_)
      if (type == typeid(T)) return static_cast<T*>(found);
    T* found = nullptr;
    for (const auto& e : elements_)
      if (!e->removed)
        if ((found = dynamic_cast<T*>(e.get()))) break;
    typed_.emplace_back(typeid(T), found);
    return found;
  }
  // The same by type, for a type defined as one kind (Registry::define): the kind's name is
  // written once, where it is defined.
  template <class T>
  T* create(double x = 0, double y = 0) {
    return create<T>(registry_.kind_of(typeid(T)), x, y);
  }
  template <class T>
  T* find() const {
    return find<T>(registry_.kind_of(typeid(T)));
  }
  template <class T>
  bool exists() const {
    return exists(registry_.kind_of(typeid(T)));
  }
  template <class T>
  void remove_all() {
    remove_all(registry_.kind_of(typeid(T)));
  }
  Element* find_nth(std::string_view kind, int index) const;
  bool exists(std::string_view kind) const { return find(kind) != nullptr; }
  int count(std::string_view kind) const;
  std::vector<Element*> all(std::string_view kind) const;
  void remove(Element* e);
  void remove_all(std::string_view kind);

  // ---- screens ------------------------------------------------------------------------
  // Asked inside a step, the change takes effect when that step has finished.
  void goto_screen(const std::string& name);
  // Carries out a change asked for; between frames it takes effect at once.
  void apply_screen_change();
  const std::string& screen() const { return screen_; }

  // ---- the end of the game --------------------------------------------------------------
  void end_game();  // takes effect after the asking step: game-end steps run, then the loop stops
  bool ended() const { return ended_; }
  void send_to_background();  // the system is about to suspend or kill the game

  // ---- input --------------------------------------------------------------------------
  // The overlay rule, in one place: an open overlay (an element with a modal mode) takes
  // every press on its area, or on the whole room, from everything on lower layers. This is
  // the lowest layer a press at p reaches; the click phase delivers by it, and a key that
  // stands for a tap asks it too.
  int press_floor(const Point& p) const;
  const FrameInput& input() const { return input_; }
  // The press being delivered, while click handlers run.
  const Point& current_press() const { return current_press_; }
  bool key_pressed(int code) const { return input_.pressed.count(code) > 0; }
  bool key_held(int code) const { return input_.held.count(code) > 0; }
  std::string typed_text;  // every printable character typed on a physical keyboard
  // What a Backspace does to the buffer: one character (code point) goes, not one byte.
  void erase_last_typed();

  // Whether a press at the middle of `e` would reach it, past the overlays standing.
  bool press_reaches(const Element& e) const;
  // The game may look at a frame's input first, and change it, before it is delivered
  // (the keyboard focus turns its keys into presses).
  struct InputFilter {
    virtual ~InputFilter() = default;
    virtual void filter(World& world, FrameInput& input) = 0;
  };
  void set_input_filter(InputFilter* filter) { input_filter_ = filter; }
  long long screen_changes() const { return screen_changes_; }

  // ---- what the game installs ---------------------------------------------------------
  // The game keeps its own state beside the world: one object per type, owned by the game,
  // installed before the first frame and found by type.
  template <class T>
  void install(T& context) {
    for (auto& [type, ptr] : contexts_)
      if (type == typeid(T)) {
        ptr = &context;
        return;
      }
    contexts_.emplace_back(typeid(T), &context);
  }
  template <class T>
  T& context() const {
    for (const auto& [type, ptr] : contexts_)
      if (type == typeid(T)) return *static_cast<T*>(ptr);
    throw std::logic_error(std::string("nothing installed of type ") + typeid(T).name());
  }
  // The same, or null when nothing of that type is installed.
  template <class T>
  T* find_context() const {
    for (const auto& [type, ptr] : contexts_)
      if (type == typeid(T)) return static_cast<T*>(ptr);
    return nullptr;
  }

  // ---- the rest -------------------------------------------------------------------------
  long long frame_count() const { return frame_count_; }
  const Registry& registry() const { return registry_; }
  const PictureCatalog& pictures() const { return pictures_; }
  IniStorage& storage() { return storage_; }
  Dialogs& dialogs() { return *platform_.dialogs; }
  Display& display() { return *platform_.display; }
  TextMetrics& metrics() { return *platform_.metrics; }
  void play_sound(std::string_view name) {
    if (platform_.audio) platform_.audio->play(name);
  }
  const DrawList& draw_list() const { return draw_list_; }
  std::mt19937& random() { return rng_; }
  // A random one of the given values.
  template <class T>
  const T& choose(const std::vector<T>& values) {
    std::uniform_int_distribution<size_t> d(0, values.size() - 1);
    return values[d(rng_)];
  }
  const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }

  // Carries out what the step that just finished asked for (a screen change, the end).
  void settle();

 private:
  void flush_removed();
  const std::vector<Element*>& draw_order();
  void mark_removed(Element* e);
  const std::vector<Element*>* named(std::string_view name) const;
  void update_text_input();
  bool stopping() const { return ended_; }

  const Registry& registry_;
  const PictureCatalog& pictures_;
  IniStorage storage_;
  Platform platform_;
  std::vector<std::unique_ptr<Element>> elements_;
  std::string screen_;
  std::string pending_screen_;
  bool has_pending_screen_ = false;
  bool end_requested_ = false;
  long long screen_changes_ = 0;
  long long run_began_on_ = -1;
  InputFilter* input_filter_ = nullptr;  // the screen change count when the last run of presses began
  bool text_input_ = false;
  bool ended_ = false;
  long long frame_count_ = 0;
  uint64_t next_id_ = 1;
  FrameInput input_;
  Point current_press_;
  DrawList draw_list_;
  std::mt19937 rng_;
  std::vector<std::pair<std::type_index, void*>> contexts_;

  // Every element not yet flushed, under its kind and under its family, in creation order.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<Element*>, NameHash, std::equal_to<>> by_name_;
  size_t removed_waiting_ = 0;  // marked removed, not yet flushed
  static constexpr size_t kFewLayers = 16;
  std::vector<Element*> order_, dealt_;  // the drawing order, kept between frames
  std::vector<int> layers_;
  // Counts creations and removals; what find_first found stays good while it stands still.
  uint64_t generation_ = 0;
  mutable uint64_t typed_generation_ = ~uint64_t(0);
  mutable std::vector<std::pair<std::type_index, void*>> typed_;
};

}  // namespace lq
