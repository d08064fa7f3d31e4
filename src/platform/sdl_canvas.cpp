#include "platform/sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace lq {

FontCache::~FontCache() {
  for (auto* map : {&room_, &output_})
    for (auto& [k, f] : *map)
      if (f) TTF_CloseFont(f);
  for (auto& [k, f] : spare_) TTF_CloseFont(f);
}

TTF_Font* FontCache::open(const std::string& file, int pixel_size) {
  TTF_Font* f = nullptr;
  if (auto spare = spare_.find(file); spare != spare_.end()) {
    f = spare->second;
    spare_.erase(spare);
    if (TTF_SetFontSize(f, pixel_size) == 0) return f;
    TTF_CloseFont(f);
    --opened_;
  }
  std::string path = (std::filesystem::path(dir_) / file).string();
  f = TTF_OpenFont(path.c_str(), pixel_size);
  if (f)
    ++opened_;
  else
    failed_ = true;
  return f;
}

TTF_Font* FontCache::get(std::string_view font, int pixel_size) {
  const FontFace& face = table_.face(font);
  auto key = std::make_pair(face.file, pixel_size);
  auto it = output_.find(key);
  if (it != output_.end()) return it->second;
  return output_[key] = open(face.file, pixel_size);
}

TTF_Font* FontCache::room_font(std::string_view font) {
  const FontFace& face = table_.face(font);
  auto key = std::make_pair(face.file, face.size);
  auto it = room_.find(key);
  if (it != room_.end()) return it->second;
  std::string path = (std::filesystem::path(dir_) / face.file).string();
  TTF_Font* f = TTF_OpenFont(path.c_str(), face.size);
  if (f)
    ++opened_;
  else
    failed_ = true;
  return room_[key] = f;
}

void FontCache::drop_output_sizes() {
  for (auto& [key, f] : output_)
    if (f) spare_.emplace(key.first, f);
  output_.clear();
}

double TtfMetrics::text_width(std::string_view font, std::string_view line) {
  TTF_Font* f = fonts_.room_font(font);
  if (!f) return fallback_.text_width(font, line);
  int w = 0, h = 0;
  std::string s(line);
  TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return w;
}

double TtfMetrics::line_height(std::string_view font) {
  TTF_Font* f = fonts_.room_font(font);
  if (!f) return fallback_.line_height(font);
  return TTF_FontLineSkip(f);
}

BackgroundRasterizer::BackgroundRasterizer() : thread_([this] { run(); }) {}

BackgroundRasterizer::~BackgroundRasterizer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  thread_.join();
  for (auto& [k, s] : done_) SDL_FreeSurface(s);
}

void BackgroundRasterizer::request(const std::string& key, const std::string& file, int w, int h) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (done_.count(key) || working_ == key) return;
    for (const auto& j : jobs_)
      if (j.key == key) return;
    jobs_.push_back({key, file, w, h});
  }
  wake_.notify_one();
}

SDL_Surface* BackgroundRasterizer::take(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = done_.find(key);
  if (it == done_.end()) {
    // Needed now: the main thread draws it itself, so the queue can forget it.
    for (auto j = jobs_.begin(); j != jobs_.end(); ++j)
      if (j->key == key) {
        jobs_.erase(j);
        break;
      }
    return nullptr;
  }
  SDL_Surface* s = it->second;
  done_.erase(it);
  return s;
}

std::vector<std::pair<std::string, SDL_Surface*>> BackgroundRasterizer::take_all(size_t max) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::pair<std::string, SDL_Surface*>> out;
  for (auto it = done_.begin(); it != done_.end() && out.size() < max;) {
    out.emplace_back(it->first, it->second);
    it = done_.erase(it);
  }
  return out;
}

void BackgroundRasterizer::drop_pending() {
  std::lock_guard<std::mutex> lock(mutex_);
  jobs_.clear();
  for (auto& [k, s] : done_) SDL_FreeSurface(s);
  done_.clear();
}

bool BackgroundRasterizer::idle() {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.empty() && working_.empty() && done_.empty();
}

void BackgroundRasterizer::run() {
  while (true) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      job = jobs_.front();
      jobs_.pop_front();
      working_ = job.key;
    }
    SDL_Surface* s = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(job.file.c_str(), "rb")) {
      s = IMG_LoadSizedSVG_RW(rw, job.w, job.h);
      SDL_RWclose(rw);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    working_.clear();
    if (!s) continue;
    if (stop_ || done_.count(job.key)) {
      SDL_FreeSurface(s);
      continue;
    }
    done_[job.key] = s;
  }
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const PictureCatalog& pictures, FontCache& fonts,
                     TextMetrics& metrics, Color bars)
    : renderer_(renderer), pictures_(pictures), fonts_(fonts), metrics_(metrics), bars_(bars) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() { clear_caches(); }

void SdlCanvas::clear_caches() {
  for (auto& [k, t] : picture_cache_) SDL_DestroyTexture(t.tex);
  for (auto& [k, t] : text_cache_) SDL_DestroyTexture(t.tex);
  picture_cache_.clear();
  text_cache_.clear();
}

bool SdlCanvas::set_output(int w, int h) {
  double s = std::min(double(w) / kRoomWidth, double(h) / kRoomHeight);
  if (s <= 0) s = 1;
  bool rescaled = std::fabs(s - scale_) > 1e-9;
  if (rescaled) {
    clear_caches();  // everything is rasterized anew at the new size
    fonts_.drop_output_sizes();
    if (rasterizer_) rasterizer_->drop_pending();
  }
  scale_ = s;
  out_w_ = w;
  out_h_ = h;
  ox_ = (w - kRoomWidth * s) / 2;
  oy_ = (h - kRoomHeight * s) / 2;
  return rescaled;
}

void SdlCanvas::prewarm_drawn(const DrawList& frame) {
  if (!rasterizer_) return;
  for (const auto& c : frame.commands()) {
    if (c.kind != DrawCommand::Picture) continue;
    const PictureInfo* info = pictures_.find(c.name);
    if (!info || c.frame < 0 || size_t(c.frame) >= info->frame_files.size()) continue;
    int pw, ph;
    pixel_size(*info, c.scale_x, c.scale_y, pw, ph);
    std::string key = picture_key(c.name, c.frame, pw, ph);
    if (!picture_cache_.count(key)) rasterizer_->request(key, info->frame_files[size_t(c.frame)], pw, ph);
  }
}

void SdlCanvas::begin_frame() {
  SDL_SetRenderDrawColor(renderer_, bars_.r, bars_.g, bars_.b, 255);
  SDL_RenderClear(renderer_);
}

int SdlCanvas::take_render_count() {
  int n = renders_;
  renders_ = 0;
  return n;
}

std::string SdlCanvas::picture_key(const std::string& name, int frame, int pw, int ph) {
  return name + "|" + std::to_string(frame) + "|" + std::to_string(pw) + "x" + std::to_string(ph);
}

namespace {
// Whether every pixel of a 32-bit surface is fully opaque (the paper backgrounds are).
bool fully_opaque(SDL_Surface* s) {
  if (s->format->BytesPerPixel != 4 || !s->format->Amask) return false;
  SDL_LockSurface(s);
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & s->format->Amask) != s->format->Amask) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return opaque;
}
}  // namespace

void SdlCanvas::store_picture(const std::string& key, SDL_Surface* s) {
  Texture t;
  if (s) {
    t.tex = SDL_CreateTextureFromSurface(renderer_, s);
    // An opaque picture is copied, not blended: a full-screen background costs a copy.
    if (t.tex && fully_opaque(s)) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_NONE);
    t.w = s->w;
    t.h = s->h;
    SDL_FreeSurface(s);
  }
  picture_cache_[key] = t;
}

SdlCanvas::Texture* SdlCanvas::picture_texture(const std::string& name, int frame, int pw, int ph) {
  std::string key = picture_key(name, frame, pw, ph);
  auto it = picture_cache_.find(key);
  if (it != picture_cache_.end()) return it->second.tex ? &it->second : nullptr;
  SDL_Surface* s = rasterizer_ ? rasterizer_->take(key) : nullptr;
  const PictureInfo* info = pictures_.find(name);
  if (!s && info && !info->frame_files.empty()) {
    const std::string& file = info->frame_files[std::clamp(frame, 0, int(info->frame_files.size()) - 1)];
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
      s = IMG_LoadSizedSVG_RW(rw, pw, ph);
      SDL_RWclose(rw);
    }
    if (s) ++renders_;
  }
  store_picture(key, s);
  auto& slot = picture_cache_[key];
  return slot.tex ? &slot : nullptr;
}

void SdlCanvas::pixel_size(const PictureInfo& info, double sx, double sy, int& pw, int& ph) const {
  pw = std::max(1, int(std::lround(info.width * std::fabs(sx) * scale_)));
  ph = std::max(1, int(std::lround(info.height * std::fabs(sy) * scale_)));
}

void SdlCanvas::prewarm(const std::vector<std::pair<std::string, double>>& scaled) {
  if (!rasterizer_) rasterizer_ = std::make_unique<BackgroundRasterizer>();
  auto ask = [&](const std::string& name, const PictureInfo& info, double sc) {
    int pw, ph;
    pixel_size(info, sc, sc, pw, ph);
    for (size_t f = 0; f < info.frame_files.size(); ++f) {
      std::string key = picture_key(name, int(f), pw, ph);
      if (!picture_cache_.count(key)) rasterizer_->request(key, info.frame_files[f], pw, ph);
    }
  };
  for (const auto& [name, info] : pictures_.all()) ask(name, info, 1.0);
  for (const auto& [name, sc] : scaled)
    if (const PictureInfo* info = pictures_.find(name)) ask(name, *info, sc);
}

void SdlCanvas::collect_prewarmed(size_t max_per_call) {
  if (!rasterizer_) return;
  for (auto& [key, surface] : rasterizer_->take_all(max_per_call)) {
    if (picture_cache_.count(key))
      SDL_FreeSurface(surface);
    else
      store_picture(key, surface);
  }
}

void SdlCanvas::picture(std::string_view name, int frame, double x, double y, double scale_x, double scale_y,
                        double alpha) {
  const PictureInfo* info = pictures_.find(std::string(name));
  if (!info || alpha <= 0) return;
  double w = info->width * std::fabs(scale_x) * scale_, h = info->height * std::fabs(scale_y) * scale_;
  int pw, ph;
  pixel_size(*info, scale_x, scale_y, pw, ph);
  Texture* t = picture_texture(std::string(name), frame, pw, ph);
  if (!t) return;
  SDL_FRect dst;
  dst.x = float(std::round(ox_ + (x - info->origin_x * scale_x) * scale_));
  dst.y = float(std::round(oy_ + (y - info->origin_y * scale_y) * scale_));
  dst.w = float(w);
  dst.h = float(h);
  SDL_SetTextureAlphaMod(t->tex, Uint8(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5));
  SDL_RenderCopyF(renderer_, t->tex, nullptr, &dst);
}

SdlCanvas::Texture* SdlCanvas::text_texture(std::string_view font, int px, std::string_view line, Color color) {
  std::string key;
  key.reserve(font.size() + line.size() + 24);
  key.append(font).append("|").append(std::to_string(px)).append("|");
  key.push_back(char(color.r));
  key.push_back(char(color.g));
  key.push_back(char(color.b));
  key.append("|").append(line);
  auto it = text_cache_.find(key);
  if (it != text_cache_.end()) {
    it->second.last_used = ++use_clock_;
    return it->second.tex ? &it->second : nullptr;
  }
  Texture t;
  if (TTF_Font* f = fonts_.get(font, px)) {
    std::string s(line);
    SDL_Color c{color.r, color.g, color.b, 255};
    if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), c)) {
      t.tex = SDL_CreateTextureFromSurface(renderer_, surf);
      t.w = surf->w;
      t.h = surf->h;
      SDL_FreeSurface(surf);
      ++renders_;
    }
  }
  t.last_used = ++use_clock_;
  trim_text_cache();
  auto& slot = text_cache_[key] = t;
  return slot.tex ? &slot : nullptr;
}

// Questions change all game long; keep the text cache to the recently drawn lines.
void SdlCanvas::trim_text_cache() {
  constexpr size_t kMax = 600;
  if (text_cache_.size() < kMax) return;
  std::vector<std::pair<long long, std::string>> ages;
  for (auto& [k, t] : text_cache_) ages.push_back({t.last_used, k});
  std::sort(ages.begin(), ages.end());
  for (size_t i = 0; i < ages.size() / 2; ++i) {
    auto it = text_cache_.find(ages[i].second);
    SDL_DestroyTexture(it->second.tex);
    text_cache_.erase(it);
  }
}

void SdlCanvas::text(std::string_view font, double x, double y, std::string_view text, Align align, Color color,
                     double alpha) {
  if (alpha <= 0 || text.empty()) return;
  int px = std::max(1, int(std::lround(fonts_.table().face(font).size * scale_)));
  double line_h = metrics_.line_height(font);
  size_t start = 0;
  int index = 0;
  while (start <= text.size()) {
    size_t hash = text.find('#', start);
    std::string_view line = text.substr(start, hash == std::string_view::npos ? text.npos : hash - start);
    // "# " is how the banks break lines: the blank after the break is not indentation.
    if (index > 0 && !line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (!line.empty()) {
      if (Texture* t = text_texture(font, px, line, color)) {
        SDL_FRect dst;
        double left = align == Align::Center ? x * scale_ - t->w / 2.0 : x * scale_;
        dst.x = float(std::round(ox_ + left));  // whole pixels keep the glyphs sharp
        dst.y = float(std::round(oy_ + (y + index * line_h) * scale_));
        dst.w = float(t->w);
        dst.h = float(t->h);
        SDL_SetTextureAlphaMod(t->tex, Uint8(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5));
        SDL_RenderCopyF(renderer_, t->tex, nullptr, &dst);
      }
    }
    if (hash == std::string_view::npos) break;
    start = hash + 1;
    ++index;
  }
}

void SdlCanvas::line(double x1, double y1, double x2, double y2, double width, Color color) {
  double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (len <= 0) return;
  double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  SDL_Color c{color.r, color.g, color.b, 255};
  auto v = [&](double px, double py) {
    SDL_Vertex vert;
    vert.position = {float(ox_ + px * scale_), float(oy_ + py * scale_)};
    vert.color = c;
    vert.tex_coord = {0, 0};
    return vert;
  };
  SDL_Vertex verts[4] = {v(x1 + nx, y1 + ny), v(x2 + nx, y2 + ny), v(x2 - nx, y2 - ny), v(x1 - nx, y1 - ny)};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, verts, 4, idx, 6);
}

void SdlCanvas::rect(double x, double y, double w, double h, Color color, double alpha) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, Uint8(std::clamp(alpha, 0.0, 1.0) * 255));
  SDL_FRect r{float(ox_ + x * scale_), float(oy_ + y * scale_), float(w * scale_), float(h * scale_)};
  SDL_RenderFillRectF(renderer_, &r);
}

}  // namespace lq
