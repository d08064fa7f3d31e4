#include "achievements/screen.h"

#include <algorithm>

#include "achievements/awards.h"
#include "common/adverts.h"
#include "common/global_state.h"
#include "common/settings.h"
#include "common/style.h"
#include "common/ui.h"
#include "levels/level_buttons.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace lq {

namespace {

constexpr const char* kScreen = "r_dostijenie";
constexpr double kAwayX = 64, kAwayY = 640;  // below the screen, while a popup is open
constexpr double kButtonScale = 0.8;
constexpr double kBadgeScale = 0.8;  // the rows stand close: room for the titles under them
// Each badge stands below and left of its "i", far enough that the "i" lies beside the
// medal, not on it.
constexpr double kBadgeFromButtonX = -52, kBadgeFromButtonY = 42;
constexpr double kInfoRadius = 26;  // the "i" at its scale

struct Achievement {
  const char* flag;  // its row in awards(): title, coins, badge kind
  const char* earned;
  const char* button;
  const char* description;
  bool moves;
  double badge_x, badge_y;
  double button_x, button_y;  // the button's home, on the badge's rim at the top right
};

// Two rows of six. The buttons of the shop, quick-answer, time-limit and portrait and
// Ливенцов achievements have their homes where the popup will lie, and leave while it shows.
constexpr Achievement kAchievements[] = {
    {"mon", "s_dmoney", "o_dm", "Совершить три покупки в магазине", true, 132, 196, 168, 160},
    {"dt", "s_dtime", "o_dt", "Ответить на вопрос за пять секунд", true, 284, 196, 312, 160},
    {"dt2", "s_dtime2", "o_dt2", "Полностью избавиться от времени", true, 436, 196, 472, 160},
    {"book", "s_book", "o_bv1", "Правильно ответить на пять вопросов из любого блока", false, 588, 196, 640,
     160},
    {"book2", "s_book2", "o_bv2", "Правильно ответить на пятнадцать вопросов из любого блока", false, 740,
     196, 800, 160},
    {"book3", "s_book3", "o_bv3", "Правильно ответить на тридцать вопросов из любого блока", false, 892, 196,
     950, 160},
    {"talmin", "s_talmin", "o_vtalmin", "Пройти пять уровней в портретном режиме", true, 132, 332, 168, 296},
    {"brimzov", "s_brimzov", "o_vbrimzov", "Пройти восемнадцать уровней в портретном режиме", true, 284, 332,
     312, 296},
    {"liventsov", "s_liventsov", "o_vliventsov", "Пройти десять уровней в стихотворном режиме.", true, 436,
     332, 472, 296},
    {"goransky", "s_goransky", "o_vgoransky", "Пройти восемнадцать уровней в стихотворном режиме.", false,
     588, 332, 640, 296},
    {"book4", "s_book4", "o_bv4", "Правильно ответить на шестьдесят вопросов из любого блока", false, 740,
     332, 800, 296},
    {"lamp", "s_lamp", "o_vl", "Использовать три подсказки", false, 892, 332, 950, 296},
};

// The debug key: every flag set, nothing paid, the pending flags left alone.
void open_every_badge(World& world) {
  GlobalState& g = global(world);
  for (const auto& a : kAchievements) *g.stored(a.flag) = 1;
}

}  // namespace

// ---- badges -----------------------------------------------------------------------------

void Badge::on_step(World& world) {
  const int* f = global(world).stored(flag.c_str());
  picture = f && *f != 0 ? earned : "s_closed2";
  visible = world.screen() == kScreen ? 1 : 0;
}

void Badge::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  const bool open = picture != "s_closed2";
  // Just under the badge: the row below starts with its "i" buttons.
  canvas.text("f_small", x, y + 37, title, Align::Center, open ? colors::kInk : colors::kSepia, alpha);
  // How far the player is on the way to a badge still closed, a line under its title, the
  // padlock left in full view. Where the "i" of the row below stands beside the title's foot,
  // the count keeps to its left.
  int have = 0, need = 0;
  if (open || !award_progress(world, flag, have, need)) return;
  const std::string text = std::to_string(std::min(have, need)) + " / " + std::to_string(need);
  TextMetrics& m = world.metrics();
  const double w = m.text_width("f_small", text), h = m.line_height("f_small");
  const double right_most = x - kBadgeFromButtonX - kInfoRadius - 4;
  const double centre = std::min(x, right_most - w / 2);
  canvas.text("f_small", centre, y + 33 + h, text, Align::Center, colors::kInk, alpha);
}

bool award_progress(World& world, const std::string& flag, int& have, int& need) {
  const GlobalState& g = global(world);
  auto passed = [&](Mode mode) {
    int n = 0;
    for (int level = 2; level <= 18; ++level)
      if (const int* f = unlock_flag(world, mode, level)) n += *f == 1;
    return n;  // level N open: level N - 1 passed
  };
  if (flag == "book" || flag == "book2" || flag == "book3" || flag == "book4") {
    have = g.otvet_all;
    need = flag == "book" ? 5 : flag == "book2" ? 15 : flag == "book3" ? 30 : 60;
  } else if (flag == "mon") {
    have = g.shop, need = 3;
  } else if (flag == "lamp") {
    have = g.podsk, need = 3;
  } else if (flag == "talmin" || flag == "brimzov") {
    have = passed(Mode::Portrait), need = flag == "talmin" ? 5 : 18;
  } else if (flag == "liventsov" || flag == "goransky") {
    have = passed(Mode::Poem), need = flag == "liventsov" ? 10 : 18;
  } else {
    return false;  // a quick answer, the timer bought away: done at once or not at all
  }
  return true;
}

// ---- description buttons ------------------------------------------------------------------

void AchievementButton::on_create(World&) {
  picture = "s_info";
  scale_x = scale_y = kButtonScale;
  home_x = x;
  home_y = y;
  mojno = 0;
  layer = 10;
}

void AchievementButton::on_click(World& world) {
  mojno = 1;
  world.create("o_table7");
}

void AchievementButton::on_key(World& world, int key) {
  if (key == keys::kSpace && opens_every_badge && settings(world).debug_keys) open_every_badge(world);
}

void AchievementButton::on_step(World& world) {
  const bool open = world.exists("o_table7");
  if (!open) mojno = 0;
  if (moves) {
    x = open ? kAwayX : home_x;
    y = open ? kAwayY : home_y;
  }
}

bool AchievementButton::area(const PictureCatalog& pictures, Rect& out) const {
  if (!Element::area(pictures, out)) return false;
  const double cx = out.centre_x(), cy = out.centre_y();
  const double half_w = std::max(out.right - out.left, layout::kReach) / 2;
  const double half_h = std::max(out.bottom - out.top, layout::kReach) / 2;
  out = {cx - half_w, cy - half_h, cx + half_w, cy + half_h};
  return true;
}

void AchievementButton::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("mojno", &AchievementButton::mojno));
}

// Title, description, and the reward with its coins, centred under one another.
void AchievementCaption::on_draw(World& world, Canvas& canvas) {
  const Element* popup = world.find("o_table7");
  if (!popup) return;
  TextMetrics& m = world.metrics();
  const double cx = popup->x, top = popup->y;
  for (const auto& e : world.elements()) {
    auto* b = dynamic_cast<const AchievementButton*>(e.get());
    if (!b || b->removed || b->mojno != 1) continue;
    canvas.text("f_dost", cx, top, b->title, Align::Center, colors::kRed, 1);
    canvas.text("font0", cx, top + 58, wrap_text(m, "font0", b->description, 760), Align::Center,
                colors::kInk, 1);
    const double row = top + 140, h = m.line_height("f_shop");
    canvas.picture("s_money", 0, cx - 32, row + h / 2, 1, 1, 1);
    canvas.text("f_shop", cx - 2, row, b->reward, Align::Left, colors::kInk, 1);
  }
}

// ---- the rest ---------------------------------------------------------------------------

void AchievementsBackdrop::on_step(World& world) { visible = world.screen() == kScreen ? 1 : 0; }

void OpenCount::on_draw(World& world, Canvas& canvas) {
  GlobalState& g = global(world);
  int open = 0;
  for (const auto& a : kAchievements) open += *g.stored(a.flag) != 0;
  std::string text = "Открыто " + std::to_string(open) + " из 12";
  const double h = world.metrics().line_height("f_shop");
  canvas.text("f_shop", x, y - h / 2, text, Align::Center, colors::kInk, alpha);
}

void register_achievement_screen_kinds(Registry& r) {
  for (const auto& a : kAchievements) {
    const AwardInfo* info = award_info(a.flag);
    r.define_kind(info->badge, std::string("the badge of «") + info->title + "»", [a] {
      auto b = std::make_unique<Badge>();
      b->flag = a.flag;
      b->earned = a.earned;
      b->title = award_info(a.flag)->title;
      b->picture = "s_closed2";
      b->scale_x = b->scale_y = kBadgeScale;
      return b;
    });
    r.define_kind(a.button, std::string("opens the description of «") + info->title + "»", [a] {
      auto b = std::make_unique<AchievementButton>();
      b->title = award_info(a.flag)->title;
      b->description = a.description;
      b->reward = std::to_string(award_info(a.flag)->coins);
      b->moves = a.moves;
      b->opens_every_badge = std::string_view(a.button) == "o_bv1";
      return b;
    });
  }
  r.define<AchievementCaption>("o_dosttext", "writes the open achievement description on the popup");
  r.define<AchievementsBackdrop>("o_systemdost", "a picture of the achievements screen");
  r.define<OpenCount>("o_dostcount", "how many badges are open");
}

void register_achievement_screens(Registry& r) {
  r.add_screen(kScreen, [](World& w) {
    using namespace layout;
    background(w);
    hide_adverts(w);
    title(w, "Достижения");
    back(w, "r_menu");
    money(w);
    w.create("object293");  // no toast over the badges
    for (const auto& a : kAchievements)
      w.create(award_info(a.flag)->badge, a.button_x + kBadgeFromButtonX, a.button_y + kBadgeFromButtonY);
    for (const auto& a : kAchievements) w.create(a.button, a.button_x, a.button_y);
    w.create<AchievementsBackdrop>(512, 460);
    w.create<OpenCount>(512, 460);
    w.create<AchievementCaption>();
  });
}

}  // namespace lq
