// Adverts: the banner at the bottom centre of the display, one full-screen advert 30 s into
// a grid, the banner kept out of sight during play; and the game's own face of the house
// adverts that stand in for the advertising service on the desktop.
#pragma once
#include "runtime/element.h"

namespace lq {

class Display;
class HouseAdverts;
class Registry;

// Adds the banner and puts it at the bottom centre.
struct AdvertBanner : Element {
  void on_create(World& world) override;
};

// Loads one full-screen advert and, 30 s later, shows it if it is ready by then.
struct FullScreenAdvert : Element {
  void on_create(World& world) override;
  void on_timer(World& world) override;
};

// Keeps the banner just below the display while it stands; the next screen gets it back.
struct AdvertHider : Element {
  void on_step(World& world) override;
  void on_screen_end(World& world) override;
};

// The house banner, drawn where the advertising calls put it, over everything; a click on
// it opens the grid of the mode it invites to. It also keeps the house adverts' time.
struct HouseBanner : Element {
  HouseAdverts* house = nullptr;
  const Display* display = nullptr;

  // The banner in room units; false while it is out of view (or the house adverts are off).
  bool placed(Rect& out) const;

  void on_create(World& world) override;
  void on_step(World& world) override;
  void on_draw(World& world, Canvas& canvas) override;
  void on_click(World& world) override;
  bool area(const PictureCatalog& pictures, Rect& out) const override;
  void own_fields(ElementFields& f) const override;
};

// Where a point of the display (in display pixels) falls in the room, the room being fitted
// whole into the display and centred, as the window draws it.
struct DisplayFit {
  double scale = 1, left = 0, top = 0;
  DisplayFit(int display_width, int display_height);
  double room_x(double px) const { return (px - left) / scale; }
  double room_y(double py) const { return (py - top) / scale; }
};

// Moves the banner to the bottom centre of the display.
void move_banner_to_bottom_centre(World& world);

// The adverts a screen carries, one line in its layout:
void add_banner(World& w);        // the menu and the mode choices: the banner
void add_grid_adverts(World& w);  // the level grids: the banner and the full-screen advert
void hide_adverts(World& w);      // levels, the shop, the achievements: no advert breaks in

// At start-up, where the adverts are the house ones: a fresh run of them, and their banner.
void start_house_adverts(World& world);

// The house card number `number`, over the whole room (over the frozen frame, in a window).
void draw_house_card(Canvas& canvas, int number);

void register_advert_kinds(Registry& registry);

}  // namespace lq
