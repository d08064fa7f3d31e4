#include "platform/picture_cache.h"

#include <SDL_image.h>
#include <lz4.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "runtime/ini.h"
#ifdef __linux__
#include <sched.h>
#endif

namespace lq {

namespace fs = std::filesystem;

// ---- the hash -----------------------------------------------------------------------------

namespace {
constexpr uint64_t kP1 = 0x9E3779B185EBCA87ull, kP2 = 0xC2B2AE3D27D4EB4Full, kP3 = 0x165667B19E3779F9ull;
inline uint64_t rotl(uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }
inline uint64_t load64(const unsigned char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}
inline uint64_t lane(uint64_t acc, uint64_t v) { return rotl(acc + v * kP2, 31) * kP1; }
inline uint64_t avalanche(uint64_t h) {
  h ^= h >> 33;
  h *= kP2;
  h ^= h >> 29;
  h *= kP3;
  h ^= h >> 32;
  return h;
}
}  // namespace

uint64_t hash_bytes(const void* data, size_t size, uint64_t seed) {
  const auto* p = static_cast<const unsigned char*>(data);
  const unsigned char* end = p + size;
  uint64_t a = seed + kP1 + kP2, b = seed + kP2, c = seed, d = seed - kP1;
  // Four lanes of 8 bytes at a time: the multiplications of one do not wait for another's.
  while (end - p >= 32) {
    a = lane(a, load64(p));
    b = lane(b, load64(p + 8));
    c = lane(c, load64(p + 16));
    d = lane(d, load64(p + 24));
    p += 32;
  }
  uint64_t h = rotl(a, 1) + rotl(b, 7) + rotl(c, 12) + rotl(d, 18) + uint64_t(size);
  while (end - p >= 8) {
    h = rotl(h ^ lane(0, load64(p)), 27) * kP1 + kP3;
    p += 8;
  }
  while (p < end) h = rotl(h ^ (uint64_t(*p++) * kP3), 11) * kP1;
  return avalanche(h);
}

// ---- the disk cache -------------------------------------------------------------------------

namespace {

// The file: this header, then the pixels (w*h ARGB words as they lie in memory, little-endian)
// as one LZ4 block, or as they are when they do not compress. The hash of the stored bytes
// is checked before they are unpacked, and the block must unpack to exactly the pixels'
// size: a damaged file is refused without hashing megabytes of pixels.
struct FileHeader {
  char magic[8];  // "LQPIXEL\0"
  uint32_t version;
  uint32_t header_size;
  uint64_t svg_hash;
  int32_t frame, w, h;       // the size asked for
  int32_t pixel_w, pixel_h;  // the size made: the SVG keeps its shape, so a pixel less at most
  uint32_t opaque;
  uint32_t packing;  // kRaw or kLz4
  uint32_t stored_size;
  uint64_t stored_hash;  // of the bytes after the header
  uint64_t header_hash;  // of everything above
};
constexpr char kMagic[8] = {'L', 'Q', 'P', 'I', 'X', 'E', 'L', 0};
constexpr uint32_t kVersion = 2;
constexpr uint32_t kRaw = 0, kLz4 = 1;
constexpr int kMaxSide = 16384;
const char* const kSuffix = ".lqpx";
const char* const kSizeMark = "-at";  // then the window size the picture serves

// The window size named in a file's name ("...-at1080.lqpx"), or 0 when it names none.
int size_in_name(const std::string& name) {
  const size_t at = name.rfind(kSizeMark);
  if (at == std::string::npos) return 0;
  int size = 0;
  for (size_t i = at + std::strlen(kSizeMark); i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
    size = std::min(size * 10 + (name[i] - '0'), kMaxSide);
  return size;
}

uint64_t header_hash(const FileHeader& h) {
  return hash_bytes(&h, offsetof(FileHeader, header_hash), 0x5eed);
}

bool header_fits(const FileHeader& h, uint64_t svg_hash, int frame, int w, int h_) {
  if (!(std::memcmp(h.magic, kMagic, 8) == 0 && h.version == kVersion &&
        h.header_size == sizeof(FileHeader) && h.header_hash == header_hash(h) && h.svg_hash == svg_hash &&
        h.frame == frame && h.w == w && h.h == h_ && h.opaque <= 1 && h.pixel_w > 0 && h.pixel_h > 0 &&
        h.pixel_w <= w + 1 && h.pixel_h <= h_ + 1 && h.pixel_w >= w - 2 && h.pixel_h >= h_ - 2))
    return false;
  const uint64_t raw = uint64_t(h.pixel_w) * uint64_t(h.pixel_h) * 4;
  if (h.packing == kRaw) return h.stored_size == raw;
  return h.packing == kLz4 && h.stored_size > 0 && h.stored_size < raw && raw <= uint64_t(LZ4_MAX_INPUT_SIZE);
}

// The stored bytes of a file read or written. Small ones reuse one buffer a thread, rather
// than a fresh mapping for every picture; a big one (a full-screen picture being packed)
// gets a buffer of its own, given back as soon as the file is done, so that no worker keeps
// megabytes of packing space for the rest of the game.
class StoredBuffer {
 public:
  static constexpr size_t kKept = size_t(1) << 20;
  explicit StoredBuffer(size_t size) {
    thread_local std::vector<char> kept;
    if (size <= kKept) {
      if (kept.size() < size) kept.resize(size);
      data_ = kept.data();
    } else {
      own_.reset(new char[size]);
      data_ = own_.get();
    }
  }
  char* data() const { return data_; }

 private:
  std::unique_ptr<char[]> own_;
  char* data_ = nullptr;
};

bool read_header(std::FILE* f, FileHeader& h) { return std::fread(&h, sizeof h, 1, f) == 1; }

bool sane_size(int w, int h) { return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide; }

}  // namespace

PictureDiskCache::PictureDiskCache(std::string dir) : dir_(std::move(dir)) {
  if (dir_.empty()) return;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  usable_ = fs::is_directory(dir_, ec);
}

std::string PictureDiskCache::default_dir() {
#ifdef __EMSCRIPTEN__
  // A page's files are memory: its pictures are made anew at every start, unless the build
  // keeps them in the browser's storage beside the progress (LITQUIZ_WEB_PICTURE_CACHE).
#ifndef LITQUIZ_WEB_PICTURE_CACHE
  return {};
#endif
  const bool beside_data = true;
#else
  const bool beside_data = std::string(SDL_GetPlatform()) == "Android";
#endif
  std::string base;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = (fs::path(home) / ".cache").string();
  if (!base.empty() && !beside_data) return (fs::path(base) / "litquiz" / "pictures").string();
  char* pref = SDL_GetPrefPath("litquiz", "litquiz");
  if (!pref) return {};
  std::string dir = (fs::path(pref) / "pictures").string();
  SDL_free(pref);
  return dir;
}

std::string PictureDiskCache::path_for(uint64_t svg_hash, int frame, int w, int h, int size) const {
  char name[112];
  char at[24] = "";
  if (size > 0) std::snprintf(at, sizeof at, "%s%d", kSizeMark, size);
  std::snprintf(name, sizeof name, "%016llx-%d-%dx%d%s%s", static_cast<unsigned long long>(svg_hash), frame,
                w, h, at, kSuffix);
  return (fs::path(dir_) / name).string();
}

bool PictureDiskCache::has(uint64_t svg_hash, int frame, int w, int h, int size) const {
  if (!usable_ || !sane_size(w, h)) return false;
  const std::string path = path_for(svg_hash, frame, w, h, size);
  for (const std::string& p :
       {path, shipped_.empty() ? std::string() : (fs::path(shipped_) / fs::path(path).filename()).string()}) {
    std::FILE* f = p.empty() ? nullptr : std::fopen(p.c_str(), "rb");
    if (!f) continue;
    FileHeader head;
    bool good = read_header(f, head) && header_fits(head, svg_hash, frame, w, h);
    std::fclose(f);
    if (good) return true;
  }
  return false;
}

std::unique_ptr<Pixels> PictureDiskCache::read_file(const std::string& path, uint64_t svg_hash, int frame,
                                                    int w, int h, bool& bad) const {
  bad = false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  auto px = std::make_unique<Pixels>();
  FileHeader head;
  bool good = read_header(f, head) && header_fits(head, svg_hash, frame, w, h);
  char* stored = nullptr;
  std::optional<StoredBuffer> packed;
  if (good) {
    px->w = head.pixel_w;
    px->h = head.pixel_h;
    px->opaque = head.opaque == 1;
    px->from_disk = true;
    px->data.reset(new uint32_t[size_t(px->w) * size_t(px->h)]);
    stored = head.packing == kRaw ? reinterpret_cast<char*>(px->data.get())
                                  : packed.emplace(head.stored_size).data();
    good = std::fread(stored, 1, head.stored_size, f) == head.stored_size && std::fgetc(f) == EOF;
  }
  std::fclose(f);
  good = good && hash_bytes(stored, head.stored_size) == head.stored_hash;
  if (good && head.packing == kLz4)
    good = LZ4_decompress_safe(stored, reinterpret_cast<char*>(px->data.get()), int(head.stored_size),
                               int(px->bytes())) == int(px->bytes());
  bad = !good;
  return good ? std::move(px) : nullptr;
}

std::unique_ptr<Pixels> PictureDiskCache::read(uint64_t svg_hash, int frame, int w, int h, int size) {
  if (!usable_ || !sane_size(w, h)) return nullptr;
  const std::string path = path_for(svg_hash, frame, w, h, size);
  bool bad = false;
  auto px = read_file(path, svg_hash, frame, w, h, bad);
  if (px) {
    std::error_code ec;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
  }
  if (bad) {
    // Never trusted: it goes, and the picture is made and written anew.
    std::error_code ec;
    fs::remove(path, ec);
    ++rejected_;
  }
  if (!px && !shipped_.empty())
    px = read_file((fs::path(shipped_) / fs::path(path).filename()).string(), svg_hash, frame, w, h, bad);
  if (!px) return nullptr;
  ++reads_;
  return px;
}

bool PictureDiskCache::write(uint64_t svg_hash, int frame, int w, int h, const Pixels& px, int size,
                             bool ahead) {
  if (!usable_ || !sane_size(w, h) || !sane_size(px.w, px.h) || !px.data) return false;
  if (px.bytes() > size_t(LZ4_MAX_INPUT_SIZE)) return false;
  FileHeader head{};
  std::memcpy(head.magic, kMagic, 8);
  head.version = kVersion;
  head.header_size = sizeof(FileHeader);
  head.svg_hash = svg_hash;
  head.frame = frame;
  head.w = w;
  head.h = h;
  head.pixel_w = px.w;
  head.pixel_h = px.h;
  head.opaque = px.opaque ? 1 : 0;
  const char* raw = reinterpret_cast<const char*>(px.data.get());
  const int bound = LZ4_compressBound(int(px.bytes()));
  StoredBuffer packed{size_t(bound)};
  const int n = LZ4_compress_default(raw, packed.data(), int(px.bytes()), bound);
  const bool lz4 = n > 0 && size_t(n) < px.bytes();
  const char* stored = lz4 ? packed.data() : raw;
  head.packing = lz4 ? kLz4 : kRaw;
  head.stored_size = lz4 ? uint32_t(n) : uint32_t(px.bytes());
  head.stored_hash = hash_bytes(stored, head.stored_size);
  head.header_hash = header_hash(head);
  // Through the game's one writer: a fresh temporary each time (two workers never share
  // one, and nothing planted at a name is written through), renamed over the old file. Not
  // flushed to the disk: a picture lost to a crash is refused by its checksum and made again.
  if (!write_file_atomically(path_for(svg_hash, frame, w, h, size),
                             {FilePiece{&head, sizeof head}, FilePiece{stored, head.stored_size}}, false))
    return false;
  if (ahead) {
    std::error_code ec;
    fs::last_write_time(path_for(svg_hash, frame, w, h, size),
                        fs::file_time_type::clock::now() - std::chrono::hours(24), ec);
  }
  ++writes_;
  return true;
}

void PictureDiskCache::trim(uint64_t max_bytes, uint64_t per_size) {
  if (!usable_) return;
  struct Entry {
    fs::file_time_type time;
    uint64_t size;
    fs::path path;
    int window = 0;
    bool gone = false;
  };
  std::vector<Entry> files;
  uint64_t total = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir_, ec)) {
    if (e.path().extension() != kSuffix) continue;
    Entry en{e.last_write_time(ec), e.file_size(ec), e.path(), size_in_name(e.path().filename().string())};
    if (ec) continue;
    total += en.size;
    files.push_back(std::move(en));
  }
  std::sort(files.begin(), files.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
  // Each window size within its own budget, the oldest of that size going first: a second
  // size played does not push out the first one's pictures.
  std::map<int, uint64_t> by_size;
  for (const auto& f : files) by_size[f.window] += f.size;
  for (auto& f : files) {
    uint64_t& held = by_size[f.window];
    if (held <= per_size) continue;
    if (fs::remove(f.path, ec)) {
      held -= f.size;
      total -= f.size;
      f.gone = true;
    }
  }
  for (const auto& f : files) {
    if (total <= max_bytes) break;
    if (!f.gone && fs::remove(f.path, ec)) total -= f.size;
  }
}

// ---- the rasterizer -----------------------------------------------------------------------

namespace {

// SDL_image gives RGBA bytes; the output wants ARGB words. One pass turns the first `rows`
// rows round into `out` (rows of s->w words) and finds out whether every pixel is opaque.
bool to_argb(SDL_Surface* s, uint32_t* out, int rows, bool& opaque) {
  SDL_Surface* src = s;
  if (s->format->format != SDL_PIXELFORMAT_ABGR8888)
    src = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!src) return false;
  SDL_LockSurface(src);
  uint32_t all = 0xFF000000u;
  for (int y = 0; y < std::min(rows, src->h); ++y) {
    const uint32_t* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
    uint32_t* to = out + size_t(y) * size_t(src->w);
    for (int x = 0; x < src->w; ++x) {
      uint32_t v = row[x];  // 0xAABBGGRR
      to[x] = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
      all &= v;
    }
  }
  SDL_UnlockSurface(src);
  if (src != s) SDL_FreeSurface(src);
  opaque = (all & 0xFF000000u) == 0xFF000000u;
  return true;
}

SDL_Surface* load_svg(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return s;
}

std::unique_ptr<Pixels> rasterize_whole(const std::string& svg, int w, int h) {
  SDL_Surface* s = load_svg(svg, w, h);
  if (!s) return nullptr;
  auto px = std::make_unique<Pixels>();
  px->w = s->w;
  px->h = s->h;
  px->data.reset(new uint32_t[size_t(s->w) * size_t(s->h)]);
  bool ok = to_argb(s, px->data.get(), s->h, px->opaque);
  SDL_FreeSurface(s);
  return ok ? std::move(px) : nullptr;
}

// The numbers of an attribute of the root element ("0 0 1024 576"); false when it is absent.
bool root_numbers(const std::string& root, const char* attr, std::vector<double>& out) {
  std::string key = std::string(" ") + attr + "=\"";
  size_t at = root.find(key);
  if (at == std::string::npos) return false;
  size_t end = root.find('"', at + key.size());
  if (end == std::string::npos) return false;
  std::istringstream in(root.substr(at + key.size(), end - at - key.size()));
  double v;
  out.clear();
  while (in >> v) {
    out.push_back(v);
    if (in.peek() == ',') in.get();
  }
  return !out.empty();
}

// Rows first..first+count of a picture rasterized at w x h, as an SVG of its own: the same
// drawing, moved up in a group under a root as high as the band, at the same scale.
bool band_svg(const std::string& svg, int w, int h, int first, int count, std::string& out) {
  size_t start = svg.find("<svg");
  size_t end = start == std::string::npos ? start : svg.find('>', start);
  size_t close = svg.rfind("</svg>");
  if (end == std::string::npos || close == std::string::npos || close < end) return false;
  std::string root = svg.substr(start, end - start);
  std::vector<double> width, height, box;
  if (!root_numbers(root, "width", width) || !root_numbers(root, "height", height) || width[0] <= 0 ||
      height[0] <= 0)
    return false;
  const double W = width[0], H = height[0];
  if (!root_numbers(root, "viewBox", box)) box = {0, 0, W, H};
  // Only a viewBox of the picture's own shape: then a user unit is k pixels across and down.
  if (box.size() != 4 || box[2] <= 0 || box[3] <= 0 ||
      std::fabs(W / box[2] - H / box[3]) > 1e-9 * W / box[2] ||
      root.find("preserveAspectRatio") != std::string::npos)
    return false;
  const float scale = std::min(float(w) / float(W), float(h) / float(H));  // as SDL_image works it out
  const double k = double(scale) * W / box[2];
  const double band_h = count / double(scale);  // the root's height that keeps the scale
  char head[320], move[160];
  std::snprintf(head, sizeof head,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.12g\" height=\"%.12g\" viewBox=\"%.12g "
                "%.12g %.12g %.12g\">",
                W, band_h, box[0], box[1], box[2], band_h * box[3] / H);
  std::snprintf(move, sizeof move, "<g transform=\"translate(0 %.12g)\">", -first / k);
  out = svg.substr(0, start) + head + move + svg.substr(end + 1, close - end - 1) + "</g></svg>";
  return true;
}

// A big picture is rasterized in horizontal bands, one a thread, and put together: the
// full-screen backgrounds are made in a fraction of the time one thread takes.
std::unique_ptr<Pixels> rasterize(const std::string& svg, int w, int h) {
  constexpr long kBandPixels = 256 * 1024;
  unsigned cores = unsigned(PictureRasterizer::usable_cores());
  int bands = int(std::min<long>({long(w) * h / kBandPixels, long(cores), 4L, long(h / 32)}));
  if (bands <= 1) return rasterize_whole(svg, w, h);
  const size_t n = size_t(bands);
  std::vector<std::string> parts(n);
  std::vector<int> first(n + 1);
  for (int b = 0; b <= bands; ++b) first[size_t(b)] = int(long(h) * b / bands);
  auto rows = [&](int b) { return first[size_t(b) + 1] - first[size_t(b)]; };
  for (int b = 0; b < bands; ++b)
    if (!band_svg(svg, w, h, first[size_t(b)], rows(b), parts[size_t(b)])) return rasterize_whole(svg, w, h);
  // Each band is rasterized and turned round straight into its rows of the picture.
  std::vector<SDL_Surface*> made(n, nullptr);
  {
    std::vector<std::thread> helpers;
    auto one = [&](int b) { made[size_t(b)] = load_svg(parts[size_t(b)], w, rows(b)); };
    for (int b = 1; b < bands; ++b) helpers.emplace_back(one, b);
    one(0);
    for (auto& t : helpers) t.join();
  }
  auto free_all = [&] {
    for (SDL_Surface* m : made) SDL_FreeSurface(m);
  };
  const int width = made[0] ? made[0]->w : 0;
  for (int b = 0; b < bands; ++b)
    if (!made[size_t(b)] || made[size_t(b)]->w != width || made[size_t(b)]->h < rows(b)) {
      free_all();
      return rasterize_whole(svg, w, h);
    }
  auto px = std::make_unique<Pixels>();
  px->w = width;
  px->h = h;
  px->opaque = true;
  px->data.reset(new uint32_t[size_t(width) * size_t(h)]);
  for (int b = 0; b < bands; ++b) {
    bool opaque = false;
    const bool ok =
        to_argb(made[size_t(b)], px->data.get() + size_t(first[size_t(b)]) * size_t(width), rows(b), opaque);
    SDL_FreeSurface(made[size_t(b)]);
    made[size_t(b)] = nullptr;
    if (!ok) {
      free_all();
      return rasterize_whole(svg, w, h);
    }
    px->opaque = px->opaque && opaque;
  }
  return px;
}

bool read_file(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

}  // namespace

int PictureRasterizer::usable_cores() {
#ifdef __linux__
  // The cores this process may run on: a phone's few, or what a container or taskset gives
  // it, not every core the machine has.
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return int(std::max(1u, std::thread::hardware_concurrency()));
}

int PictureRasterizer::default_threads() {
  return usable_cores() >= 3 ? 2 : 1;  // the main thread keeps a core of its own
}

PictureRasterizer::PictureRasterizer(PictureDiskCache* disk, int threads)
    : disk_(disk && disk->usable() ? disk : nullptr) {
  for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { run(); });
}

PictureRasterizer::~PictureRasterizer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

uint64_t PictureRasterizer::svg_hash(const std::string& file, std::string& bytes) {
  if (!read_file(file, bytes)) return 0;
  return hash_bytes(bytes.data(), bytes.size());
}

PictureRasterizer::Made PictureRasterizer::make(const PictureJob& job, bool keep) {
  Made m;
  std::string svg;
  m.svg_hash = svg_hash(job.file, svg);
  if (svg.empty()) return m;
  if (disk_) {
    if (!keep && disk_->has(m.svg_hash, job.frame, job.w, job.h, job.size)) return m;  // already there
    if (keep)
      if ((m.pixels = disk_->read(m.svg_hash, job.frame, job.w, job.h, job.size))) {
        ++from_disk_;
        return m;
      }
  }
  m.pixels = rasterize(svg, job.w, job.h);
  m.rasterized = m.pixels != nullptr;
  ++rasterized_;
  return m;
}

void PictureRasterizer::request(const PictureJob& job, int priority, bool keep) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (finished_.count(job.key)) return;
    if (auto r = running_.find(job.key); r != running_.end()) {
      r->second = r->second || keep;
      return;
    }
    for (auto& q : queue_)
      if (q.what.key == job.key) {
        q.priority = std::min(q.priority, priority);
        q.keep = q.keep || keep;
        if (keep) wake_.notify_all();  // wanted now: a worker held back for it may take it
        return;
      }
    if (!keep && !disk_) return;  // nowhere to put it
    queue_.push_back({job, priority, keep, ++order_});
  }
  wake_.notify_one();
}

void PictureRasterizer::work(Job job) {
  Made m = make(job.what, job.keep);
  Pixels for_disk;
  bool ahead = false;  // made only for the disk: nobody took it
  if (m.rasterized && disk_) {
    for_disk.w = m.pixels->w;
    for_disk.h = m.pixels->h;
    for_disk.opaque = m.pixels->opaque;
    for_disk.data = m.pixels->data;
  }
  {
    std::unique_lock<std::mutex> lock(mutex_);
    auto r = running_.find(job.what.key);
    if (r != running_.end() && r->second && !m.pixels) {
      // Wanted on screen while it ran only for the disk, which had it: fetched back from there.
      lock.unlock();
      m = make(job.what, true);
      lock.lock();
      r = running_.find(job.what.key);
    }
    bool keep = r != running_.end() && r->second;
    if (r != running_.end()) running_.erase(r);
    if (keep && !stop_) finished_[job.what.key] = Finished{std::move(m.pixels), ++order_};
    if (for_disk.data) ++writing_;
    ahead = !keep;
    finished_cv_.notify_all();
  }
  // Written after the frame that waits for it has it.
  if (for_disk.data) {
    disk_->write(m.svg_hash, job.what.frame, job.what.w, job.what.h, for_disk, job.what.size, ahead);
    std::lock_guard<std::mutex> lock(mutex_);
    --writing_;
    trim_due_ = true;  // the folder grew: trimmed again when the workers next run out of jobs
  }
}

void PictureRasterizer::trim_disk_when_idle(uint64_t max_bytes, uint64_t per_size) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    trim_to_ = disk_ ? max_bytes : 0;
    trim_per_size_ = per_size;
    trim_due_ = true;
  }
  wake_.notify_one();
}

void PictureRasterizer::run() {
  while (true) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Pictures made only for the disk, ahead of need, are made one at a time: a second
      // worker stays free for what a screen waits for, and the memory of big pictures in the
      // making stays that of one.
      auto eligible = [this](const Job& j) { return j.keep || ahead_running_ == 0; };
      wake_.wait(lock, [&] {
        return stop_ || std::any_of(queue_.begin(), queue_.end(), eligible) ||
               (queue_.empty() && trim_due_ && trim_to_ && running_.empty());
      });
      if (stop_) return;
      if (queue_.empty()) {
        uint64_t to = trim_to_, per_size = trim_per_size_;
        trim_due_ = false;
        ++writing_;  // not idle while it trims
        lock.unlock();
        disk_->trim(to, per_size);
        lock.lock();
        --writing_;
        finished_cv_.notify_all();
        continue;
      }
      auto best = queue_.end();
      for (auto it = queue_.begin(); it != queue_.end(); ++it)
        if (eligible(*it) && (best == queue_.end() || it->priority < best->priority ||
                              (it->priority == best->priority && it->order < best->order)))
          best = it;
      job = std::move(*best);
      queue_.erase(best);
      running_[job.what.key] = job.keep;
      if (!job.keep) ++ahead_running_;
    }
    const bool ahead = !job.keep;
    work(std::move(job));
    if (ahead) {
      std::lock_guard<std::mutex> lock(mutex_);
      --ahead_running_;
    }
    if (ahead) wake_.notify_all();
  }
}

bool PictureRasterizer::take(const std::string& key, std::unique_ptr<Pixels>& out) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = finished_.find(key);
  if (it == finished_.end()) return false;
  out = std::move(it->second.pixels);
  finished_.erase(it);
  return true;
}

bool PictureRasterizer::wait(const std::string& key, Clock::time_point deadline, bool help) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    if (finished_.count(key)) return true;
    auto q = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.what.key == key; });
    auto r = running_.find(key);
    if (q == queue_.end() && r == running_.end()) return false;  // never asked for, or dropped
    if (r != running_.end()) r->second = true;
    if (q != queue_.end()) {
      q->keep = true;
      if (help) {
        // Made here, once: the workers no longer see it.
        Job job = std::move(*q);
        queue_.erase(q);
        running_[key] = true;
        lock.unlock();
        work(std::move(job));
        lock.lock();
        continue;
      }
      q->priority = std::numeric_limits<int>::min();
      wake_.notify_all();  // now kept: a worker held back from disk-only jobs may take it
    }
    if (finished_cv_.wait_until(lock, deadline) == std::cv_status::timeout) return finished_.count(key) > 0;
  }
}

std::vector<std::pair<std::string, std::unique_ptr<Pixels>>> PictureRasterizer::take_finished(
    size_t max_bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::pair<uint64_t, std::string>> order;
  for (const auto& [k, f] : finished_) order.emplace_back(f.order, k);
  std::sort(order.begin(), order.end());
  std::vector<std::pair<std::string, std::unique_ptr<Pixels>>> out;
  size_t bytes = 0;
  for (const auto& [o, k] : order) {
    if (!out.empty() && bytes >= max_bytes) break;
    auto it = finished_.find(k);
    bytes += it->second.pixels ? it->second.pixels->bytes() : 0;
    out.emplace_back(k, std::move(it->second.pixels));
    finished_.erase(it);
  }
  return out;
}

bool PictureRasterizer::known(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (finished_.count(key) || running_.count(key)) return true;
  return std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.what.key == key; });
}

void PictureRasterizer::drop_pending() {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.clear();
  finished_.clear();
  // Jobs running now finish, but their results are not kept.
  for (auto& [k, keep] : running_) keep = false;
}

bool PictureRasterizer::idle() {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.empty() && running_.empty() && finished_.empty() && writing_ == 0;
}

// ---- the plan -------------------------------------------------------------------------------

bool ScreenPlan::Use::operator<(const Use& o) const {
  if (name != o.name) return name < o.name;
  if (frame != o.frame) return frame < o.frame;
  if (scale_x != o.scale_x) return scale_x < o.scale_x;
  return scale_y < o.scale_y;
}

void ScreenPlan::drawn(const std::string& screen, const Use& use) {
  if (screen.empty() || (!screens_.count(screen) && screens_.size() >= kMaxScreens)) return;
  Screen& s = screens_[screen];
  if (s.uses.size() >= kMaxUses || !s.known.insert(use).second) return;
  s.uses.push_back(use);
  dirty_ = true;
}

void ScreenPlan::moved(const std::string& from, const std::string& to) {
  if (from.empty() || to.empty() || from == to) return;
  if (!screens_.count(from) && screens_.size() >= kMaxScreens) return;
  auto& next = screens_[from].next;
  if (!next.count(to) && next.size() >= kMaxNext) return;
  ++next[to];
  dirty_ = true;
}

std::vector<std::string> ScreenPlan::next_screens(const std::string& from) const {
  std::vector<std::pair<long long, std::string>> order;
  if (auto it = screens_.find(from); it != screens_.end())
    for (const auto& [to, n] : it->second.next) order.emplace_back(-n, to);
  std::sort(order.begin(), order.end());
  std::vector<std::string> out;
  for (auto& [n, to] : order) out.push_back(std::move(to));
  return out;
}

const std::vector<ScreenPlan::Use>& ScreenPlan::uses(const std::string& screen) const {
  static const std::vector<Use> none;
  auto it = screens_.find(screen);
  return it == screens_.end() ? none : it->second.uses;
}

// One line a fact: "screen NAME", then "use PICTURE FRAME SX SY" and "next SCREEN COUNT".
bool ScreenPlan::load(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line) || line != "litquiz screens 1") return false;
  std::map<std::string, Screen> loaded;
  Screen* current = nullptr;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string what, name;
    ls >> what >> name;
    if (name.empty()) continue;
    if (what == "screen") {
      current = loaded.size() < kMaxScreens || loaded.count(name) ? &loaded[name] : nullptr;
    } else if (what == "use" && current) {
      Use u{name};
      if (!(ls >> u.frame >> u.scale_x >> u.scale_y) || u.frame < 0 || !(u.scale_x > 0 && u.scale_x < 16) ||
          !(u.scale_y > 0 && u.scale_y < 16))
        continue;
      if (current->uses.size() < kMaxUses && current->known.insert(u).second) current->uses.push_back(u);
    } else if (what == "next" && current) {
      long long n = 0;
      if (ls >> n && n > 0 && current->next.size() < kMaxNext) current->next[name] = n;
    }
  }
  screens_ = std::move(loaded);
  dirty_ = false;
  return true;
}

bool ScreenPlan::save(const std::string& file) {
  std::ostringstream out;
  out << "litquiz screens 1\n";
  for (const auto& [name, s] : screens_) {
    out << "screen " << name << "\n";
    for (const auto& u : s.uses)
      out << "use " << u.name << " " << u.frame << " " << u.scale_x << " " << u.scale_y << "\n";
    for (const auto& [to, n] : s.next) out << "next " << to << " " << n << "\n";
  }
  const std::string tmp = file + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!(f << out.str())) return false;
  }
  std::error_code ec;
  fs::rename(tmp, file, ec);
  if (ec) return false;
  dirty_ = false;
  return true;
}

}  // namespace lq
