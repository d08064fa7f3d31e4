#include "achievements/awards.h"

#include <cmath>

#include "common/global_state.h"
#include "common/style.h"
#include "runtime/world.h"

namespace lq {

namespace {
// Top right of centre, between the hint buttons and the feathers of a level screen, so it
// hides neither; a little smaller than its picture.
constexpr double kToastX = 630, kToastY = 50;
constexpr double kEpsilon = 1e-6;

}  // namespace

const char* achievement_title(int picture) {
  static const char* titles[] = {"Любитель",  "Читающий", "Знаток",  "Книжный червь", "Неуч",     "Тальмин",
                                 "Горанский", "Ливенцов", "Бримзов", "Скорострел",    "Часовщик", "Оптовик"};
  if (picture < 120 || picture > 131) return "";
  return titles[picture - 120];
}

void award_achievement(World& world, const char* flag, int coins, int picture) {
  int* f = global(world).flag(flag);
  if (!f || *f == 1) return;
  *f = 1;
  global(world).money += coins;
  world.context<ToastQueue>().waiting.push_back({picture, coins});
  show_waiting_toast(world);
}

void show_waiting_toast(World& world) {
  auto& queue = world.context<ToastQueue>().waiting;
  if (queue.empty()) return;
  if (world.exists("o_steam2") || world.exists("o_game") || world.exists("object293")) return;
  auto next = queue.front();
  queue.pop_front();
  auto* toast = world.create<AwardToast>("o_steam2", kToastX, kToastY);
  toast->image = next.picture;
  toast->coins = next.coins;
  toast->picture = "s_toast" + std::to_string(next.picture);
  world.play_sound("award");
}

void AwardToast::on_create(World&) {
  long_lived = true;  // the player sees it to its end, on whatever screen follows
  layer = 100;
  scale_x = scale_y = kToastScale;
  alpha = 0;
  phase = 0;
  set_timer(0.1);
}

void AwardToast::on_timer(World& world) {
  switch (phase) {
    case 0:
      alpha = std::min(1.0, alpha + 0.1);
      if (alpha >= 1.0 - kEpsilon) {
        alpha = 1;
        phase = 1;
        set_timer(2.0);
      } else {
        set_timer(0.1);
      }
      return;
    case 1:
      phase = 2;
      [[fallthrough]];
    default:
      if (alpha <= kEpsilon) {
        world.remove(this);
        return;
      }
      alpha = std::max(0.0, alpha - 0.1);
      if (alpha < kEpsilon) alpha = 0;
      set_timer(0.1);
  }
}

void AwardToast::on_draw(World&, Canvas& canvas) {
  draw_self(canvas);
  // The title and the coins right of the medallion, both inside the banner's inner rule.
  double left = x - 210 * scale_x + 112 * scale_x;
  canvas.text("f_dost", left, y - 43 * scale_y, achievement_title(image), Align::Left, colors::kPaper, alpha);
  if (coins > 0) {
    std::string paid = std::to_string(coins);
    paid.insert(0, 1, '+');
    paid += " монет";
    canvas.text("f_pod2", left, y - 4 * scale_y, paid, Align::Left, colors::kGold, alpha);
  }
}

void AwardToast::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("image", &AwardToast::image));
  f.push_back(field<Element>("coins", &AwardToast::coins));
  f.push_back(field<Element>("phase", &AwardToast::phase));
}

void register_achievement_kinds(Registry& registry) { registry.add<AwardToast>("o_steam2"); }

}  // namespace lq
