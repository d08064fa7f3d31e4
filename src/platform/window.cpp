#include "platform/window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "host/dialog_look.h"
#include "platform/audio.h"
#include "platform/house_card.h"

namespace lq {

int pad_button(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return pad::kA;
    case SDL_CONTROLLER_BUTTON_B:
      return pad::kB;
    case SDL_CONTROLLER_BUTTON_X:
      return pad::kX;
    case SDL_CONTROLLER_BUTTON_Y:
      return pad::kY;
    case SDL_CONTROLLER_BUTTON_START:
      return pad::kStart;
    case SDL_CONTROLLER_BUTTON_BACK:
      return pad::kBack;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return pad::kUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return pad::kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return pad::kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return pad::kRight;
    default:
      return 0;
  }
}

int key_code(SDL_Keycode k) {
  switch (k) {
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return keys::kBackspace;  // the Android back button
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return keys::kEnter;
    case SDLK_ESCAPE:
      return keys::kEscape;
    case SDLK_SPACE:
      return keys::kSpace;
    case SDLK_END:
      return keys::kEnd;
    case SDLK_HOME:
      return keys::kHome;
    case SDLK_LEFT:
      return keys::kLeft;
    case SDLK_UP:
      return keys::kUp;
    case SDLK_RIGHT:
      return keys::kRight;
    case SDLK_DOWN:
      return keys::kDown;
    case SDLK_DELETE:
      return keys::kDelete;
    case SDLK_TAB:
      return (SDL_GetModState() & KMOD_SHIFT) ? keys::kBackTab : keys::kTab;
    default:
      if (k >= SDLK_a && k <= SDLK_z) return 'A' + int(k - SDLK_a);
      if (k >= SDLK_0 && k <= SDLK_9) return '0' + int(k - SDLK_0);
      // The keypad's figures are the row's (SDL numbers them 1 to 9, then 0).
      if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return '1' + int(k - SDLK_KP_1);
      if (k == SDLK_KP_0) return '0';
      return 0;
  }
}

namespace {

constexpr int kIconSize = 64;

// The game's icon (s_icon, the desktop icon) on the window's title bar and task switcher; a
// window without it keeps the system's.
void set_window_icon(SDL_Window* window, const std::string& asset_dir) {
  std::string file = (std::filesystem::path(asset_dir) / "s_icon.svg").string();
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return;
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(rw, kIconSize, kIconSize);
  SDL_RWclose(rw);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// F11 and Alt+Enter: the desktop's usual keys for full screen.
bool is_fullscreen_key(const SDL_Keysym& key) {
  bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT));
}

// The store page opens in the system's browser; adverts and analytics are the game's stand-ins.
class WindowStore : public Store {
 public:
  void open_url(const std::string& address) override { SDL_OpenURL(address.c_str()); }
};

class WindowDisplay : public Display {
 public:
  explicit WindowDisplay(SDL_Window* w) : window_(w) {}
  bool is_android() const override { return std::string(SDL_GetPlatform()) == "Android"; }
#ifdef __EMSCRIPTEN__
  bool can_end_game() const override { return false; }
#endif
  // A phone's display is the whole screen, and the game's picture fills it. On the desktop
  // the game's display is its picture in the window, whatever the window's size or the
  // desktop's: the size the window opens at, 1280 x 720, so that what the advert calls
  // place on it (the house banner at the bottom centre) keeps its place and its share of
  // the picture, as headless.
  int device_width() const override { return is_android() ? mode().w : kDesktopDisplayWidth; }
  int device_height() const override { return is_android() ? mode().h : kDesktopDisplayHeight; }
  void resize(int w, int h) override {
    if (!is_android()) SDL_SetWindowSize(window_, w, h);
  }
  bool fullscreen() const override {
    return SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  void set_fullscreen(bool on) override {
    if (!is_android()) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  // On a phone this raises or lowers the system keyboard: only a text field wants it.
  void set_text_input(bool on) override {
    if (on)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }

 private:
  SDL_DisplayMode mode() const {
    SDL_DisplayMode m{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &m);
    return m;
  }
  SDL_Window* window_;
};

// The yes/no question and the message, drawn in the game's style over the frozen frame; they
// block the step that asked until the player answers by pointer, Enter or Escape.
class WindowDialogs : public Dialogs {
 public:
  explicit WindowDialogs(GameWindow& window) : window_(window) {}
  bool ask(World& world, const std::string& question) override { return run(world, question, true); }
  void message(World& world, const std::string& text) override { run(world, text, false); }

 private:
  bool run(World& world, const std::string& text, bool question);
  GameWindow& window_;
};

bool WindowDialogs::run(World& world, const std::string& text, bool question) {
  // Drawn once, dimmed frame and all, and again only when the window asks for it: nothing
  // on it moves while it waits.
  bool redraw = true;
  while (true) {
    if (redraw) {
      window_.present_frozen();
      DialogLook::draw(window_.canvas(), text, question);
      window_.flip();
      redraw = false;
    }
    SDL_Event ev;
    if (!SDL_WaitEventTimeout(&ev, 250)) continue;
    do {
      if (ev.type == SDL_QUIT) {
        window_.request_quit();
        return false;
      }
      if (ev.type == SDL_KEYDOWN && is_fullscreen_key(ev.key.keysym)) {
        if (!ev.key.repeat) window_.toggle_fullscreen();
        redraw = true;
        continue;
      }
      if (ev.type == SDL_KEYDOWN) {
        if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER) return true;
        if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) return false;
      }
      // A pad answers as the keys do: A for yes, B for no.
      if (ev.type == SDL_CONTROLLERBUTTONDOWN) {
        if (ev.cbutton.button == SDL_CONTROLLER_BUTTON_A) return true;
        if (ev.cbutton.button == SDL_CONTROLLER_BUTTON_B) return false;
      }
      Point p{};
      bool press = false;
      if (ev.type == SDL_MOUSEBUTTONDOWN && ev.button.which != SDL_TOUCH_MOUSEID) {
        p = window_.pointer_room(ev.button.x, ev.button.y);
        press = true;
      } else if (ev.type == SDL_FINGERDOWN) {
        p = window_.finger_room(ev.tfinger.x, ev.tfinger.y);
        press = true;
      }
      if (press) {
        if (DialogLook::on_button(p, question ? DialogLook::kYesX : DialogLook::kOkX)) return true;
        if (question && DialogLook::on_button(p, DialogLook::kNoX)) return false;
      }
      if (ev.type == SDL_APP_WILLENTERBACKGROUND || ev.type == SDL_APP_TERMINATING)
        world.send_to_background();
      if (ev.type == SDL_RENDER_TARGETS_RESET || ev.type == SDL_RENDER_DEVICE_RESET)
        window_.canvas().clear_caches();
      if (ev.type == SDL_WINDOWEVENT) window_.note_window_event(ev.window);
      if (ev.type == SDL_WINDOWEVENT || ev.type == SDL_RENDER_TARGETS_RESET ||
          ev.type == SDL_RENDER_DEVICE_RESET)
        redraw = true;
    } while (SDL_PollEvent(&ev));
  }
}

}  // namespace

// What the cache folder may hold: every picture, packed, at about three window sizes, and
// at most 20 MB of them for any one size (4K's portraits alone would take more).
constexpr uint64_t kPictureCacheBytes = uint64_t(64) << 20;
constexpr uint64_t kPictureCacheBytesPerSize = 20'000'000;

struct GameWindow::Impl {
  std::unique_ptr<PictureDiskCache> disk;
  std::unique_ptr<PictureRasterizer> rasterizer;
  bool shown = false;  // a frame is on show: one whose pictures are not ready may wait
  std::chrono::steady_clock::time_point frame_started;
  std::unique_ptr<GameAssets> assets;
  std::unique_ptr<FontCache> fonts;
  std::unique_ptr<TtfMetrics> metrics;
  std::unique_ptr<WindowDialogs> dialogs;
  std::unique_ptr<WindowDisplay> display;
  std::unique_ptr<MixerAudio> audio;
  WindowStore store;
  LocalAnalytics analytics;
  HouseAdverts adverts;
  std::unique_ptr<Session> session;
};

GameWindow::GameWindow() : impl_(std::make_unique<Impl>()) {}

GameWindow::~GameWindow() {
  impl_->session.reset();
  canvas_.reset();
  impl_->rasterizer.reset();
  impl_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

// Full screen opens at the desktop's own size from the start: with no window manager to
// resize it, a window opened smaller would show a cropped picture.
SDL_Point opening_size(const Options& options, const SDL_DisplayMode& desktop) {
  if (options.fullscreen && desktop.w > 0 && desktop.h > 0) return {desktop.w, desktop.h};
  return {options.window_w, options.window_h};
}

bool GameWindow::open(const Options& options, const std::string& asset_dir, std::string& error) {
#ifdef __GLIBC__
  // Pictures come and go in blocks of megabytes: each is mapped on its own and given back
  // to the system when freed, so the game's memory follows what it holds now, not the most
  // it ever held (glibc would otherwise raise this bar as big blocks are freed).
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop = {};
  SDL_Point size = opening_size(options, desktop);
  window_ = SDL_CreateWindow("Литературная викторина", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, flags);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  // The smallest window in which the game's texts still read.
  SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
  set_window_icon(window_, asset_dir);
  // SDL starts with text input on; a phone would show its keyboard over the game.
  SDL_StopTextInput();

  std::string data_dir = options.data_dir;
  if (data_dir.empty()) {
    char* pref = SDL_GetPrefPath("litquiz", "litquiz");
    if (pref) data_dir = pref;
    SDL_free(pref);
  }
  // With no folder of its own the game plays without saving: the folder it was started in
  // is someone else's, and may hold a global.ini that is not the game's.
  if (data_dir.empty())
    std::fprintf(stderr,
                 "litquiz: no folder for the saved progress (no HOME and no data folder); this run "
                 "is not saved\n");
  std::error_code ec;
  if (!data_dir.empty()) std::filesystem::create_directories(data_dir, ec);

  Impl& m = *impl_;
  // The pictures are the dearest part of the start: the workers start on them at once (those
  // the last start showed first, read back from the cache folder; on the first start ever,
  // every picture, biggest first), and the rest of the start-up runs beside them. The menu's
  // own pictures go ahead of everything once it is laid out.
  // With a data folder of its own, a run keeps its pictures there too.
  m.disk = std::make_unique<PictureDiskCache>(options.data_dir.empty()
                                                  ? PictureDiskCache::default_dir()
                                                  : (std::filesystem::path(data_dir) / "pictures").string());
  m.disk->use_shipped((std::filesystem::path(asset_dir) / "pictures").string());
  m.rasterizer = std::make_unique<PictureRasterizer>(m.disk.get(), PictureRasterizer::default_threads());
  m.assets = std::make_unique<GameAssets>(asset_dir);
  int pw = 0, ph = 0;
  SDL_GetWindowSizeInPixels(window_, &pw, &ph);
  const double scale = std::min(double(pw) / kRoomWidth, double(ph) / kRoomHeight);
  const std::string plan_file = (std::filesystem::path(m.disk->dir()) / "screens.txt").string();
  // Only the first screen's pictures before the first frame: the rest come after it, by
  // need and ahead of need (the screens one click away first), never in its way.
  ScreenPlan plan;
  if (m.disk->usable() && plan.load(plan_file))
    SdlCanvas::ask_for_start(*m.rasterizer, m.assets->pictures(), scale, plan);
  m.fonts = std::make_unique<FontCache>(m.assets->font_dir(), m.assets->fonts());
  m.metrics = std::make_unique<TtfMetrics>(*m.fonts);
  m.dialogs = std::make_unique<WindowDialogs>(*this);
  m.display = std::make_unique<WindowDisplay>(window_);
  Settings settings = build_settings();
  settings.debug_keys = options.debug_keys ? 1 : 0;
  // The sound opens once the first frame is up: nothing plays before it.
  m.audio = std::make_unique<MixerAudio>((std::filesystem::path(asset_dir) / "sounds").string(), false);
  m.adverts.present_card = [this](int number) { show_house_card(*this, number); };
  m.adverts.enabled = !options.no_ads;
  SessionPlatform platform{
      m.dialogs.get(), m.display.get(), m.metrics.get(), {&m.store, &m.analytics, &m.adverts}};
  platform.audio = m.audio.get();
  m.session = std::make_unique<Session>(*m.assets, data_dir, platform, settings, options.seed);
  // The saves at screen ends are written beside the frames, not in them.
  world().storage().write_in_background();
  m.session->start();
  SdlCanvas::ask_for_elements(*m.rasterizer, m.assets->pictures(), scale, world().elements());

  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  canvas_ = std::make_unique<SdlCanvas>(renderer_, m.assets->pictures(), *m.fonts, *m.metrics,
                                        m.assets->bars_color(), m.rasterizer.get());
  canvas_->set_output_format(SDL_GetWindowPixelFormat(window_));
  if (m.disk->usable()) canvas_->use_plan(plan_file);
  return true;
}

World& GameWindow::world() { return impl_->session->world(); }

Point GameWindow::pointer_room(int wx, int wy) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  return canvas_->to_room(wx * double(ow) / ww, wy * double(oh) / wh);
}

Point GameWindow::finger_room(float nx, float ny) const {
  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  return canvas_->to_room(nx * ow, ny * oh);
}

namespace {
void fit(SdlCanvas& canvas, SDL_Renderer* renderer, const DrawList& last) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  if (canvas.set_output(w, h)) canvas.prewarm_drawn(last);
}
}  // namespace

void GameWindow::present_frozen() {
  fit(*canvas_, renderer_, world().draw_list());
  canvas_->begin_frame();
  world().draw_list().replay(*canvas_);
  canvas_->end_frame();
}

bool GameWindow::poll_events() {
  World& w = world();
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        quit_requested_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
          input_.presses.push_back(
              {pointer_room(ev.button.x, ev.button.y), std::max(1, int(ev.button.clicks))});
        break;
      case SDL_MOUSEMOTION:
        input_.has_pointer = true;
        input_.pointer = pointer_room(ev.motion.x, ev.motion.y);
        break;
      case SDL_FINGERDOWN: {
        Point p = finger_room(ev.tfinger.x, ev.tfinger.y);
        input_.presses.push_back({p, taps_.next(p, ev.tfinger.timestamp)});
        break;
      }
      case SDL_KEYDOWN: {
        if (is_fullscreen_key(ev.key.keysym)) {  // the game's settings switch it, and keep it
          if (!ev.key.repeat) input_.pressed.insert(keys::kF11);
          break;
        }
        int code = key_code(ev.key.keysym.sym);
        if (code && !ev.key.repeat) input_.pressed.insert(code);
        if (code) input_.held.insert(code);
        if (code == keys::kBackspace) w.erase_last_typed();
        break;
      }
      case SDL_KEYUP:
        input_.held.erase(key_code(ev.key.keysym.sym));
        if (ev.key.keysym.sym == SDLK_TAB) input_.held.erase(keys::kBackTab);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        // Every pad plugged in plays; SDL closes them when it quits.
        SDL_GameControllerOpen(ev.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        if (int b = pad_button(ev.cbutton.button)) input_.pad_pressed.insert(b);
        break;
      case SDL_TEXTINPUT:
        w.typed_text += ev.text.text;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_TERMINATING:
        w.send_to_background();
        break;
      case SDL_WINDOWEVENT:
        note_window_event(ev.window);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // The textures are gone with the device (Android resume, some GL drivers).
        canvas_->clear_caches();
        canvas_->prewarm_drawn(w.draw_list());
        impl_->shown = false;  // nothing worth keeping is on show: the next frame waits for its pictures
        break;
      default:
        break;
    }
  }
  return !quit_requested_ && !w.ended();
}

void GameWindow::run_frame() {
  impl_->frame_started = std::chrono::steady_clock::now();
  world().run_frame(input_);
  input_.presses.clear();
  input_.pressed.clear();
  input_.pad_pressed.clear();
}

bool GameWindow::present() {
  World& w = world();
  fit(*canvas_, renderer_, w.draw_list());
  canvas_->set_screen(w.screen());
  // A frame whose pictures and texts are still being made waits for them while its time
  // allows (what is left of 8 ms from its start: the drawing takes the rest of a 60th of a
  // second); then the frame on show stays up, and the loop goes on. The first frame waits
  // for all.
  const auto now = SdlCanvas::Clock::now();
  const auto started =
      now - impl_->frame_started < std::chrono::milliseconds(100) ? impl_->frame_started : now;
  auto deadline = impl_->shown
                      ? std::max(started + std::chrono::milliseconds(8), now + std::chrono::milliseconds(1))
                      : SdlCanvas::Clock::time_point::max();
  // Pictures made ahead for the screens to come are taken in while the frame has time left.
  const auto spare = started + std::chrono::milliseconds(12);
  if (!canvas_->prepare(w.draw_list(), deadline)) {
    canvas_->collect_prewarmed(8u << 20, spare);
    return false;
  }
  canvas_->begin_frame();
  w.draw_list().replay(*canvas_);
  canvas_->end_frame();
  SDL_RenderPresent(renderer_);
  impl_->shown = true;
  if (!prewarm_started_) {
    // Once the menu is up: the sound, then the other screens' pictures in the background.
    impl_->audio->open();
    canvas_->prewarm(impl_->assets->scaled_pictures());
    impl_->rasterizer->trim_disk_when_idle(kPictureCacheBytes, kPictureCacheBytesPerSize);
    prewarm_started_ = true;
#ifdef __EMSCRIPTEN__
    // The page takes its loading bar away.
    EM_ASM(if (Module.litquizFrameShown) Module.litquizFrameShown(););
#endif
  }
  canvas_->collect_prewarmed(8u << 20, spare);
  return true;
}

void GameWindow::toggle_fullscreen() {
  bool full = SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GameWindow::close() {
  World& w = world();
  if (w.ended()) return;
  w.end_game();  // closing the window ends the game the normal way, with no question
  w.settle();
}

void GameWindow::note_window_event(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      redraw_held_ = true;
      break;
    default:
      break;
  }
}

int GameWindow::run(const std::function<bool(GameWindow&)>& watch) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const double frame_ticks = freq / 60.0;
  double due = double(SDL_GetPerformanceCounter());
  while (true) {
    // Input gathers until a frame takes it: most turns of this loop run no frame.
    if (!poll_events()) break;
    if (frames_held()) {
      // Minimised or behind another window: no frames, so no clock runs, as in the
      // background; the last frame is shown again when the system asks for it.
      if (redraw_held_) {
        present_frozen();
        flip();
        redraw_held_ = false;
      }
      SDL_WaitEventTimeout(nullptr, 100);
      due = double(SDL_GetPerformanceCounter());
      continue;
    }
    double now = double(SDL_GetPerformanceCounter());
    if (now - due > frame_ticks * 10) due = now - frame_ticks;  // after a stall, do not race to catch up
    bool ran = false;
    while (now >= due && !world().ended() && !quit_requested_) {
      run_frame();
      due += frame_ticks;
      ran = true;
    }
    if (world().ended() || quit_requested_) break;
    if (ran) {
      if (present() && watch && !watch(*this)) break;
    } else
      SDL_Delay(1);
  }
  close();
  canvas_->clear_caches();
  return 0;
}

void set_window_hints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a touch arrives once, as a finger
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // A phone shows the game sideways only, either way up: the layout is made for landscape.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

int run_window(const Options& options) { return run_window(options, {}, {}); }

int run_window(const Options& options, const std::string& asset_dir,
               const std::function<bool(GameWindow&)>& watch) {
  set_window_hints();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "litquiz: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  // Pads are welcome, not needed: a machine without the subsystem plays by keys and pointer.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  TTF_Init();
  std::string error;
  std::string assets = asset_dir.empty() ? locate_assets(error) : asset_dir;
  int rc = 1;
  if (assets.empty()) {
    std::fprintf(stderr, "litquiz: %s\n", error.c_str());
  } else {
    GameWindow window;
    if (window.open(options, assets, error))
      rc = window.run(watch);
    else
      std::fprintf(stderr, "litquiz: %s\n", error.c_str());
  }
  TTF_Quit();
  SDL_Quit();
  return rc;
}

}  // namespace lq
