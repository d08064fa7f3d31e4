// The headless runner: the real game loop with no window, driven by scenario scripts. The
// scripts themselves are run by the host; this adds what needs SDL: fonts for measuring
// text as the window does, and screenshots drawn by SDL's software renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <iostream>
#include <stdexcept>

#include "host/dialog_look.h"
#include "host/script.h"
#include "platform/app.h"
#include "platform/sdl_canvas.h"

namespace lq {

namespace {

class SdlScreens : public ScriptScreens {
 public:
  SdlScreens(const GameAssets& assets, FontCache& fonts, TextMetrics& metrics)
      : pictures_(assets.pictures()), bars_(assets.bars_color()), fonts_(fonts), metrics_(metrics) {}

  void screenshot(const DrawList& frame, const std::string& file, int w, int h,
                  const DialogOverlay* dialog) override {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error("cannot make a picture");
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
      SDL_FreeSurface(surface);
      throw std::runtime_error("no software renderer");
    }
    {
      SdlCanvas canvas(r, pictures_, fonts_, metrics_, bars_);
      canvas.set_output(w, h);
      canvas.begin_frame();
      frame.replay(canvas);
      if (dialog) DialogLook::draw(canvas, dialog->text, dialog->question);
      SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    int rc = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) throw std::runtime_error("cannot write " + file);
  }

 private:
  const PictureCatalog& pictures_;
  Color bars_;
  FontCache& fonts_;
  TextMetrics& metrics_;
};

}  // namespace

int run_headless(const Options& options) {
  if (options.scripts.empty()) {
    std::cerr << "litquiz: --headless needs --script FILE\n";
    return 2;
  }
  SDL_Init(0);
  TTF_Init();
  std::string error;
  std::string dir = locate_assets(error);
  if (dir.empty()) {
    std::cerr << "litquiz: " << error << "\n";
    return 2;
  }
  int rc;
  {
    GameAssets assets(dir);
    FontCache fonts(assets.font_dir(), assets.fonts());
    TtfMetrics metrics(fonts);
    SdlScreens screens(assets, fonts, metrics);
    ScriptOptions so;
    so.data_dir = options.data_dir;
    so.seed = options.seed;
    so.display_w = options.window_w;
    so.display_h = options.window_h;
    rc = run_script_files(assets, metrics, so, &screens, options.scripts, std::cout);
  }
  TTF_Quit();
  SDL_Quit();
  return rc;
}

}  // namespace lq
