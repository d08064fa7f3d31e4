// The level screens of every mode, 18 a mode. The four-choice modes (poems, portraits)
// share one layout, the differences read from their mode's row; the typed-answer mode has
// its own (typed_screens.cpp).
#include <string>

#include "common/adverts.h"
#include "common/modes.h"
#include "common/ui.h"
#include "hints/hints.h"
#include "quiz/kinds.h"
#include "quiz/level_header.h"
#include "quiz/panels.h"
#include "quiz/timed_controller.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace lq {

namespace {

using namespace layout;

void choice_level(World& w, const ModeInfo& mode, int level) {
  const ChoiceScreenLook& look = mode.look;
  background(w);
  w.create(mode.controller);
  if (look.board) w.create<QuestionBoard>(512, 196);
  w.create<ClockDisplay>(170, kBackY);
  create_feathers(w, true);
  w.create("o_button", 282, look.answers_y1);
  w.create("o_button2", 742, look.answers_y1);
  w.create("o_button3", 282, look.answers_y2);
  w.create("o_button4", 742, look.answers_y2);
  w.create<FiftyFiftyButton>(300, kBackY);
  w.create<RevealButton>(408, kBackY);
  w.create("o_nazaaad", kBackX, kBackY);
  add_keys_line(w);
  text(w, "o_heading", look.heading_x, look.heading_y, look.heading, look.heading_font, colors::kInk)
      ->centred = look.heading_centred ? 1 : 0;
  text(w, "o_title", look.level_x, look.level_y, "Уровень " + std::to_string(level), "f_card",
       colors::kSepia);
  auto* progress = w.create<QuestionProgress>(look.progress_x, look.progress_y);
  progress->right = look.progress_right ? 1 : 0;
  hide_adverts(w);
}

}  // namespace

void register_quiz_screens(Registry& r) {
  for (const ModeInfo& m : modes())
    for (int level = 1; level <= kLevels; ++level)
      r.add_screen(level_screen(m.mode, level), [&m, level](World& w) {
        if (m.answering == Answering::Typed)
          typed_level(w, level);
        else
          choice_level(w, m, level);
      });
  register_review_screens(r);
}

}  // namespace lq
