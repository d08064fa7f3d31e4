// The world: the current screen and its elements, and the frame that drives them.
#pragma once
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/element.h"
#include "runtime/ini.h"
#include "runtime/input.h"
#include "runtime/pictures.h"
#include "runtime/registry.h"
#include "runtime/services.h"
#include "shell/global_state.h"

namespace lq {

struct Settings {
  bool debug_keys = false;
  std::string store_url;
  std::string analytics_id;
  unsigned seed = 1;
};

// Everything the world talks to outside itself.
struct Platform {
  Dialogs* dialogs = nullptr;
  Services* services = nullptr;
  Display* display = nullptr;
  TextMetrics* metrics = nullptr;
};

class World {
 public:
  World(const Registry& registry, const PictureCatalog& pictures, IniStorage storage, Platform platform,
        Settings settings);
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
  // Lookups by kind or family name; removed elements are never found.
  Element* find(std::string_view kind) const;
  template <class T>
  T* find(std::string_view kind) const {
    return dynamic_cast<T*>(find(kind));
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
  const FrameInput& input() const { return input_; }
  // The press being delivered, while click handlers run.
  const Point& current_press() const { return current_press_; }
  // Whether the press being delivered lies on an element of `kind` (an overlay above the clicked one).
  bool press_lies_on(std::string_view kind) const;
  bool key_pressed(int code) const { return input_.pressed.count(code) > 0; }
  bool key_held(int code) const { return input_.held.count(code) > 0; }
  std::string typed_text;  // every printable character typed on a physical keyboard
  // What a Backspace does to the buffer: one character (code point) goes, not one byte.
  void erase_last_typed();

  // ---- the rest -------------------------------------------------------------------------
  GlobalState global;
  Settings settings;
  long long frame_count() const { return frame_count_; }
  const Registry& registry() const { return registry_; }
  const PictureCatalog& pictures() const { return pictures_; }
  IniStorage& storage() { return storage_; }
  Dialogs& dialogs() { return *platform_.dialogs; }
  Services& services() { return *platform_.services; }
  Display& display() { return *platform_.display; }
  TextMetrics& metrics() { return *platform_.metrics; }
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
  bool ended_ = false;
  long long frame_count_ = 0;
  uint64_t next_id_ = 1;
  FrameInput input_;
  Point current_press_;
  DrawList draw_list_;
  std::mt19937 rng_;
};

}  // namespace lq
