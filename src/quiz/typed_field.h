// The text field of the typed-answer levels, for a physical keyboard: a line of text with a
// caret, edited through the typed-text buffer, submitted with Enter; and its prompt.
//
// The field does not read the keys for what it inserts. It keeps the buffer filled with ten
// fill characters; each frame what is left of them tells how many Backspaces ate into the
// fill, and what follows them is what was typed since the last frame. Both are applied at
// the caret, and the fill is written back.
#pragma once
#include <string>
#include <vector>

#include "runtime/element.h"

namespace lq {

struct TextField : Element {
  TextField() {
    focusable = true;
    focus_rank = 4;  // typing is the main way to answer at a keyboard
    keeps_keys = true;
  }
  std::string text;    // what is typed; what is submitted
  int caret = 0;       // characters of `text` before the caret
  int caret_move = 0;  // frames before a held arrow moves the caret again
  int caret_move_rate = 7;
  std::string fillchar = "`";
  std::string filltext = std::string(10, '`');
  int yes = 1;                   // 0 while the wrong-answer overlay shows: the field holds still
  int shift = 0;                 // the first character shown: the text scrolls to keep the caret in view
  double width = 0, height = 0;  // the field's box, from (x, y) at its top left

  void on_create(World& world) override;
  void on_step(World& world) override;
  // Draws the text and the caret, then takes Enter.
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;

 private:
  void move_caret_by_held_arrows(World& world);
  void take_typed_text(World& world);
  void submit(World& world);
};

// The prompt above the field: its lines, each one higher and fainter; one line here.
struct FieldPrompt : Element {
  std::vector<std::string> text{"Введите правильный ответ..."};
  int length = 1;      // lines drawn
  int maxlength = 20;  // lines it holds

  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
};

}  // namespace lq
