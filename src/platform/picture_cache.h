// Pictures made once: rasterized on worker threads in the output's pixel format, kept on
// disk between runs, and a plan of which screen follows which, so that the screens one
// click away are ready before the player gets there.
#pragma once
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace lq {

// A 64-bit hash, quick enough for the pixels of a full-screen picture.
uint64_t hash_bytes(const void* data, size_t size, uint64_t seed = 0);

// A rasterized picture: 32-bit ARGB pixels, rows without padding. Opaque pictures have
// every alpha at 0xFF, and can be copied with no blending.
struct Pixels {
  int w = 0, h = 0;
  bool opaque = false;
  bool from_disk = false;            // read back, not rasterized
  std::shared_ptr<uint32_t[]> data;  // shared while the disk copy is written
  size_t bytes() const { return size_t(w) * size_t(h) * 4; }
};

// One picture at one pixel size, and where its SVG is.
struct PictureJob {
  std::string key;   // name|frame|WxH, unique while the output keeps its size
  std::string file;  // the frame's SVG
  int frame = 0, w = 0, h = 0;
  int size = 0;  // the room's height in pixels at the scale it is made for: which window size it serves
};

// Rasterized pictures in a folder, one file each, named by a hash of the SVG's bytes, the
// frame and the pixel size. A file is used only when its header, size and pixel checksum
// all agree with what was asked for; anything else (cut short, written by another
// version, damaged) is deleted, and the picture is rasterized and written anew. Files are
// written under a temporary name and renamed, so a crash leaves no half file.
class PictureDiskCache {
 public:
  explicit PictureDiskCache(std::string dir);
  const std::string& dir() const { return dir_; }
  bool usable() const { return usable_; }
  // A folder of pictures made ahead and shipped with the game, read when this one has none
  // of its own (never written, nothing there deleted).
  void use_shipped(std::string dir) { shipped_ = std::move(dir); }
  // `size` is the window size the picture serves (PictureJob::size; 0: none said), named in
  // the file's name so that each size can be kept within a budget of its own.
  std::string path_for(uint64_t svg_hash, int frame, int w, int h, int size = 0) const;
  // The pixels, or null (and the file gone) when there is none good. A file read counts as
  // used now, so that the pictures a player sees are the last of their size to go.
  std::unique_ptr<Pixels> read(uint64_t svg_hash, int frame, int w, int h, int size = 0);
  // Whether a file with a good header is there (the pixels are checked when read).
  bool has(uint64_t svg_hash, int frame, int w, int h, int size = 0) const;
  // w x h is the size asked for; the pixels may be a pixel narrower or lower (an SVG keeps
  // its shape when it is rasterized).
  // A picture made ahead of need (`ahead`) is filed as older than any shown one, so that it
  // is the first to go when its size is over its budget.
  bool write(uint64_t svg_hash, int frame, int w, int h, const Pixels& pixels, int size = 0,
             bool ahead = false);
  // Deletes the oldest files of each window size until it holds at most per_size bytes of
  // pictures, then the oldest of all until the folder holds at most max_bytes.
  void trim(uint64_t max_bytes, uint64_t per_size = UINT64_MAX);

  int reads() const { return reads_; }        // good files read
  int rejected() const { return rejected_; }  // files refused and deleted
  int writes() const { return writes_; }

  // Where the game keeps them: the user's cache folder ($XDG_CACHE_HOME or ~/.cache), or
  // beside the per-user data on systems without one. Empty when there is neither.
  static std::string default_dir();

 private:
  std::unique_ptr<Pixels> read_file(const std::string& path, uint64_t svg_hash, int frame, int w, int h,
                                    bool& bad) const;
  std::string dir_, shipped_;
  bool usable_ = false;
  std::atomic<int> reads_{0}, rejected_{0}, writes_{0};
};

// Makes pictures on worker threads: from the disk cache when it holds them, else by
// rasterizing the SVG (and writing the result to the disk cache). Jobs run most urgent
// first (lower priority numbers); the main thread takes the results. A job asked for
// again is not made twice: the request only raises its urgency.
class PictureRasterizer {
 public:
  using Clock = std::chrono::steady_clock;
  // `disk` may be null (nothing is kept between runs); `threads` workers, at least one.
  PictureRasterizer(PictureDiskCache* disk, int threads);
  ~PictureRasterizer();
  PictureRasterizer(const PictureRasterizer&) = delete;
  PictureRasterizer& operator=(const PictureRasterizer&) = delete;

  // keep: the pixels are held for take(); otherwise the job only fills the disk cache (and
  // is dropped when there is none, or the disk already has the picture).
  void request(const PictureJob& job, int priority, bool keep);
  // Finished pixels for `key` (null pixels when the picture cannot be made); false when
  // the job is not finished.
  bool take(const std::string& key, std::unique_ptr<Pixels>& out);
  // Waits until `key` is finished or the deadline passes. A job not yet started runs first;
  // with `help`, the calling thread makes it itself rather than wait for a free worker.
  bool wait(const std::string& key, Clock::time_point deadline, bool help);
  // Finished kept jobs, oldest first, up to about max_bytes of pixels (at least one).
  std::vector<std::pair<std::string, std::unique_ptr<Pixels>>> take_finished(size_t max_bytes);
  // Once the workers run out of jobs, the disk cache is trimmed (oldest first): per_size
  // bytes a window size, max_bytes in all; and again whenever they next run out after
  // writing pictures.
  void trim_disk_when_idle(uint64_t max_bytes, uint64_t per_size = UINT64_MAX);
  bool known(const std::string& key);  // queued, running or finished
  void drop_pending();                 // forgets every queued and finished job
  bool idle();                         // nothing queued, made, waiting to be taken or being written

  PictureDiskCache* disk() const { return disk_; }
  int rasterized() const { return rasterized_; }  // SVGs rasterized so far
  int from_disk() const { return from_disk_; }    // pictures read back from the disk cache

  static int default_threads();
  static int usable_cores();  // the cores this process may run on

 private:
  struct Job {
    PictureJob what;
    int priority = 0;
    bool keep = false;
    uint64_t order = 0;
  };
  struct Finished {
    std::unique_ptr<Pixels> pixels;
    uint64_t order = 0;
  };
  struct Made {
    std::unique_ptr<Pixels> pixels;
    uint64_t svg_hash = 0;
    bool rasterized = false;  // new: to be written to the disk cache
  };
  void run();
  void work(Job job);  // makes it, files the result, then writes it to disk; without the lock
  Made make(const PictureJob& job, bool keep);
  uint64_t svg_hash(const std::string& file, std::string& bytes);

  PictureDiskCache* disk_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_cv_;
  std::vector<Job> queue_;
  std::unordered_map<std::string, bool> running_;  // key -> keep
  std::unordered_map<std::string, Finished> finished_;
  uint64_t order_ = 0;
  int writing_ = 0;        // disk copies being written
  int ahead_running_ = 0;  // disk-only jobs being made by the workers
  uint64_t trim_to_ = 0, trim_per_size_ = UINT64_MAX;
  bool trim_due_ = false;
  bool stop_ = false;
  std::atomic<int> rasterized_{0}, from_disk_{0};
  std::vector<std::thread> threads_;
};

// Which pictures each screen draws (at room scale, so that it holds at any window size) and
// which screen the player went to from which: learned while playing and kept in the cache
// folder, so that the next run knows the screens one click away before they are shown.
class ScreenPlan {
 public:
  struct Use {
    std::string name;
    int frame = 0;
    double scale_x = 1, scale_y = 1;
    bool operator<(const Use& o) const;
  };
  void drawn(const std::string& screen, const Use& use);
  void moved(const std::string& from, const std::string& to);
  // The screens the player went to from `from`, most travelled first.
  std::vector<std::string> next_screens(const std::string& from) const;
  const std::vector<Use>& uses(const std::string& screen) const;
  bool load(const std::string& file);  // a missing or garbled file leaves the plan empty
  bool save(const std::string& file);
  bool dirty() const { return dirty_; }

 private:
  static constexpr size_t kMaxScreens = 400, kMaxUses = 96, kMaxNext = 24;
  struct Screen {
    std::vector<Use> uses;  // in the order first drawn
    std::set<Use> known;
    std::map<std::string, long long> next;
  };
  std::map<std::string, Screen> screens_;
  bool dirty_ = false;
};

}  // namespace lq
