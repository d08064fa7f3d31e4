#include "levels/level_buttons.h"

#include "common/settings.h"
#include "common/style.h"
#include "levels/unlock_files.h"
#include "runtime/world.h"

namespace lq {

namespace {
bool has_ribbon(Mode mode, int level) {
  return mode_info(mode).ribbons && (level == 13 || level == 14 || level == 17 || level == 18);
}
}  // namespace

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

// Debug: Down arrow unlocks every level; a level 2 with its own odd flag (portraits) flips instead.
void LevelButton::on_key(World& world, int key) {
  if (key != keys::kDown || !settings(world).debug_keys) return;
  if (level == 2 && mode_info(mode).first_flag)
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
  if (level < kLevels && !next_) next_ = world.find<LevelButton>(level_button_kind(mode, level + 1));
  done = flag == 1 && next_ && next_->flag == 1 ? 1 : 0;
  focus_rank = done ? 1 : 3;  // the ring goes first to the open level still to play
}

// The marker comes with its grid's layout and goes with it: looked for once a screen.
void LevelButton::on_screen_start(World& world) {
  visible = world.exists(mode_info(mode).marker) ? 1 : 0;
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
  world.remove_all<LockedLevelNote>();
  if (auto* note = world.create<LockedLevelNote>()) note->level = level;
}

void create_level_buttons(World& world) {
  for (const ModeInfo& m : modes())
    for (int level = 2; level <= kLevels; ++level) {
      const Mode mode = m.mode;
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
  for (const ModeInfo& m : modes()) {
    const Mode mode = m.mode;
    registry.define_kind(level_button_kind(mode, 1), std::string(m.name) + " grid: level 1, always open",
                         [mode] {
                           auto b = std::make_unique<LevelOneButton>();
                           b->mode = mode;
                           return b;
                         });
    for (int level = 2; level <= kLevels; ++level)
      registry.define_kind(
          level_button_kind(mode, level),
          std::string(m.name) + " grid: level " + std::to_string(level) + ", locked until unlocked",
          [mode, level] {
            auto b = std::make_unique<LevelButton>();
            b->mode = mode;
            b->level = level;
            b->flag_name = unlock_flag_name(mode, level);
            b->open_look = "s_" + std::to_string(level);
            return b;
          });
    registry.define<GridMarker>(m.marker,
                                std::string("its presence shows the ") + m.name + " grid's buttons");
  }
  registry.define<LockedLevelNote>("o_locknote", "says which level opens a locked one");
}

}  // namespace lq
