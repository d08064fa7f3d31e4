#include "quiz/portrait_controller.h"

#include <algorithm>

#include "achievements/awards.h"
#include "achievements/triggers.h"
#include "common/global_state.h"
#include "common/source_line.h"
#include "content/portrait_bank.h"
#include "hints/hints.h"
#include "levels/level_buttons.h"
#include "quiz/panels.h"
#include "runtime/pictures.h"
#include "runtime/world.h"

namespace lq {

namespace {
// Past this index a level has surely been finished, whatever its length.
constexpr int kOvershootBound = 5;
}  // namespace

void PortraitController::on_step(World& world) {
  check_quiz_achievements(world, *this);
  overshoot_guard(world);
  bool panel_before = world.exists<GameOverPanel>();
  // A question that ran out of time takes its face with it.
  if (step_lives(world)) world.remove_all("o_por");
  if (!panel_before && world.exists<GameOverPanel>()) restart_error_count(world);
  if (debug_skip(world)) world.remove_all("o_por");
  const PortraitLevel* level = portrait_level_for_screen(world.screen());
  if (!level) return;
  // Level 1 stands still behind its game-over panel; the others play on behind theirs.
  if (level->level == 1 && game_over != 0) return;
  bank_step(world, *level);
}

// A level can be run past its end in one frame (the next button and Space together), so
// the completion never saw its index: the level still ends, though without bonus or unlock.
void PortraitController::overshoot_guard(World& world) {
  if (otvet > kOvershootBound && world.screen() != "r_choose" && !world.exists<LevelCompletePanel>())
    world.create<LevelCompletePanel>();
}

// The game-over panel, once up, starts the error count afresh. The last error's feather
// goes first, even when that error was a time-out found after the feathers' turn.
void PortraitController::restart_error_count(World& world) {
  remove_feather_for_errors(world, net);
  net = 0;
}

void PortraitController::on_draw(World& world, Canvas& canvas) {
  if (game_over == 1 && !world.exists<GameOverPanel>()) otvet = 0;
  draw_game_over_texts(world, *this, canvas);
}

// In this mode only a right answer ends the fifty-fifty: after a wrong one the next face
// still comes with two names struck out.
void PortraitController::on_right_answer(World& world) {
  if (auto* pod = world.find<FiftyFiftyButton>()) pod->tr = 0;
}

void PortraitController::next_question(World& world) {
  world.remove_all("o_por");
  TimedController::next_question(world);
}

void PortraitController::restart_after_game_over(World& world) {
  TimedController::restart_after_game_over(world);
  world.remove_all("o_por");
}

std::string PortraitController::source_line(const World& world) const {
  const PortraitLevel* level = portrait_level_for_screen(world.screen());
  if (!level || otvet < 0 || otvet >= int(level->items.size())) return "";
  const PortraitKind* writer = portrait_kind(level->items[size_t(otvet)].portrait);
  return writer ? portrait_source(*writer) : "";
}

VerdictPlaces PortraitController::verdict_places() const { return kPortraitVerdict; }

void PortraitController::bank_step(World& world, const PortraitLevel& level) {
  lvl_next = level.lvl_next;
  auto* pod = world.find<FiftyFiftyButton>();
  bool fifty = pod && pod->tr != 0;
  int count = int(level.items.size());
  // Runs in every frame the index stands at the end: the panel and its bonus come once,
  // the awards pay once (their flags stay set), the unlock is simply set again.
  if (otvet == count) {
    complete_level(world, *this, level.level);
    game_over = 0;
    return;
  }
  // Any other index beyond the questions leaves the last question's names in place.
  if (otvet < 0 || otvet > count) return;
  const PortraitItem& item = level.items[size_t(otvet)];
  show_portrait(world, item.portrait);
  const auto& texts = fifty ? item.fifty : item.choices;
  std::string* vars[] = {&var1, &var2, &var3, &var4};
  for (size_t k = 0; k < 4; ++k) *vars[k] = texts[k] ? texts[k] : "";
  const char* answer = item.choices[size_t(std::clamp(item.correct, 1, 4) - 1)];
  true_text = answer ? answer : "";
}

void PortraitPicture::on_create(World& world) {
  if (writer) picture = writer->picture;
  layer = 5;  // above the page, below the verdicts and panels
  // Drawn to the portrait frame whatever the picture's own size; a picture not there
  // (yet) draws nothing and takes no taps.
  if (const PictureInfo* info = world.pictures().find(picture); info && info->width > 0 && info->height > 0)
    scale_x = scale_y = std::min(kPortraitMaxWidth / info->width, kPortraitMaxHeight / info->height);
}

void show_portrait(World& world, const std::string& kind) {
  world.remove_all<QuestionBoard>();
  for (Element* e : world.all("o_por"))
    if (e->kind != kind) world.remove(e);
  if (!world.exists(kind) && portrait_kind(kind)) world.create(kind, kPortraitX, kPortraitY);
}

}  // namespace lq
