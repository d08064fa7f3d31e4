// Rasterizes the desktop icon at one size, with the same SVG renderer the game draws with:
//   litquiz_icon IN.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: litquiz_icon IN.svg SIZE OUT.png\n");
    return 2;
  }
  int size = std::atoi(argv[2]);
  if (size < 8 || size > 4096) {
    std::fprintf(stderr, "litquiz_icon: bad size %s\n", argv[2]);
    return 2;
  }
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* picture = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
  if (in) SDL_RWclose(in);
  if (!picture || picture->w != size || picture->h != size) {
    std::fprintf(stderr, "litquiz_icon: cannot draw %s at %d: %s\n", argv[1], size, SDL_GetError());
    return 1;
  }
  int rc = IMG_SavePNG(picture, argv[3]);
  SDL_FreeSurface(picture);
  if (rc != 0) {
    std::fprintf(stderr, "litquiz_icon: cannot write %s: %s\n", argv[3], SDL_GetError());
    return 1;
  }
  return 0;
}
