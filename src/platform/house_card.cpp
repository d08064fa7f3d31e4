#include "platform/house_card.h"

#include <SDL.h>

#include "host/host.h"
#include "platform/window.h"

namespace lq {

namespace {

// Whether the event closes the card: any press of the pointer or touch, Enter, Escape, the
// back button, a pad's A or B.
bool closes(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_KEYDOWN: {
      SDL_Keycode k = ev.key.keysym.sym;
      return k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE || k == SDLK_AC_BACK;
    }
    case SDL_MOUSEBUTTONDOWN:
      return ev.button.which != SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
      return true;
    case SDL_CONTROLLERBUTTONDOWN:  // A or B on a pad
      return ev.cbutton.button == SDL_CONTROLLER_BUTTON_A || ev.cbutton.button == SDL_CONTROLLER_BUTTON_B;
    default:
      return false;
  }
}

}  // namespace

// Like the dialogs: drawn once over the frozen frame, and again only when the window asks.
void show_house_card(GameWindow& window, int number) {
  bool redraw = true;
  while (true) {
    if (redraw) {
      window.present_frozen();
      draw_house_card(window.canvas(), number);
      window.flip();
      redraw = false;
    }
    SDL_Event ev;
    if (!SDL_WaitEventTimeout(&ev, 250)) continue;
    do {
      if (ev.type == SDL_QUIT) {
        window.request_quit();
        return;
      }
      if (closes(ev)) return;
      if (ev.type == SDL_APP_WILLENTERBACKGROUND || ev.type == SDL_APP_TERMINATING)
        window.world().send_to_background();
      if (ev.type == SDL_RENDER_TARGETS_RESET || ev.type == SDL_RENDER_DEVICE_RESET)
        window.canvas().clear_caches();
      if (ev.type == SDL_WINDOWEVENT || ev.type == SDL_RENDER_TARGETS_RESET ||
          ev.type == SDL_RENDER_DEVICE_RESET)
        redraw = true;
    } while (SDL_PollEvent(&ev));
  }
}

}  // namespace lq
