// The game in a window (or full screen on a phone): events in, frames at 60 a second, out.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>

#include "platform/app.h"
#include "platform/sdl_canvas.h"
#include "runtime/world.h"
#include "achievements/awards.h"
#include "shell/game.h"
#include "shell/system.h"

namespace lq {

namespace {

int key_code(SDL_Keycode k) {
  switch (k) {
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return keys::kBackspace;  // the Android back button
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return keys::kEnter;
    case SDLK_ESCAPE: return keys::kEscape;
    case SDLK_SPACE: return keys::kSpace;
    case SDLK_END: return keys::kEnd;
    case SDLK_HOME: return keys::kHome;
    case SDLK_LEFT: return keys::kLeft;
    case SDLK_UP: return keys::kUp;
    case SDLK_RIGHT: return keys::kRight;
    case SDLK_DOWN: return keys::kDown;
    case SDLK_DELETE: return keys::kDelete;
    default:
      if (k >= SDLK_a && k <= SDLK_z) return 'A' + int(k - SDLK_a);
      if (k >= SDLK_0 && k <= SDLK_9) return '0' + int(k - SDLK_0);
      return 0;
  }
}

class WindowServices : public Services {
 public:
  void open_url(const std::string& address) override { SDL_OpenURL(address.c_str()); }
};

class WindowDisplay : public Display {
 public:
  explicit WindowDisplay(SDL_Window* w) : window_(w) {}
  bool is_android() const override {
    return std::string(SDL_GetPlatform()) == "Android";
  }
  int device_width() const override { return mode().w; }
  int device_height() const override { return mode().h; }
  void set_double_tap_right_click(bool) override {}
  void resize(int w, int h) override {
    if (!is_android()) SDL_SetWindowSize(window_, w, h);
  }

 private:
  SDL_DisplayMode mode() const {
    SDL_DisplayMode m{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &m);
    return m;
  }
  SDL_Window* window_;
};

struct WindowApp;

// The yes/no question and the message, drawn in the game's style over the frozen frame; they
// block the step that asked until the player answers by pointer, Enter or Escape.
class WindowDialogs : public Dialogs {
 public:
  explicit WindowDialogs(WindowApp& app) : app_(app) {}
  bool ask(World& world, const std::string& question) override { return run(world, question, true); }
  void message(World& world, const std::string& text) override { run(world, text, false); }

 private:
  bool run(World& world, const std::string& text, bool question);
  WindowApp& app_;
};

struct WindowApp {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SdlCanvas* canvas = nullptr;
  World* world = nullptr;
  bool quit_requested = false;

  void fit_output() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    canvas->set_output(w, h);
  }
  Point pointer_room(int wx, int wy) {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return canvas->to_room(wx * double(ow) / ww, wy * double(oh) / wh);
  }
  Point finger_room(float nx, float ny) {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return canvas->to_room(nx * ow, ny * oh);
  }
  void present_frozen() {
    fit_output();
    canvas->begin_frame();
    world->draw_list().replay(*canvas);
  }
};

bool WindowDialogs::run(World& world, const std::string& text, bool question) {
  while (true) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_QUIT) {
        app_.quit_requested = true;
        return false;
      }
      if (ev.type == SDL_KEYDOWN) {
        if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER) return true;
        if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) return false;
      }
      Point p{};
      bool press = false;
      if (ev.type == SDL_MOUSEBUTTONDOWN && ev.button.which != SDL_TOUCH_MOUSEID) {
        p = app_.pointer_room(ev.button.x, ev.button.y);
        press = true;
      } else if (ev.type == SDL_FINGERDOWN) {
        p = app_.finger_room(ev.tfinger.x, ev.tfinger.y);
        press = true;
      }
      if (press) {
        if (DialogLook::on_button(p, question ? DialogLook::kYesX : DialogLook::kOkX)) return true;
        if (question && DialogLook::on_button(p, DialogLook::kNoX)) return false;
      }
      if (ev.type == SDL_APP_WILLENTERBACKGROUND || ev.type == SDL_APP_TERMINATING) world.send_to_background();
    }
    app_.present_frozen();
    DialogLook::draw(*app_.canvas, text, question);
    SDL_RenderPresent(app_.renderer);
    SDL_Delay(8);
  }
}

}  // namespace

int run_window(const Options& options) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a touch arrives once, as a finger
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "litquiz: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Init();
  std::string assets = find_asset_dir();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow("Литературная викторина", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.window_w, options.window_h, flags);
  if (!window) {
    std::fprintf(stderr, "litquiz: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetWindowMinimumSize(window, 320, 180);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);

  std::string data_dir = options.data_dir;
  if (data_dir.empty()) {
    char* pref = SDL_GetPrefPath("litquiz", "litquiz");
    data_dir = pref ? pref : ".";
    SDL_free(pref);
  }
  std::error_code ec;
  std::filesystem::create_directories(data_dir, ec);

  Registry registry;
  register_game(registry);
  PictureCatalog pictures;
  pictures.load_dir(assets);
  FontCache fonts((std::filesystem::path(assets) / "fonts").string());
  TtfMetrics metrics(fonts);
  SdlCanvas canvas(renderer, pictures, fonts, metrics);
  WindowApp app;
  app.window = window;
  app.renderer = renderer;
  app.canvas = &canvas;
  WindowDialogs dialogs(app);
  WindowServices services;
  WindowDisplay display(window);
  Settings settings;
  settings.debug_keys = options.debug_keys;
  settings.store_url = LITQUIZ_STORE_URL;
  settings.analytics_id = LITQUIZ_ANALYTICS_ID;
  settings.seed = options.seed;
  World world(registry, pictures, IniStorage(data_dir), Platform{&dialogs, &services, &display, &metrics},
              settings);
  app.world = &world;
  start_game(world);
  SDL_StartTextInput();

  const Uint64 freq = SDL_GetPerformanceFrequency();
  const double frame_ticks = freq / 60.0;
  double due = double(SDL_GetPerformanceCounter());
  FrameInput input;
  bool prewarm_started = false;
  while (!world.ended()) {
    // Input gathers until a frame takes it: most turns of this loop run no frame.
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_QUIT: app.quit_requested = true; break;
        case SDL_MOUSEBUTTONDOWN:
          if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
            input.presses.push_back(app.pointer_room(ev.button.x, ev.button.y));
          break;
        case SDL_MOUSEMOTION:
          input.has_pointer = true;
          input.pointer = app.pointer_room(ev.motion.x, ev.motion.y);
          break;
        case SDL_FINGERDOWN: input.presses.push_back(app.finger_room(ev.tfinger.x, ev.tfinger.y)); break;
        case SDL_KEYDOWN: {
          int code = key_code(ev.key.keysym.sym);
          if (code && !ev.key.repeat) input.pressed.insert(code);
          if (code) input.held.insert(code);
          if (code == keys::kBackspace) world.erase_last_typed();
          break;
        }
        case SDL_KEYUP: input.held.erase(key_code(ev.key.keysym.sym)); break;
        case SDL_TEXTINPUT: world.typed_text += ev.text.text; break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_TERMINATING: world.send_to_background(); break;
        default: break;
      }
    }
    if (app.quit_requested) {
      world.end_game();  // closing the window ends the game the normal way, with no question
      world.settle();
      break;
    }
    double now = double(SDL_GetPerformanceCounter());
    if (now - due > frame_ticks * 10) due = now - frame_ticks;  // after a stall, do not race to catch up
    bool ran = false;
    while (now >= due && !world.ended()) {
      world.run_frame(input);
      input.presses.clear();
      input.pressed.clear();
      due += frame_ticks;
      ran = true;
    }
    if (world.ended() || app.quit_requested) {
      if (app.quit_requested && !world.ended()) {
        world.end_game();
        world.settle();
      }
      break;
    }
    if (ran) {
      app.fit_output();
      canvas.begin_frame();
      world.draw_list().replay(canvas);
      SDL_RenderPresent(renderer);
      if (!prewarm_started) {
        // Once the menu is up, the other screens' pictures are made in the background.
        std::vector<std::pair<std::string, double>> toasts;
        for (int t = 120; t <= 131; ++t) toasts.emplace_back("s_toast" + std::to_string(t), kToastScale);
        canvas.prewarm(toasts);
        prewarm_started = true;
      }
      canvas.collect_prewarmed();
    } else {
      SDL_Delay(1);
    }
  }
  canvas.clear_caches();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return 0;
}

}  // namespace lq
