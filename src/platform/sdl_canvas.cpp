#include "platform/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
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

// A line measured once: layouts and labels measure the same lines every frame.
double TtfMetrics::text_width(std::string_view font, std::string_view line) {
  std::string key;
  key.reserve(font.size() + 1 + line.size());
  key.append(font).push_back('\0');
  key.append(line);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  double w = fallback_.text_width(font, line);
  if (TTF_Font* f = fonts_.room_font(font)) {
    int pw = 0, ph = 0;
    TTF_SizeUTF8(f, std::string(line).c_str(), &pw, &ph);
    w = pw;
  }
  if (widths_.size() >= kMaxWidths) widths_.clear();  // questions change all game long
  widths_.emplace(std::move(key), w);
  return w;
}

double TtfMetrics::line_height(std::string_view font) {
  if (auto it = heights_.find(font); it != heights_.end()) return it->second;
  TTF_Font* f = fonts_.room_font(font);
  double h = f ? TTF_FontLineSkip(f) : fallback_.line_height(font);
  heights_.emplace(std::string(font), h);
  return h;
}

namespace {
constexpr double kFullHdPixels = 1920.0 * 1080.0;
// What a full-HD output keeps of pictures (a screen and the one the player most often goes
// to next, backgrounds and all) and of texts; other sizes keep in proportion.
constexpr double kPictureBudgetFullHd = 24.0 * 1024 * 1024;
constexpr double kTextBudgetFullHd = 4.0 * 1024 * 1024;
constexpr size_t kMaxTexts = 600;
// Picture bytes a frame sends to the renderer: a full-screen background goes up over a few
// frames rather than stalling one.
constexpr size_t kUploadBytesPerFrame = 2u << 20;

// Priorities of the workers' jobs: the frame on show, the rest of its screen, the screens
// one click away (their order among them added), two clicks away, everything.
constexpr int kNowPriority = 0, kScreenPriority = 1, kNextPriority = 2, kSecondRingPriority = 60,
              kEverythingPriority = 100;

std::string picture_key(const std::string& name, int frame, int pw, int ph) {
  std::string k;
  k.reserve(name.size() + 24);
  k.append(name).append("|").append(std::to_string(frame)).append("|").append(std::to_string(pw));
  k.append("x").append(std::to_string(ph));
  return k;
}

// A short number is most likely a counter (the level's clock).
bool is_counter(std::string_view line) {
  return !line.empty() && line.size() <= 2 &&
         std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}
constexpr int kCounterTop = 30;
constexpr long kFillTextureArea = 400 * 400;  // pixels: bigger fills are filled
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const PictureCatalog& pictures, FontCache& fonts,
                     TextMetrics& metrics, Color bars, PictureRasterizer* rasterizer)
    : renderer_(renderer), pictures_(pictures), fonts_(fonts), metrics_(metrics), bars_(bars) {
  if (!rasterizer) own_rasterizer_ = std::make_unique<PictureRasterizer>(nullptr, 1);
  rasterizer_ = rasterizer ? rasterizer : own_rasterizer_.get();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  set_output(kRoomWidth, kRoomHeight);
}

SdlCanvas::~SdlCanvas() {
  save_plan();
  clear_caches();
}

void SdlCanvas::clear_caches() {
  for (auto& [k, t] : pictures_cache_) SDL_DestroyTexture(t.tex);
  for (auto& [k, t] : text_cache_) SDL_DestroyTexture(t.tex);
  for (auto& [k, u] : uploading_) SDL_DestroyTexture(u.t.tex);
  pictures_cache_.clear();
  text_cache_.clear();
  uploading_.clear();
  texture_bytes_ = text_bytes_ = 0;
}

void SdlCanvas::set_output_format(Uint32 format) {
  Uint32 f = format == SDL_PIXELFORMAT_ARGB8888 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
  if (f == opaque_format_) return;
  opaque_format_ = f;
  clear_caches();
}

bool SdlCanvas::set_output(int w, int h) {
  double s = std::min(double(w) / kRoomWidth, double(h) / kRoomHeight);
  if (s <= 0) s = 1;
  bool rescaled = std::fabs(s - scale_) > 1e-9;
  if (rescaled) {
    clear_caches();  // everything is rasterized anew at the new size
    fonts_.drop_output_sizes();
    rasterizer_->drop_pending();
  }
  scale_ = s;
  out_w_ = w;
  out_h_ = h;
  ox_ = (w - kRoomWidth * s) / 2;
  oy_ = (h - kRoomHeight * s) / 2;
  double area = std::max(1.0, double(w) * double(h)) / kFullHdPixels;
  if (!budget_fixed_) texture_budget_ = size_t(std::max(4.0 * 1024 * 1024, kPictureBudgetFullHd * area));
  text_budget_ = size_t(std::max(1.0 * 1024 * 1024, kTextBudgetFullHd * area));
  if (rescaled && !screen_.empty()) plan_ahead();  // the screens one click away, at the new size
  return rescaled;
}

bool SdlCanvas::picture_job(const PictureCatalog& pictures, double scale, const std::string& name, int frame,
                            double scale_x, double scale_y, PictureJob& job) {
  const PictureInfo* info = pictures.find(name);
  if (!info || info->frame_files.empty()) return false;
  frame = std::clamp(frame, 0, int(info->frame_files.size()) - 1);
  job.w = std::max(1, int(std::lround(info->width * std::fabs(scale_x) * scale)));
  job.h = std::max(1, int(std::lround(info->height * std::fabs(scale_y) * scale)));
  job.frame = frame;
  job.file = info->frame_files[size_t(frame)];
  job.key = picture_key(name, frame, job.w, job.h);
  job.size = std::max(1, int(std::lround(kRoomHeight * scale)));
  return true;
}

void SdlCanvas::ask_for_elements(PictureRasterizer& rasterizer, const PictureCatalog& pictures, double scale,
                                 const std::vector<std::unique_ptr<Element>>& elements) {
  std::vector<const Element*> order;
  for (const auto& e : elements)
    if (!e->removed && e->visible && !e->picture.empty() && e->alpha > 0) order.push_back(e.get());
  // Lowest layer first: the backgrounds, the dearest to make, start soonest.
  std::stable_sort(order.begin(), order.end(),
                   [](const Element* a, const Element* b) { return a->layer < b->layer; });
  for (const Element* e : order) {
    PictureJob job;
    if (picture_job(pictures, scale, e->picture, e->frame, e->scale_x, e->scale_y, job))
      rasterizer.request(job, kNowPriority, true);
  }
}

void SdlCanvas::prewarm_drawn(const DrawList& frame) {
  for (const auto& c : frame.commands()) {
    if (c.kind != DrawCommand::Picture) continue;
    PictureJob job;
    if (picture_job(pictures_, scale_, c.name, c.frame, c.scale_x, c.scale_y, job) &&
        !pictures_cache_.count(job.key))
      rasterizer_->request(job, kNowPriority, true);
  }
}

void SdlCanvas::use_plan(const std::string& file) {
  plan_file_ = file;
  plan_.load(file);
  plan_saved_ = Clock::now();
}

void SdlCanvas::save_plan() {
  if (plan_file_.empty() || !plan_.dirty()) return;
  plan_.save(plan_file_);
  plan_saved_ = Clock::now();
}

void SdlCanvas::set_screen(const std::string& screen) {
  if (screen == screen_) return;
  plan_.moved(screen_.empty() ? kStartScreen : screen_, screen);
  screen_ = screen;
  ++screen_serial_;
  plan_ahead();
  if (Clock::now() - plan_saved_ > std::chrono::seconds(10)) save_plan();
}

// The screen's own pictures and those of the screens one click away, held in memory as far
// as the budget goes; two clicks away only into the disk cache.
void SdlCanvas::plan_ahead() {
  size_t room = texture_budget_;
  std::set<std::string> asked;
  auto want = [&](const ScreenPlan::Use& u, int priority, bool keep) {
    PictureJob job;
    if (!picture_job(pictures_, scale_, u.name, u.frame, u.scale_x, u.scale_y, job) ||
        !asked.insert(job.key).second)
      return;
    size_t bytes = size_t(job.w) * size_t(job.h) * 4;
    if (keep) {
      if (bytes > room)
        keep = false;
      else
        room -= bytes;
    }
    if (pictures_cache_.count(job.key)) return;
    rasterizer_->request(job, priority, keep);
  };
  for (const auto& u : plan_.uses(screen_)) want(u, kScreenPriority, true);
  std::vector<std::string> next = plan_.next_screens(screen_);
  for (size_t i = 0; i < next.size(); ++i)
    for (const auto& u : plan_.uses(next[i])) want(u, kNextPriority + int(i), true);
  for (const auto& n : next)
    for (const auto& second : plan_.next_screens(n))
      for (const auto& u : plan_.uses(second)) want(u, kSecondRingPriority, false);
}

void SdlCanvas::ask_for_everything(PictureRasterizer& rasterizer, const PictureCatalog& pictures,
                                   double scale, const std::vector<std::pair<std::string, double>>& scaled) {
  auto ask = [&](const std::string& name, const PictureInfo& info, double sc) {
    for (size_t f = 0; f < info.frame_files.size(); ++f) {
      PictureJob job;
      if (picture_job(pictures, scale, name, int(f), sc, sc, job))
        rasterizer.request(job, kEverythingPriority, false);
    }
  };
  // The biggest first: the backgrounds take longest, and the small ones can be made in a
  // frame's time when they are wanted.
  std::vector<std::pair<double, std::string>> order;
  for (const auto& [name, info] : pictures.all()) order.emplace_back(-info.width * info.height, name);
  std::sort(order.begin(), order.end());
  for (const auto& [area, name] : order) ask(name, *pictures.find(name), 1.0);
  for (const auto& [name, sc] : scaled)
    if (const PictureInfo* info = pictures.find(name)) ask(name, *info, sc);
}

bool SdlCanvas::ask_for_start(PictureRasterizer& rasterizer, const PictureCatalog& pictures, double scale,
                              const ScreenPlan& plan) {
  std::vector<std::string> first = plan.next_screens(kStartScreen);
  if (first.empty() || plan.uses(first[0]).empty()) return false;
  for (const auto& u : plan.uses(first[0])) {
    PictureJob job;
    if (picture_job(pictures, scale, u.name, u.frame, u.scale_x, u.scale_y, job))
      rasterizer.request(job, kNowPriority, true);
  }
  return true;
}

void SdlCanvas::prewarm(const std::vector<std::pair<std::string, double>>& scaled) {
  ask_for_everything(*rasterizer_, pictures_, scale_, scaled);
}

bool SdlCanvas::upload(const std::string& key, std::unique_ptr<Pixels> px, bool ahead, bool whole) {
  if (pictures_cache_.count(key)) return true;
  if (uploading_.count(key)) return advance_upload(key, whole);
  Uploading u;
  u.ahead = ahead;
  Texture& t = u.t;
  if (px && px->data) {
    t.opaque = px->opaque;
    Uint32 format = px->opaque ? opaque_format_ : Uint32(SDL_PIXELFORMAT_ARGB8888);
    // Streaming, though written once: SDL's software renderer run-length encodes a static
    // opaque texture when it is first drawn, which costs a background several milliseconds
    // in the frame that shows it, and copies no faster afterwards.
    t.tex = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, px->w, px->h);
    if (t.tex) {
      // An opaque picture is copied, not blended: a full-screen background costs a copy.
      t.blend = t.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
      SDL_SetTextureBlendMode(t.tex, t.blend);
      t.w = px->w;
      t.h = px->h;
      t.bytes = px->bytes();
    }
  }
  u.px = std::move(px);
  uploading_.emplace(key, std::move(u));
  return advance_upload(key, whole);
}

bool SdlCanvas::advance_upload(const std::string& key, bool whole) {
  auto it = uploading_.find(key);
  if (it == uploading_.end()) return pictures_cache_.count(key) > 0;
  Uploading& u = it->second;
  Texture& t = u.t;
  if (t.tex) {
    const size_t row = size_t(t.w) * 4;
    const size_t left =
        frame_upload_bytes_ < kUploadBytesPerFrame ? kUploadBytesPerFrame - frame_upload_bytes_ : 0;
    // A band of whole rows within what the frame has left; the first band of a frame always
    // goes, so that every upload ends.
    const int remaining = t.h - u.rows_done;
    size_t budget_rows = left / row;
    if (frame_upload_bytes_ == 0) budget_rows = std::max<size_t>(1, kUploadBytesPerFrame / row);
    const int rows = whole ? remaining : int(std::min<size_t>(size_t(remaining), budget_rows));
    if (rows <= 0) return false;
    SDL_Rect band{0, u.rows_done, t.w, rows};
    if (SDL_UpdateTexture(t.tex, &band, u.px->data.get() + size_t(u.rows_done) * size_t(t.w), t.w * 4) != 0) {
      SDL_DestroyTexture(t.tex);
      t = Texture{};
    } else {
      u.rows_done += rows;
      frame_upload_bytes_ += size_t(rows) * row;
      if (u.rows_done < t.h) return false;
    }
  }
  if (u.ahead)
    ++counts_.ahead;
  else if (u.px && u.px->from_disk)
    ++counts_.from_disk;
  else if (u.px)
    ++counts_.rasterized;
  if (t.tex && !u.ahead) ++counts_.uploads;
  t.last_frame = frame_;
  texture_bytes_ += t.bytes;
  pictures_cache_.emplace(key, t);
  uploading_.erase(it);
  return true;
}

SdlCanvas::Texture* SdlCanvas::picture_texture(const PictureJob& job) {
  auto it = pictures_cache_.find(job.key);
  if (it != pictures_cache_.end()) return &it->second;
  if (uploading_.count(job.key)) {
    advance_upload(job.key, true);  // drawn now: the rest goes up at once
    return &pictures_cache_.find(job.key)->second;
  }
  // Needed now: made here, or waited for if a worker is making it; never made twice.
  rasterizer_->request(job, kNowPriority, true);
  std::unique_ptr<Pixels> px;
  if (!rasterizer_->take(job.key, px)) {
    rasterizer_->wait(job.key, Clock::time_point::max(), true);
    rasterizer_->take(job.key, px);
  }
  upload(job.key, std::move(px));
  return &pictures_cache_.find(job.key)->second;
}

bool SdlCanvas::prepare(const DrawList& frame, Clock::time_point deadline) {
  frame_upload_bytes_ = 0;  // a frame's budget, shared with what collect_prewarmed() takes in after it
  prepared_ = true;
  std::vector<std::string> missing;
  for (const auto& c : frame.commands()) {
    if (c.kind != DrawCommand::Picture || c.alpha <= 0) continue;
    PictureJob job;
    if (!picture_job(pictures_, scale_, c.name, c.frame, c.scale_x, c.scale_y, job)) continue;
    auto it = pictures_cache_.find(job.key);
    if (it != pictures_cache_.end() && it->second.seen_screen == screen_serial_) continue;
    // Noted once a visit, drawn or still being made: the next run asks for it before this
    // screen is shown.
    plan_.drawn(screen_, {c.name, job.frame, std::fabs(c.scale_x), std::fabs(c.scale_y)});
    if (it != pictures_cache_.end()) {
      it->second.seen_screen = screen_serial_;
      continue;
    }
    missing.push_back(job.key);
    if (!uploading_.count(job.key)) rasterizer_->request(job, kNowPriority, true);
  }
  // The texts are made while the workers make the pictures.
  bool ready = make_texts(frame, deadline);
  const bool forever = deadline == Clock::time_point::max();
  for (const auto& key : missing) {
    if (pictures_cache_.count(key)) continue;
    if (!forever && Clock::now() >= deadline) {
      ready = false;  // the next frame takes it in
      break;
    }
    if (uploading_.count(key)) {
      ready = advance_upload(key, forever) && ready;
      continue;
    }
    std::unique_ptr<Pixels> px;
    if (!rasterizer_->take(key, px)) {
      if (!rasterizer_->wait(key, deadline, forever) || !rasterizer_->take(key, px)) {
        ready = false;
        continue;
      }
    }
    ready = upload(key, std::move(px), false, forever) && ready;
  }
  return ready;
}

void SdlCanvas::collect_prewarmed(size_t max_bytes, Clock::time_point deadline) {
  if (!prepared_) frame_upload_bytes_ = 0;  // called on its own: a frame's budget of its own
  prepared_ = false;
  make_counters(deadline);
  // Textures going up band by band go on first, then the pictures made ahead are taken in,
  // all within the frame's upload budget.
  std::vector<std::string> going;
  for (const auto& [key, u] : uploading_) going.push_back(key);
  for (const auto& key : going)
    if (frame_upload_bytes_ < kUploadBytesPerFrame && Clock::now() < deadline) advance_upload(key, false);
  for (size_t bytes = 0;
       bytes < max_bytes && frame_upload_bytes_ < kUploadBytesPerFrame && Clock::now() < deadline;) {
    auto one = rasterizer_->take_finished(0);
    if (one.empty()) break;
    bytes += one[0].second ? one[0].second->bytes() : 0;
    upload(one[0].first, std::move(one[0].second), true, false);
  }
  evict_pictures();
  trim_text_cache();
}

// Beyond the budget the least recently drawn go; what the last frame drew always stays.
void SdlCanvas::evict_pictures() {
  while (texture_bytes_ > texture_budget_) {
    auto oldest = pictures_cache_.end();
    for (auto it = pictures_cache_.begin(); it != pictures_cache_.end(); ++it)
      if (it->second.bytes && it->second.last_frame < frame_ &&
          (oldest == pictures_cache_.end() || it->second.last_frame < oldest->second.last_frame))
        oldest = it;
    if (oldest == pictures_cache_.end()) return;
    SDL_DestroyTexture(oldest->second.tex);
    texture_bytes_ -= oldest->second.bytes;
    pictures_cache_.erase(oldest);
  }
}

void SdlCanvas::begin_frame() {
  ++frame_;
  clear_pending_ = true;
}

void SdlCanvas::clear_if_pending() {
  if (!clear_pending_) return;
  clear_pending_ = false;
  SDL_SetRenderDrawColor(renderer_, bars_.r, bars_.g, bars_.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::end_frame() {
  clear_if_pending();
  evict_pictures();
  trim_text_cache();
}

SdlCanvas::Counts SdlCanvas::take_counts() {
  Counts c = counts_;
  counts_ = {};
  return c;
}

int SdlCanvas::take_render_count() {
  Counts c = take_counts();
  return c.rasterized + c.glyphs;
}

void SdlCanvas::picture(std::string_view name, int frame, double x, double y, double scale_x, double scale_y,
                        double alpha) {
  if (alpha <= 0) return;
  std::string n(name);
  PictureJob job;
  if (!picture_job(pictures_, scale_, n, frame, scale_x, scale_y, job)) return;
  Texture* t = picture_texture(job);
  t->last_frame = frame_;
  if (t->seen_screen != screen_serial_) {
    // Noted once a visit: the next run asks for it before this screen is shown.
    t->seen_screen = screen_serial_;
    plan_.drawn(screen_, {n, job.frame, std::fabs(scale_x), std::fabs(scale_y)});
  }
  if (!t->tex) return;
  const PictureInfo* info = pictures_.find(n);
  // 1:1, at whole pixels: the texture is the size it covers, so it is copied, not scaled.
  SDL_Rect dst{int(std::lround(ox_ + (x - info->origin_x * scale_x) * scale_)),
               int(std::lround(oy_ + (y - info->origin_y * scale_y) * scale_)), t->w, t->h};
  const bool solid = t->opaque && alpha >= 1;
  if (clear_pending_ && solid && dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= out_w_ &&
      dst.y + dst.h >= out_h_)
    clear_pending_ = false;  // it covers every pixel: nothing to clear
  clear_if_pending();
  SDL_BlendMode blend =
      solid || !t->opaque ? t->blend : SDL_BLENDMODE_BLEND;  // a fading opaque picture blends
  if (blend != t->blend) SDL_SetTextureBlendMode(t->tex, blend);
  SDL_SetTextureAlphaMod(t->tex, Uint8(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5));
  SDL_RenderCopy(renderer_, t->tex, nullptr, &dst);
  if (blend != t->blend) SDL_SetTextureBlendMode(t->tex, t->blend);
}

SdlCanvas::Texture* SdlCanvas::render_text(const std::string& key, TTF_Font* f, const std::string& line,
                                           Color color, bool tinted) {
  Texture t;
  t.tinted = tinted;
  SDL_Color c = tinted ? SDL_Color{255, 255, 255, 255} : SDL_Color{color.r, color.g, color.b, 255};
  if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, line.c_str(), c)) {
    t.tex = SDL_CreateTextureFromSurface(renderer_, surf);
    t.w = surf->w;
    t.h = surf->h;
    t.bytes = size_t(surf->w) * size_t(surf->h) * 4;
    SDL_FreeSurface(surf);
    ++counts_.glyphs;
    if (t.tex) ++counts_.uploads;
  }
  t.last_frame = frame_;
  text_bytes_ += t.bytes;
  return &(text_cache_[key] = t);
}

// A counter is made white and tinted as it is drawn, so that one texture serves every colour
// it turns (the clock's last seconds); other lines are made in their colour, which copies
// faster than a tint. The key without the line itself:
std::string SdlCanvas::text_prefix(std::string_view font, int px, std::string_view line, Color color) {
  std::string prefix;
  prefix.reserve(font.size() + 12 + line.size());
  prefix.append(font).append("|").append(std::to_string(px)).append("|");
  if (!is_counter(line)) {
    prefix.push_back(char(color.r));
    prefix.push_back(char(color.g));
    prefix.push_back(char(color.b));
  }
  prefix.append("|");
  return prefix;
}

bool SdlCanvas::has_text(std::string_view font, int px, std::string_view line, Color color) const {
  std::string key = text_prefix(font, px, line, color);
  key.append(line);
  return text_cache_.count(key) > 0;
}

SdlCanvas::Texture* SdlCanvas::text_texture(std::string_view font, int px, std::string_view line,
                                            Color color) {
  const bool counter = is_counter(line);
  const std::string prefix = text_prefix(font, px, line, color);
  std::string key = prefix;
  key.append(line);
  auto it = text_cache_.find(key);
  if (it != text_cache_.end()) {
    it->second.last_frame = frame_;
    return it->second.tex ? &it->second : nullptr;
  }
  TTF_Font* f = fonts_.get(font, px);
  if (!f) {
    text_cache_[key] = Texture{};
    return nullptr;
  }
  Texture* t = render_text(key, f, std::string(line), color, counter);
  // The numbers a counter runs through are made with the time frames leave (before the
  // clock's next tick), so that its ticking renders nothing.
  if (counter) counters_.emplace(prefix, std::make_pair(std::string(font), px));
  return t->tex ? t : nullptr;
}

void SdlCanvas::make_counters(Clock::time_point deadline) {
  while (!counters_.empty()) {
    auto& [prefix, face] = *counters_.begin();
    TTF_Font* f = fonts_.get(face.first, face.second);
    for (int n = 0; n <= kCounterTop && f; ++n) {
      std::string number = std::to_string(n);
      if (text_cache_.count(prefix + number)) continue;
      if (Clock::now() >= deadline) return;
      render_text(prefix + number, f, number, Color{}, true);
      --counts_.glyphs;
      ++counts_.ahead;
    }
    counters_.erase(counters_.begin());
  }
}

// Questions change all game long; the text cache keeps the recently drawn lines, within
// its budget.
void SdlCanvas::trim_text_cache() {
  if (text_cache_.size() < kMaxTexts && text_bytes_ <= text_budget_) return;
  std::vector<std::pair<long long, std::string>> ages;
  for (auto& [k, t] : text_cache_)
    if (t.last_frame < frame_) ages.push_back({t.last_frame, k});
  std::sort(ages.begin(), ages.end());
  for (const auto& [age, key] : ages) {
    if (text_cache_.size() < kMaxTexts * 3 / 4 && text_bytes_ <= text_budget_ * 3 / 4) break;
    auto it = text_cache_.find(key);
    SDL_DestroyTexture(it->second.tex);
    text_bytes_ -= it->second.bytes;
    text_cache_.erase(it);
  }
}

namespace {
// Calls f(index, line) for each line of a text ("#" breaks lines) that is not empty.
template <class F>
void each_line(std::string_view text, F f) {
  size_t start = 0;
  int index = 0;
  while (start <= text.size()) {
    size_t hash = text.find('#', start);
    std::string_view line = text.substr(start, hash == std::string_view::npos ? text.npos : hash - start);
    // "# " is how the banks break lines: the blank after the break is not indentation.
    if (index > 0 && !line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (!line.empty()) f(index, line);
    if (hash == std::string_view::npos) break;
    start = hash + 1;
    ++index;
  }
}
}  // namespace

bool SdlCanvas::make_texts(const DrawList& frame, Clock::time_point deadline) {
  const bool forever = deadline == Clock::time_point::max();
  bool done = true;
  for (const auto& c : frame.commands()) {
    if (c.kind != DrawCommand::Text || c.alpha <= 0) continue;
    int px = std::max(1, int(std::lround(fonts_.table().face(c.name).size * scale_)));
    each_line(c.text, [&](int, std::string_view line) {
      if (!done || (!forever && Clock::now() >= deadline && !has_text(c.name, px, line, c.color))) {
        done = false;
        return;
      }
      text_texture(c.name, px, line, c.color);
    });
  }
  return done;
}

void SdlCanvas::text(std::string_view font, double x, double y, std::string_view text, Align align,
                     Color color, double alpha) {
  if (alpha <= 0 || text.empty()) return;
  int px = std::max(1, int(std::lround(fonts_.table().face(font).size * scale_)));
  double line_h = metrics_.line_height(font);
  clear_if_pending();
  each_line(text, [&](int index, std::string_view line) {
    if (Texture* t = text_texture(font, px, line, color)) {
      double left = align == Align::Center ? x * scale_ - t->w / 2.0 : x * scale_;
      // whole pixels keep the glyphs sharp
      SDL_Rect dst{int(std::lround(ox_ + left)), int(std::lround(oy_ + (y + index * line_h) * scale_)), t->w,
                   t->h};
      if (t->tinted) SDL_SetTextureColorMod(t->tex, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(t->tex, Uint8(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5));
      SDL_RenderCopy(renderer_, t->tex, nullptr, &dst);
    }
  });
}

void SdlCanvas::line(double x1, double y1, double x2, double y2, double width, Color color) {
  double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (len <= 0) return;
  clear_if_pending();
  if (dx == 0 || dy == 0) {
    // Level or upright: a filled rectangle, much cheaper to draw than triangles.
    double l = std::min(x1, x2), t = std::min(y1, y2);
    if (dy == 0)
      fill(l, t - width / 2, std::fabs(dx), width, color, 1);
    else
      fill(l - width / 2, t, width, std::fabs(dy), color, 1);
    return;
  }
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

void SdlCanvas::fill(double x, double y, double w, double h, Color color, double alpha) {
  const Uint8 a = Uint8(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
  if (a == 0) return;
  SDL_Rect px{int(std::lround(ox_ + x * scale_)), int(std::lround(oy_ + y * scale_)), 0, 0};
  px.w = int(std::lround(ox_ + (x + w) * scale_)) - px.x;
  px.h = int(std::lround(oy_ + (y + h) * scale_)) - px.y;
  if (px.w <= 0 || px.h <= 0) return;
  if (long(px.w) * px.h <= kFillTextureArea) {
    // A small fill (a key, its shadow, a rule) is copied from a texture of its size and
    // colour: SDL's software renderer copies many times faster than it fills.
    std::string key = "\x01fill|" + std::to_string(px.w) + "x" + std::to_string(px.h) + "|";
    for (uint8_t v : {color.r, color.g, color.b, a}) key.push_back(char(v));
    auto it = text_cache_.find(key);
    if (it == text_cache_.end()) {
      Texture t;
      std::vector<uint32_t> pixels(size_t(px.w) * size_t(px.h), uint32_t(a) << 24 | uint32_t(color.r) << 16 |
                                                                    uint32_t(color.g) << 8 | color.b);
      t.tex = SDL_CreateTexture(renderer_, a == 255 ? opaque_format_ : Uint32(SDL_PIXELFORMAT_ARGB8888),
                                SDL_TEXTUREACCESS_STREAMING, px.w, px.h);
      if (t.tex) {
        SDL_UpdateTexture(t.tex, nullptr, pixels.data(), px.w * 4);
        SDL_SetTextureBlendMode(t.tex, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        ++counts_.uploads;
      }
      t.w = px.w;
      t.h = px.h;
      t.bytes = pixels.size() * 4;
      text_bytes_ += t.bytes;
      it = text_cache_.emplace(key, t).first;
    }
    it->second.last_frame = frame_;
    if (it->second.tex) {
      SDL_RenderCopy(renderer_, it->second.tex, nullptr, &px);
      return;
    }
  }
  // Solid colour is put down, not blended.
  SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, a);
  SDL_RenderFillRect(renderer_, &px);
}

void SdlCanvas::rect(double x, double y, double w, double h, Color color, double alpha) {
  clear_if_pending();
  fill(x, y, w, h, color, alpha);
}

}  // namespace lq
