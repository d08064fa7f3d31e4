// Small building blocks shared by the screens: pictures with a label, texts, the coin count.
#pragma once
#include <functional>
#include <string>

#include "common/style.h"
#include "runtime/element.h"

namespace lq {

// Draws `text` in `font` centred on the element, so it sits in the middle of its picture.
void draw_centred_label(World& world, Canvas& canvas, const Element& e, const std::string& text,
                        const std::string& font, Color color, double dy = 0);

// A picture with a label drawn over its centre.
struct LabelledButton : Element {
  std::string label;
  std::string font = "f_dost";
  Color color = colors::kInk;
  double label_dy = 0;
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
};

// A leather plate of its own size centred on (x, y), with a label: a button that needs no
// picture of its own. `act` is what a press does; `label_now`, when set, keeps the label
// saying what the button does now.
struct PlateButton : Element {
  PlateButton() { focusable = true; }
  std::string label;
  double width = 200, height = 66;
  std::function<void(World&)> act;
  std::function<std::string(World&)> label_now;
  void on_step(World& world) override;
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  bool area(const PictureCatalog&, Rect& out) const override;
  void own_fields(ElementFields& f) const override;
};

// A line of text (or several, "#" breaking them), no picture.
struct TextElement : Element {
  std::string text;
  std::string font = "font0";
  Color color = colors::kInk;
  int centred = 1;
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
};

// The coin balance, with its coin, on its plate: (x, y) is the plate's middle. Six figures
// fit on it.
struct MoneyDisplay : Element {
  int coin = 1;  // draws its own coin and plate; 0: the figures alone, from (x + 28, y)
  void on_create(World&) override { picture = "s_purse"; }
  void on_draw(World& world, Canvas& canvas) override;
};

// A back arrow that goes to the screen named in `to`.
struct BackButton : Element {
  BackButton() { focusable = true; }
  std::string to;
  void on_create(World&) override { picture = "s_back"; }
  void on_click(World& world) override;
  void own_fields(ElementFields& f) const override;
};

// Building blocks of the screens' layouts, shared by every folder that lays one out.
namespace layout {
constexpr double kBackX = 50, kBackY = 48;  // the back arrow, top left
// The least a thing to press spans, both ways: 48 dp on a 6.5-inch 2400×1080 phone held
// sideways is 64.8 room units.
constexpr double kReach = 66;
// The heading starts right of the back arrow and ends before the middle of the top edge,
// where an award's toast shows.
constexpr double kTitleX = 110, kTitleY = 22;
// The coin balance's plate, top right, clear of the toast.
constexpr double kMoneyX = 898, kMoneyY = 48;
void background(World& w, const char* picture = "s_bg");
TextElement* text(World& w, const char* kind, double x, double y, const std::string& s, const char* font,
                  Color color);
void title(World& w, const std::string& s);  // the screen's heading, top left
void back(World& w, const char* to);         // a back arrow to `to`
void money(World& w, double x = kMoneyX, double y = kMoneyY);
}  // namespace layout

}  // namespace lq
