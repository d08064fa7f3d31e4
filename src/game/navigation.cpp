/*
 * Moves the player between screens, asks before leaving, and shows the mode descriptions. The
 * fixed links are data: register_menu_kinds ties a kind name to a target, picture and label, and a
 * click hands the target to goto_screen. A description takes two elements that hold no pointer to
 * each other: the clicked button marks itself and creates the popup, then draws its text at the
 * popup's place. On each step the buttons look for a popup and go back to their places once it is
 * gone.
 */
#include "game/navigation.h"

#include "common/adverts.h"
#include "common/global_state.h"
#include "common/settings.h"
#include "game/system.h"
#include "levels/level_buttons.h"
#include "runtime/world.h"
#include "services/services.h"

namespace lq {

void NavButton::on_click(World& world) {
  world.play_sound("tap");
  if (!to.empty()) world.goto_screen(to);
}

// Swept on each step, not once at creation, so a toast that turns up while this button is on the
// screen goes too.
void PlayButton::on_step(World& world) { world.remove_all("o_steam2"); }

void ToastSweeper::on_step(World& world) { world.remove_all("o_steam2"); }

// The store's rating question belongs to the phone, where the game came from the store; on
// the desktop leaving only asks whether to leave.
void ExitButton::on_click(World& world) {
  if (!world.display().is_android()) {
    if (world.dialogs().ask(world, kLeaveQuestion)) world.end_game();
    return;
  }
  GlobalState& g = global(world);
  if (g.google_play == 1) {
    bool yes = world.dialogs().ask(
        world, "Оставьте отзыв в Google Play, если Вам понравилась игра. Вы делаете нас лучше!");
    if (yes) services(world).store->open_url(settings(world).store_url);
    // Cleared on either answer: a player who said no is not asked again while the flag stays 0.
    g.google_play = 0;
  }
  world.end_game();
}

// Mode and level hold nothing until parse_level_screen fills them, so mode is read only where it
// returned true. A screen name it cannot parse leads to "r_rejim", the screen "o_ob" opens.
void LeaveLevelButton::on_click(World& world) {
  if (!world.dialogs().ask(world, "Вы уверены, что хотите выйти? Все результаты будут утеряны!")) return;
  Mode mode;
  int level;
  // Back to the grid of the level's own mode.
  if (parse_level_screen(world.screen(), mode, level))
    world.goto_screen(mode_info(mode).grid_screen);
  else
    world.goto_screen("r_rejim");
}

// Home is x and y as they stand now, so the position must be set before this runs; on_step puts
// the button back there.
void DescriptionButton::on_create(World&) {
  picture = "s_info";
  home_x = x;
  home_y = y;
  mojno = 0;
  layer = 61;  // over the popup, so that its text shows there
}

void DescriptionButton::on_click(World& world) {
  mojno = 1;
  world.create<ModeDescriptionPopup>();
}

// Popup gone: the mark is cleared and the button returns home. Popup open: a button without stays
// goes out of view, whichever button was clicked.
void DescriptionButton::on_step(World& world) {
  if (!world.exists<ModeDescriptionPopup>()) {
    mojno = 0;
    x = home_x;
    y = home_y;
  } else if (!stays) {
    x = home_x;
    y = -200;  // above the top edge, out of view
  }
}

// The text is placed from the popup, not from this button, so it stays put when on_step moves the
// button to y = -200. Each button draws for its own mojno, so one at a time may hold 1, or two
// texts would overlap.
void DescriptionButton::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  if (mojno != 1) return;
  auto* popup = world.find<ModeDescriptionPopup>();
  if (!popup) return;
  canvas.text("f_dost", popup->x, popup->y, title, Align::Center, colors::kRed, 1);
  canvas.text("font0", popup->x, popup->y + world.metrics().line_height("f_dost") + 14, description,
              Align::Center, colors::kInk, 1);
}

void DescriptionButton::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("mojno", &DescriptionButton::mojno));
}

void ModeDescriptionPopup::on_create(World&) {
  picture = "s_popup";
  x = kRoomWidth / 2.0;
  y = kRoomHeight / 4.0;
  layer = 60;
  modal = Modal::Area;  // a tap on it closes it, and opens nothing below
}

// Nothing else to undo here: the description buttons notice on their next step that the popup is
// gone.
void ModeDescriptionPopup::on_click(World& world) { world.remove(this); }

bool ModeDescriptionPopup::on_escape(World& world) {
  world.remove(this);
  return true;
}

void HoverGrow::on_step(World& world) {
  const FrameInput& in = world.input();
  Rect r;
  bool now = false;
  if (in.has_pointer) {
    // Judge by the unscaled picture, so that growing does not flip the test.
    double sx = scale_x, sy = scale_y;
    scale_x = scale_y = 1;
    now = area(world.pictures(), r) && r.contains(in.pointer.x, in.pointer.y);
    scale_x = sx;
    scale_y = sy;
  }
  // The scale changes only when the pointer enters or leaves, by the same 0.1 each way: 1 becomes
  // 1.1, then 1 again. With no pointer, now stays false, so a grown picture shrinks back.
  if (now && !inside) {
    scale_x += 0.1;
    scale_y += 0.1;
  } else if (!now && inside) {
    scale_x -= 0.1;
    scale_y -= 0.1;
  }
  inside = now;
}

namespace {

// T must be NavButton or derive from it, since the target goes into its field. The maker copies
// the pointers, not the text, so pass string literals or others that outlive the registry.
template <class T>
void add_nav(Registry& r, const char* name, const char* to, const char* picture, const char* label,
             double label_dy = 0) {
  // An empty label drops the quoted part: "o_game" gets "«Играть»: goes to r_choose", "o_arrow2"
  // just "goes to r_menu".
  const std::string role = std::string(*label ? "«" + std::string(label) + "»: " : "") + "goes to " + to;
  r.define_kind(name, role, [=] {
    auto b = std::make_unique<T>();
    b->to = to;
    b->picture = picture;
    b->label = label;
    b->label_dy = label_dy;
    // The wide menu buttons are dark leather: their labels are in paper colour. Mode cards
    // carry their name in the band under the picture.
    if (std::string_view(picture) == "s_button") b->color = colors::kPaper;
    if (std::string_view(picture).starts_with("s_mode_")) {
      b->font = "f_card";
      b->focus_rank = 1;  // a mode choice's main action: its first card, not the way back
    }
    return b;
  });
}

void add_description(Registry& r, const char* name, const char* title, const char* description, bool stays) {
  r.define_kind(name, std::string("opens the description of «") + title + "» on the popup", [=] {
    auto b = std::make_unique<DescriptionButton>();
    b->title = title;
    b->description = description;
    b->stays = stays;
    return b;
  });
}

}  // namespace

void register_menu_kinds(Registry& r) {
  r.define<SystemElement>("o_system",
                          "the system element: defaults, back key, services, badge sync, profile saves");
  r.define<StartupElement>("o_initialize", "start-up: fits the display and opens the menu");
  add_nav<PlayButton>(r, "o_game", "r_choose", "s_button", "Играть");
  add_nav<NavButton>(r, "o_shop", "r_shop", "s_button", "Магазин");
  add_nav<NavButton>(r, "o_steam", "r_dostijenie", "s_button", "Достижения");
  add_nav<NavButton>(r, "o_settings", "r_settings", "s_button", "Настройки");
  // ExitButton has no target field, so add_nav cannot build it and its look is set here.
  r.define_kind("o_exit", "«Выход»: leaves the game (asks for a rating once, on a phone)", [] {
    auto b = std::make_unique<ExitButton>();
    b->picture = "s_button";
    b->label = "Выход";
    b->color = colors::kPaper;
    return b;
  });
  constexpr double kCardLabel = 95;  // the card's label band sits below its picture's middle
  add_nav<NavButton>(r, "o_arrow", "r_choose2", "s_mode_quiz", "Обычный режим", kCardLabel);
  add_nav<NavButton>(r, "o_ob", "r_rejim", "s_mode_typed", "Аркадный режим", kCardLabel);
  add_nav<NavButton>(r, "o_arrow2", "r_menu", "s_back", "");
  add_nav<NavButton>(r, "o_stixich", "r_rejim3", "s_mode_poem", "Стихотворный режим", kCardLabel);
  add_nav<NavButton>(r, "o_portret", "r_prejim2", "s_mode_portrait", "Портретный режим", kCardLabel);
  add_description(r, "o_v1", "Обычный режим",
                  "Для людей, которые любят литературу и знают о ней все#Два вида подсказок и большое "
                  "количество#вопросов на литературную тематику!",
                  false);
  add_description(r, "o_v2", "Аркадный режим",
                  "Вам предоставляется 18 уровней по 15–16 вопросов#в каждом. Два вида подсказок, "
                  "неограниченное время.",
                  false);
  add_description(r, "o_v3", "Портретный режим",
                  "Уверены, что хорошо знаете писателей?#Тогда попробуйте назвать их по портретам!", false);
  // On "r_choose2" this button stays beside the open popup while "o_v3" leaves the view.
  add_description(r, "o_v4", "Стихотворный режим",
                  "Для людей, которым близки стихи и поэты.#Попробуйте угадать стих по первому "
                  "четверостишью!",
                  true);
  r.define<ModeDescriptionPopup>("o_table7", "the mode-description popup; a tap closes it");
  r.define<HoverGrow>("o_but", "a picture that grows a little under the pointer");
  r.define<StillPicture>("o_eng", "a still picture");
  r.define<ToastSweeper>("object293", "keeps award toasts off its screen");
  r.define<LeaveLevelButton>("o_nazaaad", "leaves a level after asking, back to its grid");
  r.define<BackButton>("o_back", "back arrow to a given screen");
  r.define<TextElement>("o_title", "a heading or a line of text");
  r.define<TextElement>("o_note", "a line of text");
  r.define<TextElement>("o_heading", "a level's question over its board or face");
  r.define<MoneyDisplay>("o_money", "the coin balance");
  r.define<Element>("o_bg", "a screen's background picture");
  // The advert kinds come in through here; register_game has no call of its own for them.
  register_advert_kinds(r);
}

}  // namespace lq
