// litquiz_prerender ASSET_DIR OUT_DIR: the pictures of the game's first screen, rasterized at
// the common screen sizes into OUT_DIR as the picture cache keeps pictures. The game ships
// them, so that a first start draws its first frame without rasterizing anything.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "host/host.h"
#include "platform/picture_cache.h"
#include "platform/sdl_canvas.h"
#include "services/desktop.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: litquiz_prerender ASSET_DIR OUT_DIR\n");
    return 2;
  }
  SDL_Init(0);
  TTF_Init();
  const int rc = [&] {
    lq::GameAssets assets(argv[1]);
    lq::PictureDiskCache out(argv[2]);
    if (!out.usable()) {
      std::fprintf(stderr, "litquiz_prerender: cannot write to %s\n", argv[2]);
      return 1;
    }
    // The first screen as a first start shows it: the game started on a data folder of its
    // own, one frame run, and the pictures that frame draws.
    lq::FontCache fonts(assets.font_dir(), assets.fonts());
    lq::TtfMetrics metrics(fonts);
    lq::SilentDialogs dialogs;
    lq::Display display;
    // The desktop's services, as the window has them: its house banner is on the first screen.
    lq::Store store;
    lq::LocalAnalytics analytics;
    lq::HouseAdverts adverts;
    lq::SessionPlatform platform{&dialogs, &display, &metrics, {&store, &analytics, &adverts}};
    const std::string data = std::string(argv[2]) + "/.first-start";
    int made = 0;
    {
      lq::Session session(assets, data, platform, lq::build_settings(), 1);
      session.start();
      // The pictures of its first frames (a button may settle in over a few), once each.
      std::set<std::tuple<std::string, int, double, double>> seen;
      for (int i = 0; i < 10; ++i) {
        session.world().run_frame({});
        for (const auto& c : session.world().draw_list().commands())
          if (c.kind == lq::DrawCommand::Picture && c.alpha > 0)
            seen.insert({c.name, c.frame, c.scale_x, c.scale_y});
      }
      // The heights of most phones and monitors: 720, 1080 and 1440 pixels, the room's shape.
      lq::PictureRasterizer rasterizer(&out, 2);
      for (int h : {720, 1080, 1440})
        for (const auto& [name, frame, sx, sy] : seen) {
          lq::PictureJob job;
          if (!lq::SdlCanvas::picture_job(assets.pictures(), double(h) / lq::kRoomHeight, name, frame, sx, sy,
                                          job))
            continue;
          rasterizer.request(job, 0, false);
          ++made;
        }
      while (!rasterizer.idle()) SDL_Delay(5);
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return made > 0 && out.writes() > 0 ? 0 : 1;
  }();  // everything of SDL_ttf closed before it is
  TTF_Quit();
  SDL_Quit();
  return rc;
}
