// litquiz_prerender ASSET_DIR OUT_DIR: the menu's background, the only big picture of the
// first screen, rasterized at the common screen sizes into OUT_DIR as the picture cache keeps
// pictures. The game ships them, so that a first start draws its first frame without the
// dearest rasterization of all.
#include <SDL.h>

#include <cstdio>

#include "host/host.h"
#include "platform/picture_cache.h"
#include "platform/sdl_canvas.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: litquiz_prerender ASSET_DIR OUT_DIR\n");
    return 2;
  }
  lq::GameAssets assets(argv[1]);
  lq::PictureDiskCache out(argv[2]);
  if (!out.usable()) {
    std::fprintf(stderr, "litquiz_prerender: cannot write to %s\n", argv[2]);
    return 1;
  }
  // The heights of most phones and monitors: 720, 1080 and 1440 pixels, the room's shape.
  const int heights[] = {720, 1080, 1440};
  {
    lq::PictureRasterizer rasterizer(&out, 2);
    for (int h : heights) {
      lq::PictureJob job;
      if (!lq::SdlCanvas::picture_job(assets.pictures(), double(h) / lq::kRoomHeight, "s_bg_menu", 0, 1, 1,
                                      job))
        return 1;
      rasterizer.request(job, 0, false);
    }
    while (!rasterizer.idle()) SDL_Delay(5);
  }
  return out.writes() == int(std::size(heights)) ? 0 : 1;
}
