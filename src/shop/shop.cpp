#include "shop/shop.h"

#include "achievements/awards.h"
#include "common/global_state.h"
#include "common/style.h"
#include "runtime/registry.h"
#include "runtime/world.h"
#include "save/profile.h"
#include "save/shop_file.h"

namespace lq {

namespace {

constexpr double kPopupTextRaise = 20;
// Where o_vnext and o_vmoney go while a popup is open: below the bottom edge.
constexpr double kAwayX = 388, kAwayY = 588;
constexpr int kPopupLayer = 60;

bool purchase_made(World& world) { return world.exists<PurchaseMarker>(); }

}  // namespace

// ---- the cards ------------------------------------------------------------------------

std::string purchase_question(const std::string& name, int price) {
  return "Купить «" + name + "» за " + std::to_string(price) + " монет?";
}

void ShopItem::on_create(World&) {
  clos = 0;
  frame = 0;
}

void ShopItem::on_click(World& world) {
  GlobalState& g = global(world);
  if (purchase_made(world)) return;  // one purchase a visit
  // Too few coins is said even for a card already bought.
  if (g.money < price) {
    world.dialogs().message(world, "Недостаточно монет!");
    return;
  }
  if (once_only && clos == 1) return;
  // Asked once, naming the card and its price; no is no purchase.
  if (!world.dialogs().ask(world, purchase_question(name, price))) return;
  world.create<PurchaseMarker>(x, y);
  bought_this_visit = true;
  g.add(&GlobalState::money, -price);
  clos = 1;
  g.add(&GlobalState::shop, 1);
  if (effect) effect(world);
}

void ShopItem::on_draw(World& world, Canvas& canvas) {
  // Once this visit's purchase is made, the other cards are shut: drawn faded.
  const double a = purchase_made(world) && !bought_this_visit ? 0.45 : alpha;
  if (!picture.empty()) canvas.picture(picture, frame, x, y, scale_x, scale_y, a);
  // The name a little smaller than the price, so the longest ("Три пропуска") stays inside
  // the card's double rule.
  canvas.text("f_shop_name", x, y + 12, name, Align::Center, colors::kInk, a);
  TextMetrics& m = world.metrics();
  const double row_top = y + 42;
  if (once_only && clos == 1) {
    canvas.text("f_shop", x, row_top, "Куплено", Align::Center, colors::kGreen, a);
    return;
  }
  // The price with its coin, in red while the coins do not reach it.
  const std::string p = std::to_string(price);
  constexpr double kCoin = 0.7, kCoinSize = 40 * kCoin, kGap = 6;
  const double width = kCoinSize + kGap + m.text_width("f_shop", p);
  const double left = x - width / 2;
  canvas.picture("s_coin", 0, left + kCoinSize / 2, row_top + m.line_height("f_shop") / 2, kCoin, kCoin, a);
  const Color c = global(world).money < price ? colors::kRed : colors::kInk;
  canvas.text("f_shop", left + kCoinSize + kGap, row_top, p, Align::Left, c, a);
}

void ShopItem::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("clos", &ShopItem::clos));
  f.push_back(field<Element>("price", &ShopItem::price));
}

void PurchaseMarker::on_create(World&) {
  picture = "s_table6";
  layer = 5;  // over its card, under the "i" buttons
}

// ---- the explanations -------------------------------------------------------------------

void ShopDescriptionButton::on_create(World&) {
  picture = "s_info";
  home_x = x;
  home_y = y;
  text1 = 0;
  layer = 10;
  modal = Modal::Area;  // a tap on the "i" opens it and buys nothing under it
}

void ShopDescriptionButton::on_click(World& world) {
  if (purchase_made(world)) return;
  world.create<ShopDescriptionPopup>();
  text1 = 1;
}

void ShopDescriptionButton::on_step(World& world) {
  const bool open = world.exists<ShopDescriptionPopup>();
  if (!open) text1 = 0;
  if (moves) {
    x = open ? kAwayX : home_x;
    y = open ? kAwayY : home_y;
  }
  if (pinned) {
    x = home_x;
    y = home_y;
  }
}

bool ShopDescriptionButton::area(const PictureCatalog& pictures, Rect& out) const {
  const PictureInfo* info = pictures.find(picture);
  if (!info) return false;
  out = {x, y, x + info->width * scale_x, y + info->height * scale_y};
  return true;
}

void ShopDescriptionButton::on_draw(World& world, Canvas& canvas) {
  const PictureInfo* info = world.pictures().find(picture);
  if (!info) return;
  // Faded, like the cards, once this visit's purchase is made: it opens nothing then.
  const double a = purchase_made(world) ? 0.45 : alpha;
  canvas.picture(picture, frame, x + info->origin_x * scale_x, y + info->origin_y * scale_y, scale_x, scale_y,
                 a);
}

const std::string& ShopDescriptionButton::shown_text(World& world) const {
  return !untimed.empty() && global(world).time_del != 0 ? untimed : text;
}

void ShopDescriptionButton::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("text1", &ShopDescriptionButton::text1));
}

void ShopDescriptionPopup::on_create(World&) {
  picture = "s_table4";
  x = kRoomWidth / 2.0;
  y = kRoomHeight / 2.0;
  layer = kPopupLayer;
  modal = Modal::Area;  // a tap on it closes it, and opens or buys nothing below
}

void ShopDescriptionPopup::on_click(World& world) { world.remove(this); }

bool ShopDescriptionPopup::on_escape(World& world) {
  world.remove(this);
  return true;
}

void ShopDescriptionPopup::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  // Popups stand one on another at the same place: the top one carries every open text.
  auto popups = world.all("o_table4");
  if (popups.empty() || popups.back() != this) return;
  TextMetrics& m = world.metrics();
  for (const auto& e : world.elements()) {
    auto* b = dynamic_cast<const ShopDescriptionButton*>(e.get());
    if (!b || b->removed || b->text1 != 1) continue;
    const std::string& text = b->shown_text(world);
    int lines = 1;
    for (char c : text) lines += c == '#';
    if (!text.empty() && text.back() == '#') --lines;  // a closing break adds no line
    const double top = y - lines * m.line_height("f_pod") / 2 - (b->raised ? kPopupTextRaise : 0);
    canvas.text("f_pod", x, top, text, Align::Center, colors::kInk, alpha);
  }
  canvas.text("f_small", x, y + 52, "Нажмите, чтобы закрыть", Align::Center, colors::kSepia, alpha);
}

// ---- the balance and the hint -----------------------------------------------------------

void ShopBalance::on_create(World&) { picture = "s_table5"; }

void ShopBalance::on_step(World& world) { visible = world.screen() == "r_shop" ? 1 : 0; }

void ShopBalance::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  canvas.text("f_small", x + 40, y - 30, "Ваши монеты", Align::Center, colors::kSepia, alpha);
  canvas.text("f_shop", x + 40, y, std::to_string(global(world).money), Align::Center, colors::kInk, alpha);
}

void ShopHint::on_draw(World& world, Canvas& canvas) {
  const char* text = purchase_made(world)
                         ? "Покупка сделана!#Следующую можно сделать,#когда заглянете сюда снова."
                         : "Нажмите на товар, чтобы#купить его, а на «i» —#чтобы узнать о нём больше.#"
                           "Одна покупка за посещение.";
  canvas.text("f_pod2", x, y, text, Align::Center, colors::kSepia, alpha);
}

// ---- the file ---------------------------------------------------------------------------

void ShopFileKeeper::on_create(World& world) { load_shop_file(world); }

// The profile first: a game stopped between the two writes may offer a card again whose
// effect is stored, but never shows one bought whose effect and price were lost.
void ShopFileKeeper::save(World& world) {
  if (save_profile(world)) save_shop_file(world);
}

// ---- the names --------------------------------------------------------------------------

namespace {

void add_item(Registry& r, const char* kind, const char* picture, const char* name, int price, bool once_only,
              std::function<void(World&)> effect) {
  r.define_kind(kind, std::string("shop card «") + name + "»", [=] {
    auto item = std::make_unique<ShopItem>();
    item->picture = picture;
    item->name = name;
    item->price = price;
    item->once_only = once_only;
    item->effect = effect;
    return item;
  });
}

struct DescriptionStyle {
  bool moves = false, pinned = false, raised = false;
  const char* untimed = "";
};

void add_description(Registry& r, const char* kind, const char* text, DescriptionStyle style = {}) {
  r.define_kind(kind, "explains a power-up on the popup", [=] {
    auto b = std::make_unique<ShopDescriptionButton>();
    b->text = text;
    b->moves = style.moves;
    b->pinned = style.pinned;
    b->raised = style.raised;
    b->untimed = style.untimed;
    return b;
  });
}

}  // namespace

void register_shop_kinds(Registry& r) {
  add_item(r, "o_live", "s_live", "Лишнее перо", 300, true, [](World& w) { global(w).pero = 1; });
  add_item(r, "o_snext", "s_snext", "Три пропуска", 300, true, [](World& w) { global(w).next = 3; });
  add_item(r, "o_timedel", "s_timedel", "Без таймера", 1500, true, [](World& w) {
    GlobalState& g = global(w);
    g.time_del = 1;
    // Часовщик; the award keeps its flag, and the achievements screen opens the badge
    // from time_del in any case.
    if (g.dt2 == 0) award_achievement(w, "dt2");
  });
  add_item(r, "o_stime", "s_stime", "+5 секунд", 350, true,
           [](World& w) { global(w).add(&GlobalState::time_curr, 5); });
  add_item(r, "o_smoney2", "s_smoney", "+10 монет", 800, true,
           [](World& w) { global(w).add(&GlobalState::money_curr, 10); });
  add_item(r, "o_podsk", "s_podsk", "+5 ответов", 800, false,
           [](World& w) { global(w).add(&GlobalState::otvet_pod, 5); });

  // While the timer is off the seconds wait: they count again once it is back on.
  add_description(r, "o_vtime", "Увеличивает время,# отведенное на один вопрос.",
                  {.untimed = "Увеличивает время, отведенное#на один вопрос. Сейчас таймер#выключен: секунды "
                              "добавятся,#когда его включат в настройках."});
  add_description(r, "o_vlive", "Увеличивает количество,# попыток на ошибку на один.");
  add_description(r, "o_vpoet", "Увеличивает количество# попыток на ошибку на один.");
  add_description(r, "o_vnext", "Увеличивает количество# пропускаемых вопросов.", {.moves = true});
  add_description(r, "o_vmoney", "Увеличивает количество,# полученных монет за уровень#",
                  {.moves = true, .raised = true});
  add_description(r, "o_podsk2", "Увеличивает количество показываемых# правильных ответов на пять",
                  {.pinned = true, .raised = true});
  add_description(r, "o_vnoone", "Полностью убирает время,# отведенное на один вопрос.");

  r.define<PurchaseMarker>("o_table6", "marks the card bought in this visit; no more sales while it stands");
  r.define<ShopDescriptionPopup>("o_table4", "the shop's description popup");
  r.define<ShopBalance>("o_table5", "the coin balance in the shop");
  r.define<ShopHint>("o_shophint", "how to buy, or when the next purchase can be");
  r.define<ShopFileKeeper>("o_shopfile", "reads and writes shop.ini");
}

}  // namespace lq
