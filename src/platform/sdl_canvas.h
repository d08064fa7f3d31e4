// The SDL canvas: draws the room scaled to the output, rasterizing pictures and text at the
// output resolution; rendered text and pictures are cached, so a steady frame renders none.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/draw_list.h"
#include "runtime/fonts.h"
#include "runtime/input.h"
#include "runtime/pictures.h"

namespace lq {

// The open fonts: one per face and pixel size in use. When the output is rescaled the
// sizes of the old scale are given up; their fonts are kept open and set to the new sizes
// as these are asked for (TTF_SetFontSize), so a resize opens no more files.
class FontCache {
 public:
  FontCache(std::string font_dir, const FontTable& table) : dir_(std::move(font_dir)), table_(table) {}
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  // A named font at an output size, for drawing.
  TTF_Font* get(std::string_view font, int pixel_size);
  // A named font at its size in room units, for measuring; these stay open.
  TTF_Font* room_font(std::string_view font);
  // Gives up every output size; their fonts are reused for the sizes asked for next.
  void drop_output_sizes();
  const FontTable& table() const { return table_; }
  bool ok() const { return !failed_; }
  int open_fonts() const { return opened_; }

 private:
  std::string dir_;
  const FontTable& table_;
  TTF_Font* open(const std::string& file, int pixel_size);
  std::map<std::pair<std::string, int>, TTF_Font*> room_;    // (face file, size) for measuring
  std::map<std::pair<std::string, int>, TTF_Font*> output_;  // (face file, pixel size) for drawing
  std::multimap<std::string, TTF_Font*> spare_;              // open, size given up
  int opened_ = 0;
  bool failed_ = false;
};

class TtfMetrics : public TextMetrics {
 public:
  explicit TtfMetrics(FontCache& fonts) : fonts_(fonts), fallback_(fonts.table()) {}
  double text_width(std::string_view font, std::string_view line) override;
  double line_height(std::string_view font) override;

 private:
  FontCache& fonts_;
  ApproxMetrics fallback_;
};

// Rasterizes pictures on a second thread, so that screens the player has not seen yet are
// ready when he gets there. Only surfaces are made there; textures stay on the main thread.
class BackgroundRasterizer {
 public:
  BackgroundRasterizer();
  ~BackgroundRasterizer();
  void request(const std::string& key, const std::string& file, int w, int h);
  SDL_Surface* take(const std::string& key);  // a finished surface, or null
  std::vector<std::pair<std::string, SDL_Surface*>> take_all(size_t max);
  void drop_pending();
  bool idle();

 private:
  struct Job {
    std::string key, file;
    int w, h;
  };
  void run();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::unordered_map<std::string, SDL_Surface*> done_;
  std::string working_;
  bool stop_ = false;
  std::thread thread_;
};

class SdlCanvas : public Canvas {
 public:
  SdlCanvas(SDL_Renderer* renderer, const PictureCatalog& pictures, FontCache& fonts, TextMetrics& metrics,
            Color bars);
  ~SdlCanvas() override;

  // Fits the room to an output of w x h pixels: uniform scale, bars at the sides. True when
  // the scale changed, which drops every rasterized picture and text.
  bool set_output(int w, int h);
  // Asks the second thread for the pictures of `frame` at the current scale (after a resize:
  // the screen on show comes back first, and nothing else is queued).
  void prewarm_drawn(const DrawList& frame);
  void begin_frame();  // clears, bars in the background colour
  double scale() const { return scale_; }
  double offset_x() const { return ox_; }
  double offset_y() const { return oy_; }
  // Room coordinates of an output pixel.
  Point to_room(double px, double py) const { return {(px - ox_) / scale_, (py - oy_) / scale_}; }

  void picture(std::string_view name, int frame, double x, double y, double scale_x, double scale_y,
               double alpha) override;
  void text(std::string_view font, double x, double y, std::string_view text, Align align, Color color,
            double alpha) override;
  void line(double x1, double y1, double x2, double y2, double width, Color color) override;
  void rect(double x, double y, double w, double h, Color color, double alpha) override;
  TextMetrics& metrics() override { return metrics_; }

  // Asks the second thread to rasterize every picture at the current size (pictures in
  // `scaled` also at the given scale), and turns finished ones into textures, a few a call.
  void prewarm(const std::vector<std::pair<std::string, double>>& scaled = {});
  void collect_prewarmed(size_t max_per_call = 3);
  bool prewarm_idle() { return rasterizer_ ? rasterizer_->idle() : true; }

  // How many glyph runs and pictures were rasterized since the last call (for benchmarks).
  int take_render_count();
  void clear_caches();

 private:
  struct Texture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    long long last_used = 0;
  };
  Texture* picture_texture(const std::string& name, int frame, int pw, int ph);
  static std::string picture_key(const std::string& name, int frame, int pw, int ph);
  void store_picture(const std::string& key, SDL_Surface* s);
  void pixel_size(const PictureInfo& info, double sx, double sy, int& pw, int& ph) const;
  Texture* text_texture(std::string_view font, int px, std::string_view line, Color color);
  void trim_text_cache();

  SDL_Renderer* renderer_;
  const PictureCatalog& pictures_;
  FontCache& fonts_;
  TextMetrics& metrics_;
  Color bars_;
  double scale_ = 1, ox_ = 0, oy_ = 0;
  int out_w_ = kRoomWidth, out_h_ = kRoomHeight;
  std::unordered_map<std::string, Texture> picture_cache_;
  std::unordered_map<std::string, Texture> text_cache_;
  long long use_clock_ = 0;
  int renders_ = 0;
  std::unique_ptr<BackgroundRasterizer> rasterizer_;
};

}  // namespace lq
