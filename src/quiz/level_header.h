// Where the player stands in a level: "Вопрос 3 из 10" (of 5 portraits, of 16 typed
// questions), the same in every mode; each level screen puts it in a free corner of its own.
#pragma once
#include <string>

#include "runtime/element.h"

namespace lq {

// How many questions the level shown on `screen` asks; 0 for a screen that is no level.
int question_count(const std::string& screen);

// "Вопрос K из N" for the question on show; nothing behind the level-complete panel, where
// the level has gone back to its first question.
struct QuestionProgress : Element {
  int right = 0;  // 1: the text ends at x; 0: it is centred on x
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
};

}  // namespace lq
