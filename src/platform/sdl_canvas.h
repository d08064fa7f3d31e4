// The SDL canvas: draws the room scaled to the output, pictures and text at the output's
// own resolution; rendered text and pictures are cached, so a steady frame renders none.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/picture_cache.h"
#include "runtime/canvas.h"
#include "runtime/draw_list.h"
#include "runtime/element.h"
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
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  static constexpr size_t kMaxWidths = 4096;
  FontCache& fonts_;
  ApproxMetrics fallback_;
  std::unordered_map<std::string, double, Hash, std::equal_to<>> widths_;  // font NUL line -> width
  std::unordered_map<std::string, double, Hash, std::equal_to<>> heights_;
};

// Draws the room scaled to the output. Every picture is drawn 1:1: rasterized at the pixel
// size it covers, in the output's pixel format, by the worker threads of a PictureRasterizer
// (read back from the disk cache when it has them). Textures are kept within a byte budget,
// least recently drawn going first; texts are rendered once (counters white, tinted when
// drawn).
class SdlCanvas : public Canvas {
 public:
  using Clock = std::chrono::steady_clock;
  // `rasterizer` is shared with whoever asked for pictures before the canvas existed; null:
  // the canvas makes one of its own, with no disk cache.
  SdlCanvas(SDL_Renderer* renderer, const PictureCatalog& pictures, FontCache& fonts, TextMetrics& metrics,
            Color bars, PictureRasterizer* rasterizer = nullptr);
  ~SdlCanvas() override;

  // Fits the room to an output of w x h pixels: uniform scale, bars at the sides. True when
  // the scale changed, which drops every rasterized picture and text.
  bool set_output(int w, int h);
  // The pixel format the renderer draws into: opaque pictures are made in it, so that they
  // are copied without conversion.
  void set_output_format(Uint32 format);
  // Asks for the pictures of `frame` at the current scale (after a resize: the screen on
  // show comes back first).
  void prewarm_drawn(const DrawList& frame);
  double scale() const { return scale_; }
  double offset_x() const { return ox_; }
  double offset_y() const { return oy_; }
  // Room coordinates of an output pixel.
  Point to_room(double px, double py) const { return {(px - ox_) / scale_, (py - oy_) / scale_}; }

  // The screen on show. The pictures drawn are noted for it; on a change, its pictures and
  // those of the screens the player went to from it before are asked for ahead.
  void set_screen(const std::string& screen);
  // Reads the plan of screens from `file` (and writes it back there as it grows).
  void use_plan(const std::string& file);
  void save_plan();
  // Makes ready every picture of `frame`, waiting for the workers until `deadline` (with no
  // deadline the calling thread makes pictures too). False when some are not ready then:
  // drawing the frame now would show it without them.
  bool prepare(const DrawList& frame, Clock::time_point deadline = Clock::time_point::max());

  void begin_frame();  // the clear is left until it is known whether a background covers it
  void end_frame();    // clears, if nothing drawn covered the output

  void picture(std::string_view name, int frame, double x, double y, double scale_x, double scale_y,
               double alpha) override;
  void text(std::string_view font, double x, double y, std::string_view text, Align align, Color color,
            double alpha) override;
  void line(double x1, double y1, double x2, double y2, double width, Color color) override;
  void rect(double x, double y, double w, double h, Color color, double alpha) override;
  TextMetrics& metrics() override { return metrics_; }

  // Asks the workers to rasterize every picture at the current size (pictures in `scaled`
  // also at the given scale) into the disk cache; nothing of it is held in memory. Makes the
  // numbers of the counters drawn, and turns pictures asked for ahead into textures, up to
  // about max_bytes a call and until the deadline, and gives up the least recently drawn
  // beyond the budget.
  void prewarm(const std::vector<std::pair<std::string, double>>& scaled = {});
  void collect_prewarmed(size_t max_bytes = 8u << 20, Clock::time_point deadline = Clock::time_point::max());
  bool prewarm_idle() { return rasterizer_->idle(); }

  // What was made for drawing since the last call: pictures rasterized and read from disk,
  // textures uploaded (pictures and texts), glyph runs rendered; and pictures made ahead for
  // the screens to come (uploaded by collect_prewarmed).
  struct Counts {
    int rasterized = 0, from_disk = 0, uploads = 0, glyphs = 0, ahead = 0;
  };
  Counts take_counts();
  int take_render_count();  // glyph runs and pictures rasterized
  void clear_caches();
  size_t texture_bytes() const { return texture_bytes_; }
  size_t texture_budget() const { return texture_budget_; }
  // A budget of its own, kept whatever the output's size (otherwise it follows the size).
  void set_texture_budget(size_t bytes) {
    texture_budget_ = bytes;
    budget_fixed_ = true;
  }
  size_t picture_textures() const { return pictures_cache_.size(); }
  PictureRasterizer& rasterizer() { return *rasterizer_; }

  // The picture job for a picture drawn at (scale_x, scale_y) with the output at `scale`.
  static bool picture_job(const PictureCatalog& pictures, double scale, const std::string& name, int frame,
                          double scale_x, double scale_y, PictureJob& job);
  // What prewarm() asks for, asked of `rasterizer` for an output at `scale` (before a canvas
  // exists).
  static void ask_for_everything(PictureRasterizer& rasterizer, const PictureCatalog& pictures, double scale,
                                 const std::vector<std::pair<std::string, double>>& scaled);
  // Asks `rasterizer` for the pictures of the screen the game started on last time, as
  // `plan` remembers it; false when it remembers none.
  static bool ask_for_start(PictureRasterizer& rasterizer, const PictureCatalog& pictures, double scale,
                            const ScreenPlan& plan);
  // What the plan calls the start, before any screen is shown.
  static constexpr const char* kStartScreen = "-";
  // Asks `rasterizer` for the pictures of the elements standing (before a canvas exists).
  static void ask_for_elements(PictureRasterizer& rasterizer, const PictureCatalog& pictures, double scale,
                               const std::vector<std::unique_ptr<Element>>& elements);

 private:
  struct Texture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    size_t bytes = 0;
    bool opaque = false;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool tinted = false;  // a white text given its colour when drawn
    long long last_frame = 0;
    long long seen_screen = -1;
  };
  Texture* picture_texture(const PictureJob& job);
  // Makes the texture of `key`. A big picture goes up a band of rows at a time, within what
  // is left of the frame's upload budget (`whole`: all of it now); true once it is whole.
  bool upload(const std::string& key, std::unique_ptr<Pixels> px, bool ahead = false, bool whole = true);
  struct Uploading {
    std::unique_ptr<Pixels> px;
    Texture t;
    int rows_done = 0;
    bool ahead = false;
  };
  bool advance_upload(const std::string& key, bool whole);
  void evict_pictures();
  void plan_ahead();
  Texture* text_texture(std::string_view font, int px, std::string_view line, Color color);
  // Makes the frame's texts, until the deadline; false when some are left for later.
  bool make_texts(const DrawList& frame, Clock::time_point deadline);
  static std::string text_prefix(std::string_view font, int px, std::string_view line, Color color);
  bool has_text(std::string_view font, int px, std::string_view line, Color color) const;
  void make_counters(Clock::time_point deadline);
  Texture* render_text(const std::string& key, TTF_Font* f, const std::string& line, Color color,
                       bool tinted);
  void trim_text_cache();
  void clear_if_pending();
  void fill(double x, double y, double w, double h, Color color, double alpha);

  SDL_Renderer* renderer_;
  const PictureCatalog& pictures_;
  FontCache& fonts_;
  TextMetrics& metrics_;
  Color bars_;
  double scale_ = 1, ox_ = 0, oy_ = 0;
  int out_w_ = kRoomWidth, out_h_ = kRoomHeight;
  Uint32 opaque_format_ = SDL_PIXELFORMAT_RGB888;
  std::unique_ptr<PictureRasterizer> own_rasterizer_;
  PictureRasterizer* rasterizer_;
  std::unordered_map<std::string, Texture> pictures_cache_;
  std::unordered_map<std::string, Texture> text_cache_;
  std::unordered_map<std::string, Uploading> uploading_;  // textures going up band by band
  size_t frame_upload_bytes_ = 0;                         // picture bytes uploaded in this frame
  bool prepared_ = false;                                 // prepare() ran since the last collect_prewarmed()
  std::map<std::string, std::pair<std::string, int>> counters_;  // key prefix -> font, size: numbers to make
  size_t texture_bytes_ = 0, texture_budget_ = 0, text_bytes_ = 0, text_budget_ = 0;
  bool budget_fixed_ = false;
  long long frame_ = 0;
  bool clear_pending_ = false;
  std::string screen_;
  long long screen_serial_ = 0;
  ScreenPlan plan_;
  std::string plan_file_;
  Clock::time_point plan_saved_{};
  Counts counts_;
};

}  // namespace lq
