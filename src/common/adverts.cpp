#include "common/adverts.h"

#include <algorithm>
#include <string>

#include "common/settings.h"
#include "common/style.h"
#include "runtime/registry.h"
#include "runtime/world.h"
#include "services/services.h"

namespace lq {

namespace {

constexpr int kBannerSizeCode = 1;  // the standard banner
constexpr double kInterstitialDelay = 30;
constexpr double kCardBand = 95;  // a mode card's name band, below its picture's middle

Adverts& adverts(World& world) { return *services(world).adverts; }

// What the house adverts invite to: one of the game's own modes, by the grid it opens.
struct Invitation {
  const char* grid;
  const char* picture;
  const char* title;
  const char* banner_texts[3];  // the longest that fits the banner is shown; the middle one heads the card
  const char* card_text;
};

const Invitation kInvitations[] = {
    {"r_rejim3",
     "s_mode_poem",
     "Стихотворный режим",
     {"Угадайте поэта по стихам!", "Чьи это стихи?", "Чьи стихи?"},
     "Четыре строки — и четыре имени.#Узнаете поэта по первому четверостишью?"},
    {"r_prejim2",
     "s_mode_portrait",
     "Портретный режим",
     {"Узнаете писателя в лицо?", "Чей это портрет?", "Чей портрет?"},
     "Восемнадцать уровней портретов.#Назовите писателя, взглянув на него!"},
    {"r_rejim",
     "s_mode_typed",
     "Аркадный режим",
     {"Ответьте одним словом!", "Одним словом!", "Одно слово"},
     "Писатели, герои, книги, термины.#Ответ по буквам, без спешки!"},
};
constexpr int kInvitationCount = int(sizeof kInvitations / sizeof kInvitations[0]);

const Invitation& invitation(int number) {
  return kInvitations[((number % kInvitationCount) + kInvitationCount) % kInvitationCount];
}

}  // namespace

DisplayFit::DisplayFit(int display_width, int display_height) {
  double w = std::max(1, display_width), h = std::max(1, display_height);
  scale = std::min(w / kRoomWidth, h / kRoomHeight);
  left = (w - kRoomWidth * scale) / 2;
  top = (h - kRoomHeight * scale) / 2;
}

void move_banner_to_bottom_centre(World& world) {
  Adverts& ads = adverts(world);
  const Display& d = world.display();
  int w = ads.banner_width();
  int h = ads.banner_height();
  ads.move_banner((d.device_width() - w) / 2, d.device_height() - h);
}

void AdvertBanner::on_create(World& world) {
  adverts(world).add_banner(settings(world).banner_unit, kBannerSizeCode);
  move_banner_to_bottom_centre(world);
}

// One load, one look 30 s later: the timer is not set again, so this element shows at most
// one advert, and none if it is not ready by then.
void FullScreenAdvert::on_create(World& world) {
  Adverts& ads = adverts(world);
  ads.start_interstitials(settings(world).interstitial_unit);
  ads.load_interstitial();
  set_timer(kInterstitialDelay);
}

void FullScreenAdvert::on_timer(World& world) {
  Adverts& ads = adverts(world);
  if (ads.interstitial_status() == "Ready") ads.show_interstitial();
}

// Just below the visible display, every frame: whatever else moves the banner, it stays away.
void AdvertHider::on_step(World& world) { adverts(world).move_banner(0, world.display().device_height()); }

void AdvertHider::on_screen_end(World& world) { move_banner_to_bottom_centre(world); }

void add_banner(World& w) { w.create<AdvertBanner>(); }

void add_grid_adverts(World& w) {
  w.create<AdvertBanner>();
  w.create<FullScreenAdvert>();
}

void hide_adverts(World& w) { w.create<AdvertHider>(); }

void start_house_adverts(World& world) {
  HouseAdverts* house = adverts(world).house();
  if (!house) return;
  house->reset();
  if (!world.exists<HouseBanner>()) world.create<HouseBanner>();
}

// ---- the house banner ---------------------------------------------------------------------

void HouseBanner::on_create(World& world) {
  long_lived = true;
  layer = 1000;         // a banner lies over the whole game, toasts and popups included
  modal = Modal::Area;  // a tap on the banner is the banner's alone
  house = adverts(world).house();
  display = &world.display();
}

// The house adverts count time in the game's frames, so a held frame holds their loading too.
void HouseBanner::on_step(World&) {
  if (house) house->tick();
}

bool HouseBanner::placed(Rect& out) const {
  if (!house || !display || !house->enabled) return false;
  const HouseAdverts::Banner& b = house->banner();
  if (!b.added || b.width <= 0 || b.height <= 0) return false;
  DisplayFit fit(display->device_width(), display->device_height());
  out = {fit.room_x(b.x), fit.room_y(b.y), fit.room_x(b.x + b.width), fit.room_y(b.y + b.height)};
  return out.right > 0 && out.bottom > 0 && out.left < kRoomWidth && out.top < kRoomHeight;
}

bool HouseBanner::area(const PictureCatalog&, Rect& out) const { return placed(out); }

void HouseBanner::on_click(World& world) { world.goto_screen(invitation(house->banner().number - 1).grid); }

// A dark plate with a gilt rim, like the game's buttons: the mode's card in small at the left
// and the invitation in paper colour, in the largest of the game's small fonts that fits. On
// a banner too small for any of them, the card alone.
void HouseBanner::on_draw(World& world, Canvas& c) {
  Rect shown;
  if (!placed(shown)) return;
  const double w = shown.right - shown.left, h = shown.bottom - shown.top;
  c.rect(shown.left, shown.top, w, h, colors::kInk, 1);
  const double inset = std::max(1.0, h * 0.08), rim = std::max(1.0, h * 0.03);
  const double l = shown.left + inset, t = shown.top + inset, r = shown.right - inset,
               b = shown.bottom - inset;
  c.line(l, t, r, t, rim, colors::kGold);
  c.line(l, b, r, b, rim, colors::kGold);
  c.line(l, t, l, b, rim, colors::kGold);
  c.line(r, t, r, b, rim, colors::kGold);

  const Invitation& inv = invitation(house->banner().number - 1);
  const double inner = b - t - 2 * rim;
  const PictureInfo* card = world.pictures().find(inv.picture);
  double card_scale = inner / (card ? card->height : 260);
  double card_w = (card ? card->width : 320) * card_scale;
  double text_left = l + inset + card_w + inset, text_right = r - 2 * inset;
  TextMetrics& m = world.metrics();
  for (const char* font : {"f_card", "f_small"}) {
    if (game_fonts().face(font).size * 0.75 > inner) continue;  // the letters' height, not the line's
    for (const char* text : inv.banner_texts) {
      if (m.text_width(font, text) > text_right - text_left) continue;
      c.picture(inv.picture, 0, l + inset + card_w / 2, (t + b) / 2, card_scale, card_scale, 1);
      c.text(font, (text_left + text_right) / 2, (t + b - m.line_height(font)) / 2, text, Align::Center,
             colors::kPaper, 1);
      return;
    }
  }
  c.picture(inv.picture, 0, (l + r) / 2, (t + b) / 2, card_scale, card_scale, 1);
}

namespace {

// A field that scripts read and cannot set.
ElementFields::value_type read_only(const char* name, Value (*get)(const HouseBanner&)) {
  return {name, [get](const Element& e) { return get(static_cast<const HouseBanner&>(e)); },
          [](Element&, const Value&) { return false; }};
}

}  // namespace

// Where the banner is, in display pixels, whether it is in view, how many cards were shown,
// and how long a card takes to load (scripts may set that).
void HouseBanner::own_fields(ElementFields& f) const {
  f.push_back(read_only("banner_x",
                        [](const HouseBanner& e) { return to_value(e.house ? e.house->banner().x : 0); }));
  f.push_back(read_only("banner_y",
                        [](const HouseBanner& e) { return to_value(e.house ? e.house->banner().y : 0); }));
  f.push_back(read_only("in_view", [](const HouseBanner& e) {
    Rect r;
    return to_value(e.placed(r));
  }));
  f.push_back(read_only("cards_shown",
                        [](const HouseBanner& e) { return to_value(e.house ? e.house->cards_shown() : 0); }));
  f.push_back({"load_seconds",
               [](const Element& e) {
                 const auto* h = static_cast<const HouseBanner&>(e).house;
                 return to_value(h ? h->load_frames / 60.0 : 0.0);
               },
               [](Element& e, const Value& v) {
                 auto* h = static_cast<HouseBanner&>(e).house;
                 double seconds = 0;
                 if (!h || !from_value(v, seconds) || !(seconds >= 0) || seconds > 3600) return false;
                 h->load_frames = int(seconds * 60 + 0.5);
                 return true;
               }});
}

// ---- the house card -----------------------------------------------------------------------

// A whole page of the game's paper: the mode's card on the left, its question and what it
// offers on the right, and how to go on.
void draw_house_card(Canvas& c, int number) {
  const Invitation& inv = invitation(number);
  TextMetrics& m = c.metrics();
  c.picture("s_bg", 0, kRoomWidth / 2.0, kRoomHeight / 2.0, 1, 1, 1);
  c.text("f_small", kRoomWidth / 2.0, 48, "Из нашей викторины", Align::Center, colors::kSepia, 1);
  const double card_x = 280, card_y = 280;
  c.picture(inv.picture, 0, card_x, card_y, 1, 1, 1);
  c.text("f_card", card_x, card_y + kCardBand - m.line_height("f_card") / 2, inv.title, Align::Center,
         colors::kInk, 1);
  const double tx = 710;
  std::string text = wrap_text(m, "font0", inv.card_text, 540);
  int lines = 1;
  for (char ch : text)
    if (ch == '#') ++lines;
  const double title_h = m.line_height("f_dost"), gap = 22, text_h = lines * m.line_height("font0");
  double top = card_y - (title_h + gap + text_h) / 2;
  c.text("f_dost", tx, top, inv.banner_texts[1], Align::Center, colors::kRed, 1);
  c.line(tx - 120, top + title_h + gap / 2, tx + 120, top + title_h + gap / 2, 1.5, colors::kSepia);
  c.text("font0", tx, top + title_h + gap, text, Align::Center, colors::kInk, 1);
  c.text("f_small", kRoomWidth / 2.0, 492, "Нажмите, чтобы продолжить", Align::Center, colors::kSepia, 1);
}

void register_advert_kinds(Registry& r) {
  r.define<AdvertBanner>("o_admob", "puts the advert banner at the bottom centre");
  r.define<FullScreenAdvert>("o_admob2", "loads a full-screen advert and shows it 30 s later if ready");
  r.define<AdvertHider>("o_admob_del", "keeps the advert banner out of sight while it stands");
  r.define<HouseBanner>("o_house_ads",
                        "the house banner that stands in for the advert banner on the desktop");
}

}  // namespace lq
