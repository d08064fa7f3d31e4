// The portrait level's controller: five faces a level (four on level 15), name the writer.
#pragma once
#include <string>

#include "quiz/timed_controller.h"

namespace lq {

struct PortraitKind;
struct PortraitLevel;

struct PortraitController : TimedController {
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  PortraitController() { mode = Mode::Portrait; }
  void on_right_answer(World& world) override;
  void next_question(World& world) override;
  void restart_after_game_over(World& world) override;
  std::string source_line(const World& world) const override;
  VerdictPlaces verdict_places() const override;

 private:
  void overshoot_guard(World& world);
  void restart_error_count(World& world);
  void bank_step(World& world, const PortraitLevel& level);
};

// Where the portrait stands: the middle of the page above the answers, where the poem
// board stands on a poem level. A portrait is drawn to fit the frame, whatever its size.
constexpr double kPortraitX = 512, kPortraitY = 203;
constexpr double kPortraitMaxWidth = 420, kPortraitMaxHeight = 262;
// A verdict keeps off the face: its seal to the left of the frame, the writer's source
// line on a card to the right, above the next button. The time-out note stands there too,
// down to the answers, as no next button shows with it.
constexpr VerdictPlaces kPortraitVerdict{318, 200, 0.5, {812, 238, 330, 0}, 800, 288, {812, 338, 330, 0}};

// One writer's portrait, shown at the portrait place; a member of the o_por family.
struct PortraitPicture : Element {
  const PortraitKind* writer = nullptr;
  void on_create(World& world) override;
};

// Shows the portrait of kind `kind` (an o_por_... kind): no question board on a portrait
// screen, and the portrait made in the first frame of its question and left alone after.
// A portrait of another kind still standing goes, so that one face shows at a time.
void show_portrait(World& world, const std::string& kind);

}  // namespace lq
