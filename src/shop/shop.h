// The coin shop: six power-ups on cards, their description buttons and popup, the
// purchase marker that allows one purchase a visit, and the coin display.
#pragma once
#include <functional>
#include <string>

#include "runtime/element.h"

namespace lq {

class Registry;

// What the shop asks before it sells: "Купить «+5 ответов» за 800 монет?".
std::string purchase_question(const std::string& name, int price);

// A power-up for sale. Its picture has two frames: on sale, and bought.
struct ShopItem : Element {
  ShopItem() {
    focusable = true;
    focus_rank = 1;  // the shop's main action: the first card
  }
  int clos = 0;  // bought (kept in shop.ini)
  int price = 0;
  bool once_only = true;  // the reveal pack can be bought again and again
  std::string name;       // what the card says under its picture
  std::function<void(World&)> effect;
  bool bought_this_visit = false;

  void on_create(World&) override;
  void on_click(World& world) override;
  void on_step(World&) override { frame = clos == 1 ? 1 : 0; }
  void on_draw(World& world, Canvas& canvas) override;
  void own_fields(ElementFields& f) const override;
};

// Stands on the card bought in this visit; while it stands the shop sells nothing more.
struct PurchaseMarker : Element {
  void on_create(World&) override;
};

// An "i" button that explains a power-up on the popup. Its position is its top-left
// corner, so that the place it moves to while a popup is open lies wholly below the screen.
struct ShopDescriptionButton : Element {
  ShopDescriptionButton() { focusable = true; }
  int text1 = 0;  // its explanation is on the popup
  std::string text;
  std::string untimed;  // said instead while the timer is off, when it says something else then
  double home_x = 0, home_y = 0;
  bool moves = false;   // out of view below the screen while a popup is open
  bool pinned = false;  // put back at its home in every frame
  bool raised = false;  // its text sits 20 units higher on the popup

  void on_create(World&) override;
  void on_click(World& world) override;
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  bool area(const PictureCatalog& pictures, Rect& out) const override;
  void own_fields(ElementFields& f) const override;
  const std::string& shown_text(World& world) const;
};

// The description popup: at the centre of the screen; the open explanations are written
// on it. A tap closes it and reaches nothing below.
struct ShopDescriptionPopup : Element {
  ShopDescriptionPopup() {
    focusable = true;
    focus_rank = 30;
  }
  bool on_escape(World& world) override;
  void on_create(World&) override;
  void on_click(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// The coin balance, shown on the shop screen only.
struct ShopBalance : Element {
  void on_create(World&) override;
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
};

// How to buy, or, once this visit's purchase is made, when the next one can be.
struct ShopHint : Element {
  void on_draw(World& world, Canvas& canvas) override;
};

// Reads shop.ini into the cards when the shop opens (they exist by then), and writes them
// back when it closes, right after the profile that holds their effects.
struct ShopFileKeeper : Element {
  void on_create(World& world) override;
  void on_screen_end(World& world) override { save(world); }
  void on_game_end(World& world) override { save(world); }
  void on_background(World& world) override { save(world); }

 private:
  void save(World& world);
};

void register_shop_kinds(Registry& registry);
void register_shop_screens(Registry& registry);

}  // namespace lq
