// The hint buttons: fifty-fifty, answer reveal with its panel, and the skip.
#pragma once
#include "runtime/element.h"

namespace lq {

class Registry;

struct o_pod1 : Element {
  int tr = 0;   // the current question shows its fifty-fifty variant
  int num = 0;  // used on this screen
  void on_create(World&) override { picture = "s_pod1"; }
  void on_click(World& world) override;
  void own_fields(ElementFields& f) const override;
};

struct o_50 : Element {
  int num = 0;  // the reveal stock is empty
  void on_create(World&) override { picture = "s_50"; }
  void on_click(World& world) override;
  void on_step(World& world) override;
  void own_fields(ElementFields& f) const override;
};

struct o_next : Element {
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
