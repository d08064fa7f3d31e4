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

namespace {
using E = EarnedBy;
constexpr AwardInfo kAwards[] = {
    {"book", 120, "Любитель", 50, E::AnswerCount, 5, nullptr, "o_book"},
    {"book2", 121, "Читающий", 75, E::AnswerCount, 15, nullptr, "o_book2"},
    {"book3", 122, "Знаток", 100, E::AnswerCount, 30, nullptr, "o_book3"},
    {"book4", 123, "Книжный червь", 150, E::AnswerCount, 60, nullptr, "o_book4"},
    {"lamp", 124, "Неуч", 50, E::HintPresses, 3, nullptr, "o_lamp"},
    {"talmin", 125, "Тальмин", 125, E::LevelCompleted, 0, "steam_talmin", "o_talmin"},
    {"goransky", 126, "Горанский", 150, E::LevelCompleted, 0, "steam_goransky", "o_goransky"},
    {"liventsov", 127, "Ливенцов", 100, E::LevelCompleted, 0, "steam_liventsov", "o_liventsov"},
    {"brimzov", 128, "Бримзов", 150, E::LevelCompleted, 0, "steam_brimzov", "o_brimzov"},
    {"dt", 129, "Скорострел", 50, E::QuickAnswer, 15, nullptr, "o_dtime"},
    {"dt2", 130, "Часовщик", 50, E::TimeLimitBought, 0, nullptr, "o_dtime2"},
    {"mon", 131, "Оптовик", 50, E::PurchaseCount, 3, nullptr, "o_dmoney"},
};
}  // namespace

std::span<const AwardInfo> awards() { return kAwards; }

const AwardInfo* award_info(std::string_view flag) {
  for (const AwardInfo& a : kAwards)
    if (flag == a.flag) return &a;
  return nullptr;
}

const char* achievement_title(int picture) {
  for (const AwardInfo& a : kAwards)
    if (a.picture == picture) return a.title;
  return "";
}

void award_achievement(World& world, std::string_view flag) {
  const AwardInfo* a = award_info(flag);
  int* f = a ? global(world).stored(a->flag) : nullptr;
  if (!f || *f == 1) return;
  *f = 1;
  global(world).add(&GlobalState::money, a->coins);
  world.context<ToastQueue>().waiting.push_back({a->picture, a->coins});
  show_waiting_toast(world);
}

void attempt_level_award(World& world, std::string_view flag) {
  const AwardInfo* a = award_info(flag);
  GlobalState& g = global(world);
  int* f = a ? g.stored(a->flag) : nullptr;
  if (!f || *f != 0) return;
  award_achievement(world, flag);
  if (int* pending = a->pending ? g.stored(a->pending) : nullptr) *pending = 1;
}

void show_waiting_toast(World& world) {
  auto& queue = world.context<ToastQueue>().waiting;
  if (queue.empty()) return;
  if (world.exists("o_steam2") || world.exists("o_game") || world.exists("object293")) return;
  auto next = queue.front();
  queue.pop_front();
  auto* toast = world.create<AwardToast>(kToastX, kToastY);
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

void register_achievement_kinds(Registry& registry) {
  registry.define<AwardToast>("o_steam2", "the award toast");
}

}  // namespace lq
