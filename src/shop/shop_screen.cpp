// The shop screen: two rows of three cards, each with its "i" at the top right corner, the
// balance and the hint on the right.
#include "common/adverts.h"
#include "common/ui.h"
#include "runtime/registry.h"
#include "runtime/world.h"
#include "shop/shop.h"

namespace lq {

namespace {

struct Card {
  const char* item;
  const char* description;
  double x, y;            // the card's centre
  double info_x, info_y;  // its "i", top-left corner
};

// The "i" of the skip, coin and reveal cards stand where they must; the cards sit round them.
constexpr Card kCards[] = {
    {"o_live", "o_vlive", 150, 168, 220, 68},      {"o_stime", "o_vtime", 336, 168, 400, 68},
    {"o_podsk", "o_podsk2", 522, 168, 592, 68},    {"o_snext", "o_vnext", 150, 356, 220, 256},
    {"o_smoney2", "o_vmoney", 336, 356, 400, 256}, {"o_timedel", "o_vnoone", 522, 356, 592, 256},
};

void shop(World& w) {
  using namespace layout;
  background(w);
  hide_adverts(w);
  title(w, "Магазин");
  back(w, "r_menu");
  for (const Card& c : kCards) w.create(c.item, c.x, c.y);
  for (const Card& c : kCards) w.create(c.description, c.info_x, c.info_y);
  // The extra-life text once more, with no card of its own: kept off the screen, where it
  // cannot be taken for a second "i" of the feather.
  w.create("o_vpoet", -200, -200);
  w.create<ShopBalance>(818, 150);
  w.create<ShopHint>(818, 290);
  w.create<ShopFileKeeper>();  // last: the cards it loads exist by now
}

}  // namespace

void register_shop_screens(Registry& r) { r.add_screen("r_shop", shop); }

}  // namespace lq
