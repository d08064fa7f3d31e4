#include "minimal_sdl.h"

#include <SDL_image.h>

#include <string>
#include <vector>

namespace bench {

bool MinimalSdl::open(const std::string& asset_dir, int w, int h) {
  w_ = w;
  h_ = h;
  window_ = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  if (!window_) return false;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return false;
  const double scale = w / 1024.0;
  font_ = TTF_OpenFont((asset_dir + "/fonts/PTS55F.ttf").c_str(), int(26 * scale + 0.5));
  if (!font_) return false;
  // One picture: an answer button, rasterized at the size it is drawn.
  SDL_RWops* rw = SDL_RWFromFile((asset_dir + "/s_answer.svg").c_str(), "rb");
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, int(360 * scale), int(66 * scale)) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!s) return false;
  picture_ = SDL_CreateTextureFromSurface(renderer_, s);
  picture_w_ = s->w;
  picture_h_ = s->h;
  SDL_FreeSurface(s);
  // A full-screen background: paper-coloured pixels, copied without blending.
  std::vector<Uint32> paper(size_t(w) * size_t(h), 0xFFF4EAD5u);
  background_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h);
  SDL_UpdateTexture(background_, nullptr, paper.data(), w * 4);
  SDL_SetTextureBlendMode(background_, SDL_BLENDMODE_NONE);
  const char* lines[12] = {"Мой дядя самых честных правил,",
                           "Когда не в шутку занемог,",
                           "Он уважать себя заставил",
                           "И лучше выдумать не мог.",
                           "Пушкин",
                           "Лермонтов",
                           "Некрасов",
                           "Тютчев",
                           "Уровень 1",
                           "20",
                           "150",
                           "Нажмите, чтобы продолжить"};
  for (int i = 0; i < 12; ++i) {
    SDL_Surface* t = TTF_RenderUTF8_Blended(font_, lines[i], SDL_Color{43, 33, 24, 255});
    if (!t) return false;
    texts_.push_back(SDL_CreateTextureFromSurface(renderer_, t));
    text_rects_.push_back({int(80 * scale), int((40 + i * 40) * scale), t->w, t->h});
    SDL_FreeSurface(t);
  }
  frame();
  return true;
}

void MinimalSdl::frame() {
  SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
  for (int i = 0; i < 40; ++i) {
    SDL_Rect r{(i % 5) * (w_ / 5), (i / 5) * (h_ / 8), picture_w_, picture_h_};
    SDL_RenderCopy(renderer_, picture_, nullptr, &r);
  }
  for (size_t i = 0; i < texts_.size(); ++i) SDL_RenderCopy(renderer_, texts_[i], nullptr, &text_rects_[i]);
  SDL_RenderPresent(renderer_);
}

void MinimalSdl::close() {
  for (SDL_Texture* t : texts_) SDL_DestroyTexture(t);
  texts_.clear();
  if (picture_) SDL_DestroyTexture(picture_);
  if (background_) SDL_DestroyTexture(background_);
  if (font_) TTF_CloseFont(font_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  picture_ = background_ = nullptr;
  font_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

}  // namespace bench
