// The hint buttons: fifty-fifty, answer reveal with its panel, and the skip.
#pragma once
#include "runtime/element.h"

namespace lq {

class Registry;

// A hint button rests while the question is settled (a verdict or a panel that ends the
// level shows): a press then is no hint press and spends nothing, and the button shows it
// faded. Used up is another look: the grey plate with a stroke across, its frame 1.
struct HintButton : Element {
  int rest = 0;
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
};

struct o_pod1 : HintButton {
  int tr = 0;   // the current question shows its fifty-fifty variant
  int num = 0;  // used on this screen
  void on_create(World&) override { picture = "s_pod1"; }
  void on_click(World& world) override;
  void own_fields(ElementFields& f) const override;
};

struct o_50 : HintButton {
  int num = 0;  // the reveal stock is empty
  void on_create(World&) override { picture = "s_50"; }
  void on_click(World& world) override;
  void on_step(World& world) override;
  void own_fields(ElementFields& f) const override;
};

struct o_next : HintButton {
  int num = 0;
  void on_create(World&) override { picture = "s_next"; }
  void on_click(World& world) override;
  void on_step(World& world) override;
  void own_fields(ElementFields& f) const override;
};

struct o_paper : Element {
  void on_create(World&) override;
  void on_draw(World& world, Canvas& canvas) override;
};

struct o_dalee2 : Element {
  void on_create(World& world) override;
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

void register_hint_kinds(Registry& registry);

}  // namespace lq
