// The wrong-answer overlay of the typed-answer levels, for both inputs: one of three notes,
// chosen at random. While it shows the keys rest, the word is cleared and the field holds
// what is typed; a tap anywhere takes it away.
#pragma once
#include "runtime/element.h"

namespace lq {

struct WrongAnswerOverlay : Element {
  WrongAnswerOverlay() {
    focusable = true;
    focus_rank = 30;
  }
  bool on_escape(World& world) override;
  void on_create(World& world) override;
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  // The whole room: the player may tap anywhere to try again.
  bool area(const PictureCatalog&, Rect& out) const override;
};

}  // namespace lq
