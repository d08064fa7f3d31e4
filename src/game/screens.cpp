// The menu's own screens: start-up, the menu and the mode choices. The level grids, the
// level screens, the shop and the achievements are laid out by their own folders.
#include <string>

#include "common/adverts.h"
#include "common/ui.h"
#include "game/navigation.h"
#include "game/sound_switch.h"
#include "game/system.h"
#include "runtime/world.h"

namespace lq {

namespace {

using namespace layout;

void menu(World& w) {
  background(w, "s_bg_menu");
  text(w, "o_title", 690, 24, "Литературная", "f_title", colors::kInk);
  text(w, "o_title", 690, 78, "викторина", "f_title", colors::kRed);
  auto* quill = w.create<HoverGrow>(906, 92);
  quill->picture = "s_pero4";
  // The column stands clear of the advert banner at the bottom of a phone's display and of
  // the frame's inner rule on the right: the play button across it, the rest two to a row,
  // each a finger high and a dozen units apart, so a focus ring never reaches a neighbour.
  constexpr double kScale = 0.95;  // 361×72 and 289×72: each label keeps its room
  if (auto* play = w.create("o_game", 690, 234)) play->scale_x = play->scale_y = kScale;
  const double left = 690 - 150, right = 690 + 150;
  auto half = [&w](const char* kind, double x, double y) {
    if (auto* b = dynamic_cast<LabelledButton*>(w.create(kind, x, y))) {
      b->picture = "s_button_half";
      b->font = "f_half";
      b->scale_x = b->scale_y = kScale;
    }
  };
  half("o_review_btn", left, 318);
  half("o_stats", right, 318);
  half("o_shop", left, 402);
  half("o_steam", right, 402);
  half("o_settings", left, 486);
  if (w.display().can_end_game()) half("o_exit", right, 486);
  w.create<SpeakerButton>(940, 163);  // the speaker: sound on or off, beside the balance
  // The balance: a still coin and the count beside it, in the gap under the game's name.
  w.create<StillPicture>(652, 163)->picture = "s_coin";
  auto* count = w.create<MoneyDisplay>(652, 163);
  count->coin = 0;
  count->picture.clear();  // no plate: the figures stand under the game's name
  add_banner(w);
}

void choose(World& w) {
  background(w);
  title(w, "Выберите режим");
  w.create("o_arrow2", kBackX, kBackY);
  w.create("o_arrow", 330, 280);
  w.create("o_ob", 694, 280);
  w.create("o_v1", 330, 470);
  w.create("o_v2", 694, 470);
  money(w);
  add_banner(w);
}

void choose2(World& w) {
  background(w);
  title(w, "Викторина");
  back(w, "r_choose");
  w.create("o_stixich", 330, 280);
  w.create("o_portret", 694, 280);
  w.create("o_v4", 330, 470);
  w.create("o_v3", 694, 470);
  money(w);
  add_banner(w);
}

}  // namespace

void register_menu_screens(Registry& r) {
  r.add_screen("r_init", [](World& w) { w.create<StartupElement>(); });
  r.add_screen("r_menu", menu);
  r.add_screen("r_choose", choose);
  r.add_screen("r_choose2", choose2);
}

}  // namespace lq
