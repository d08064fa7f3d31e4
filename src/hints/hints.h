// The hint buttons: fifty-fifty, answer reveal with its panel, and the skip.
#pragma once
#include <string>

#include "runtime/element.h"

namespace lq {

class Registry;

// A hint button rests while the question is settled (a verdict or a panel that ends the
// level shows): a press then is no hint press and spends nothing, and the button shows it
// faded. Used up is another look: the grey plate with a stroke across, its frame 1. A hint
// drawn from a stock shows how many are left on a small seal at its top right corner.
struct HintButton : Element {
  HintButton() { focusable = true; }
  int rest = 0;
  int count = -1;  // the number on its seal; -1: no stock, no seal
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
  // How many are left of the stock it spends, or -1.
  virtual int stock(World&) const { return -1; }
};

struct FiftyFiftyButton : HintButton {
  int tr = 0;   // the current question shows its fifty-fifty variant
  int num = 0;  // used on this screen
  void on_create(World&) override { picture = "s_pod1"; }
  void on_click(World& world) override;
  void own_fields(ElementFields& f) const override;
};

struct RevealButton : HintButton {
  int num = 0;  // the reveal stock is empty
  void on_create(World&) override { picture = "s_50"; }
  void on_click(World& world) override;
  void on_step(World& world) override;
  void own_fields(ElementFields& f) const override;
  int stock(World& world) const override;
};

struct SkipButton : HintButton {
  int num = 0;
  void on_create(World&) override { picture = "s_next"; }
  void on_click(World& world) override;
  void on_step(World& world) override;
  void own_fields(ElementFields& f) const override;
  int stock(World& world) const override;
};

// The reveal note: the answer of the question it was opened on, and only while that
// question stands. However the question ends (answered and left, timed out, skipped, the
// level over), the note goes with it and its close button too.
struct RevealNote : Element {
  std::string answer, note;  // as they stood when it was opened
  int question = 0;          // the controller's question index then
  void on_create(World& world) override;
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
  bool on_escape(World& world) override;
};

struct RevealCloseButton : Element {
  RevealCloseButton() {
    focusable = true;
    focus_rank = 25;
  }
  void on_create(World& world) override;
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

void register_hint_kinds(Registry& registry);

}  // namespace lq
