// The least SDL2 program doing the same work as a frame of the game: a window, a renderer,
// one font, one picture, a full-screen background, 40 pictures and 12 texts rendered once
// and then copied. The game's figures are given as ratios of its.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace bench {

class MinimalSdl {
 public:
  // Opens everything and presents the first frame; false when SDL refuses.
  bool open(const std::string& asset_dir, int w, int h);
  void frame();  // one steady frame: background, 40 pictures, 12 texts, present
  void close();
  ~MinimalSdl() { close(); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  TTF_Font* font_ = nullptr;
  SDL_Texture* background_ = nullptr;
  SDL_Texture* picture_ = nullptr;
  int picture_w_ = 0, picture_h_ = 0;
  std::vector<SDL_Texture*> texts_;
  std::vector<SDL_Rect> text_rects_;
  int w_ = 0, h_ = 0;
};

}  // namespace bench
