#include "levels/level_buttons.h"

#include <cstring>

#include "common/settings.h"
#include "common/style.h"
#include "levels/unlock_files.h"
#include "runtime/world.h"

namespace lq {

namespace {
constexpr GridInfo kGrids[] = {
    {"o_lvl", "o_visibles1", "r_rejim3", "r_vopros", true},
    {"o_level", "o_visibles", "r_rejim", "r_input", true},
    {"o_portret", "o_visibles2", "r_prejim2", "r_portret", false},
};

bool has_ribbon(Mode mode, int level) {
  return grid_info(mode).ribbons && (level == 13 || level == 14 || level == 17 || level == 18);
}
}  // namespace

const GridInfo& grid_info(Mode mode) { return kGrids[int(mode)]; }

std::string level_screen(Mode mode, int level) {
  std::string s = grid_info(mode).level_screen;
  return level == 1 ? s : s + std::to_string(level);
}

std::string level_button_kind(Mode mode, int level) {
  return grid_info(mode).button_prefix + std::to_string(level);
}

std::string unlock_flag_name(Mode mode, int level) {
  if (mode == Mode::Poem) return "closed" + std::to_string(level - 1);
  if (mode == Mode::Portrait && level == 2) return "vvclosed1";
  return "vclosed" + std::to_string(level - 1);
}

bool parse_level_screen(const std::string& screen, Mode& mode, int& level) {
  for (int m = 0; m < 3; ++m) {
    const char* prefix = kGrids[m].level_screen;
    size_t n = std::strlen(prefix);
    if (screen.compare(0, n, prefix) != 0) continue;
    std::string rest = screen.substr(n);
    if (rest.empty()) {
      level = 1;
    } else {
      if (rest.size() > 2 || rest.find_first_not_of("0123456789") != std::string::npos) continue;
      level = std::stoi(rest);
      if (level < 2 || level > 18) continue;
    }
    mode = Mode(m);
    return true;
  }
  return false;
}

void grid_position(int level, double& x, double& y) {
  int col = (level - 1) % 6, row = (level - 1) / 6;
  x = 162 + col * 140;
  y = 205 + row * 130;
}

// Made once a run, before any grid is shown: locked and hidden until told otherwise.
void LevelButton::on_create(World&) {
  long_lived = true;
  visible = 0;
  picture = "s_closed";
}

void LevelButton::on_click(World& world) {
  // A hidden button stands where other screens have their own things: it ignores clicks.
  if (!visible) return;
  if (flag != 1) {
    show_locked_note(world, level - 1);
    return;
  }
  world.play_sound("tap");
  world.goto_screen(level_screen(mode, level));
}

// Debug: Down arrow unlocks every level; portrait level 2 flips instead.
void LevelButton::on_key(World& world, int key) {
  if (key != keys::kDown || !settings(world).debug_keys) return;
  if (mode == Mode::Portrait && level == 2)
    flag = flag == 0 ? 1 : 0;
  else
    flag = 1;
}

// A level counts as done once the level after it is open (the last one never is).
void LevelButton::on_step(World& world) {
  if (flag == 0)
    picture = "s_closed";
  else if (flag == 1)
    picture = open_look;
  if (level < 18 && !next_) next_ = world.find<LevelButton>(level_button_kind(mode, level + 1));
  done = flag == 1 && next_ && next_->flag == 1 ? 1 : 0;
}

// The marker comes with its grid's layout and goes with it: looked for once a screen.
void LevelButton::on_screen_start(World& world) {
  visible = world.exists(grid_info(mode).marker) ? 1 : 0;
  on_step(world);
}

namespace {
// The seal of a done level, over the tile's lower right corner.
void draw_done_seal(Canvas& canvas, const Element& tile) {
  canvas.picture("s_done", 0, tile.x, tile.y, tile.scale_x, tile.scale_y, tile.alpha);
}
}  // namespace

void LevelButton::on_draw(World&, Canvas& canvas) {
  draw_self(canvas);
  if (has_ribbon(mode, level)) canvas.picture("s_lentochka", 0, x, y, scale_x, scale_y, alpha);
  if (done) draw_done_seal(canvas, *this);
}

void LevelButton::own_fields(ElementFields& f) const {
  f.push_back(field<Element>(flag_name, &LevelButton::flag));
  f.push_back(field<Element>("level", &LevelButton::level));
  f.push_back(field<Element>("done", &LevelButton::done));
}

void LevelOneButton::on_click(World& world) {
  world.play_sound("tap");
  world.goto_screen(level_screen(mode, 1));
}

void LevelOneButton::on_step(World& world) {
  const int* second = unlock_flag(world, mode, 2);
  done = second && *second == 1 ? 1 : 0;
}

void LevelOneButton::on_draw(World&, Canvas& canvas) {
  draw_self(canvas);
  if (done) draw_done_seal(canvas, *this);
}

void LevelOneButton::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("done", &LevelOneButton::done));
}

namespace {
constexpr double kNoteX = kRoomWidth / 2.0, kNoteY = 117;  // under the heading, over the first row
constexpr double kNoteSeconds = 2.0;
}  // namespace

void LockedLevelNote::on_create(World&) {
  picture = "s_slip";
  x = kNoteX;
  y = kNoteY;
  layer = 30;
  set_timer(kNoteSeconds);
}

void LockedLevelNote::on_timer(World& world) { world.remove(this); }

void LockedLevelNote::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  double h = world.metrics().line_height("f_pod2");
  canvas.text("f_pod2", x, y - h / 2, "Сначала пройдите уровень " + std::to_string(level), Align::Center,
              colors::kInk, alpha);
}

void LockedLevelNote::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("level", &LockedLevelNote::level));
}

void show_locked_note(World& world, int level) {
  world.remove_all("o_locknote");
  if (auto* note = world.create<LockedLevelNote>("o_locknote")) note->level = level;
}

void create_level_buttons(World& world) {
  for (int m = 0; m < 3; ++m)
    for (int level = 2; level <= 18; ++level) {
      Mode mode = Mode(m);
      if (world.exists(level_button_kind(mode, level))) continue;  // never twice in a run
      double x, y;
      grid_position(level, x, y);
      world.create(level_button_kind(mode, level), x, y);
    }
  // Their files' keepers come right after them, before any grid is shown.
  create_unlock_keepers(world);
}

int* unlock_flag(World& world, Mode mode, int level) {
  auto* b = world.find<LevelButton>(level_button_kind(mode, level));
  return b ? &b->flag : nullptr;
}

void register_level_kinds(Registry& registry) {
  for (int m = 0; m < 3; ++m) {
    Mode mode = Mode(m);
    registry.add_kind(level_button_kind(mode, 1), [mode] {
      auto b = std::make_unique<LevelOneButton>();
      b->mode = mode;
      return b;
    });
    for (int level = 2; level <= 18; ++level)
      registry.add_kind(level_button_kind(mode, level), [mode, level] {
        auto b = std::make_unique<LevelButton>();
        b->mode = mode;
        b->level = level;
        b->flag_name = unlock_flag_name(mode, level);
        b->open_look = "s_" + std::to_string(level);
        return b;
      });
    registry.add<GridMarker>(grid_info(mode).marker);
  }
  registry.add<LockedLevelNote>("o_locknote");
}

}  // namespace lq
