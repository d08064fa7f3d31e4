// The typed-answer levels' screens: the question board, the word and its letter keys, the
// field with its prompt, the two hints of this mode and the way back.
#include <string>

#include "common/adverts.h"
#include "common/ui.h"
#include "hints/hints.h"
#include "levels/level_buttons.h"
#include "quiz/kinds.h"
#include "quiz/level_header.h"
#include "quiz/typed_controller.h"
#include "quiz/typed_field.h"
#include "quiz/typed_keyboard.h"
#include "quiz/typed_layout.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace lq {

using namespace layout;
using namespace typed_layout;

void typed_level(World& w, int level) {
  background(w);
  hide_adverts(w);
  w.create<TypedController>();
  create_typed_inputs(w);
  w.create<RevealButton>(300, kBackY);
  w.create<SkipButton>(408, kBackY);
  w.create("o_nazaaad", kBackX, kBackY);
  // Top right, where the other modes have their feathers: the level and how far into it the
  // player is. The middle of the top edge stays free for an award's toast.
  text(w, "o_title", 890, 24, "Уровень " + std::to_string(level), "f_card", colors::kSepia);
  w.create<QuestionProgress>(890, 70);
}

void create_typed_inputs(World& w) {
  w.create<TypedQuestionBoard>(kCentreX, kBoardY);
  w.create("o_word", kCentreX, kWordY);
  for (const auto& key : letter_keys()) w.create(key.kind);
  w.create("o_deleted");
  w.create("o_gotovo");
  w.create("o_klava_levo");
  // The prompt's line ends just before the field and stands level with it.
  auto* log = w.create<FieldPrompt>();
  const char* font = "font0";
  double prompt = log && !log->text.empty() ? w.metrics().text_width(font, log->text.front()) : 0;
  double left = kCentreX - (prompt + kPromptGap + kFieldWidth) / 2 + prompt + kPromptGap;
  if (log) {
    log->x = left - kPromptGap - prompt;
    log->y = kFieldTop + (kFieldHeight + w.metrics().line_height(font)) / 2;
  }
  w.create<TextField>(left, kFieldTop);
}

}  // namespace lq
