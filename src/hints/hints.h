// The hint buttons: fifty-fifty, answer reveal with its panel, and the skip.
#pragma once
#include "runtime/element.h"

namespace lq {

class Registry;

// A hint button rests while the question is settled (a verdict or a panel that ends the
// level shows): a press then is no hint press and spends nothing, and the button shows it
// faded. Used up is another look: the grey plate with a stroke across, its frame 1. A hint
// drawn from a stock shows how many are left on a small seal at its top right corner.
struct HintButton : Element {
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

struct RevealNote : Element {
  void on_create(World&) override;
  void on_draw(World& world, Canvas& canvas) override;
};

struct RevealCloseButton : Element {
  void on_create(World& world) override;
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

void register_hint_kinds(Registry& registry);

}  // namespace lq
