#include "runtime/ini.h"

// Bytes stay bytes: no wide-character conversion, so no text can fail to load.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#endif

namespace lq {

namespace {

std::string strip_quotes(std::string v) {
  if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
    v = v.substr(1, v.size() - 2);
  return v;
}

// Temporaries of this file that a run killed mid-save left behind (and the one fixed name
// older versions used). Removing a name never follows a link.
void remove_leftover_temporaries(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path p(path);
  const std::string prefix = p.filename().string() + ".tmp";
  std::error_code ec;
  for (fs::directory_iterator it(p.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    if (n == prefix ||
        (n.size() == prefix.size() + 13 && n.compare(0, prefix.size() + 1, prefix + "-") == 0)) {
      std::error_code rm;
      if (!it->is_directory(rm)) fs::remove(it->path(), rm);
    }
  }
}

// Before the first save of a file in this run, its leftovers go.
void tidy_once(const std::string& path) {
  static std::mutex mutex;
  static std::set<std::string> tidied;
  std::lock_guard<std::mutex> lock(mutex);
  if (tidied.insert(path).second) remove_leftover_temporaries(path);
}

}  // namespace

bool parse_number(const std::string& text, long long& out) {
  std::string t = strip_quotes(text);
  size_t a = t.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return false;
  size_t b = t.find_last_not_of(" \t\r\n");
  t = t.substr(a, b - a + 1);
  const char* begin = t.c_str();
  char* end = nullptr;
  errno = 0;
  double d = std::strtod(begin, &end);
  if (end == begin || *end != '\0') return false;
  // Hex floats and "inf"/"nan" are not how the game writes numbers.
  if (t.find_first_of("xXnN") != std::string::npos) return false;
  if (errno == ERANGE && std::fabs(d) < 1) return false;  // too small to tell from nothing
  // A number too large for any field is the largest: each field then holds it at its top.
  constexpr double kLargest = 9e15;
  if (errno == ERANGE || !std::isfinite(d) || std::fabs(d) > kLargest)
    d = std::signbit(d) ? -kLargest : kLargest;
  out = std::llround(d);
  return true;
}

struct IniDocument::Doc {
  // Names compare exactly, so the case-sensitive flavour; one value a key.
  CSimpleIniCaseA ini{/*utf8*/ false, /*multikey*/ false, /*multiline*/ false};
  Doc() { ini.SetSpaces(false); }  // key=value, as the game has always written them
};

IniDocument::IniDocument() : doc_(std::make_unique<Doc>()) {}
IniDocument::~IniDocument() = default;
IniDocument::IniDocument(IniDocument&&) noexcept = default;
IniDocument& IniDocument::operator=(IniDocument&&) noexcept = default;

bool IniDocument::parse(const std::string& text) {
  doc_ = std::make_unique<Doc>();
  // Every leading byte-order mark goes: an editor that adds one to a file that has one
  // leaves two, and the second would hide the first section header.
  static constexpr char kBom[] = "\xEF\xBB\xBF";
  size_t skip = 0;
  while (text.compare(skip, 3, kBom) == 0) skip += 3;
  // SimpleIni does the line work (CRLF, comments, blanks around "="); it keeps bytes as
  // they are, so text that is not UTF-8 cannot make it fail. A stray NUL byte would end the
  // text for the parser and hide every line after it. A control byte in a value ends the
  // value there ("lvl3=1", a NUL, junk: the 1 still reads); anywhere else it reads as a blank.
  std::string bytes = text.substr(skip);
  auto bad = [](char c) { return (unsigned char)c < 0x20 && c != '\t' && c != '\r' && c != '\n'; };
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    size_t eq = bytes.find('=', start);
    for (size_t i = start; i < end; ++i) {
      if (!bad(bytes[i])) continue;
      if (eq < i) {
        std::fill(bytes.begin() + std::ptrdiff_t(i), bytes.begin() + std::ptrdiff_t(end), ' ');
        break;
      }
      bytes[i] = ' ';
    }
    start = end + 1;
  }
  // Comments are not kept (the game writes none), and a section header left open ("[GLO"
  // with no "]") would run on into the lines after it and come back from every save one
  // line longer: both read as blank lines, so that what the game writes settles. A mark at
  // the start of a line (files run together) is a blank too, never part of a name.
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    size_t first = bytes.find_first_not_of(" \t", start);
    while (first < end && bytes.compare(first, 3, kBom) == 0) {
      std::fill(bytes.begin() + std::ptrdiff_t(first), bytes.begin() + std::ptrdiff_t(first + 3), ' ');
      first = bytes.find_first_not_of(" \t", first);
    }
    bool comment = first < end && (bytes[first] == ';' || bytes[first] == '#');
    bool open_header = first < end && bytes[first] == '[' && bytes.find(']', first) >= end;
    if (comment || open_header)
      std::fill(bytes.begin() + std::ptrdiff_t(first), bytes.begin() + std::ptrdiff_t(end), ' ');
    start = end + 1;
  }
  if (doc_->ini.LoadData(bytes.data(), bytes.size()) < 0) {
    doc_ = std::make_unique<Doc>();
    return false;
  }
  // Keys before any section header belong nowhere: the file is damaged.
  return doc_->ini.GetSectionSize("") <= 0;
}

std::string IniDocument::serialize() const {
  std::string out;
  doc_->ini.Save(out, /*add signature*/ false);
  // SimpleIni writes CRLF only on Windows and starts sections after the first with a blank
  // line; a document of nothing but an empty unnamed section is empty.
  return out;
}

std::optional<std::string> IniDocument::value(const std::string& section, const std::string& key) const {
  const char* v = doc_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
  if (!v) return std::nullopt;
  return strip_quotes(v);
}

void IniDocument::set(const std::string& section, const std::string& key, const std::string& value) {
  doc_->ini.SetValue(section.c_str(), key.c_str(), value.c_str());
}

long long IniDocument::number(const std::string& section, const std::string& key, long long fallback) const {
  auto v = value(section, key);
  long long n = 0;
  if (!v || !parse_number(*v, n)) return fallback;
  return n;
}

#ifndef _WIN32
namespace {

// A write past the file-size limit fails with EFBIG instead of ending the game.
void ignore_file_size_signal() {
  struct sigaction now {};
  if (::sigaction(SIGXFSZ, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
}

// A name no other file has yet: "global.ini.tmp-" and twelve random hexadecimal digits.
std::string fresh_temporary_name(const std::string& path) {
  static std::atomic<uint64_t> counter{0};
  static const uint64_t base = [] {
    std::random_device rd;
    return (uint64_t(rd()) << 32) ^ rd() ^ uint64_t(::getpid());
  }();
  uint64_t x = base + 0x9E3779B97F4A7C15ULL * ++counter;
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 29;
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "%012llx", static_cast<unsigned long long>(x & 0xFFFFFFFFFFFFULL));
  return path + ".tmp-" + suffix;
}

bool write_all(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

}  // namespace
#endif

bool write_file_atomically(const std::string& path, const std::string& text) {
  return write_file_atomically(path, {FilePiece{text.data(), text.size()}}, true);
}

bool write_file_atomically(const std::string& path, std::initializer_list<FilePiece> pieces, bool durable) {
#ifndef _WIN32
  ignore_file_size_signal();
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    tmp = fresh_temporary_name(path);
    // Created new, never through a link: nothing planted at the name is written through.
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return false;
#ifdef __EMSCRIPTEN__
  // In a page the files are memory, and the page stores the folder in the browser after
  // every rename: there is no disk to flush (a flush there would wait for the browser).
  durable = false;
#endif
  bool good = true;
  for (const FilePiece& p : pieces) good = good && write_all(fd, p.data, p.size);
  good = good && (!durable || ::fsync(fd) == 0);
  int saved = errno;
  if (::close(fd) != 0 && good) {
    good = false;
    saved = errno;
  }
  if (good && std::rename(tmp.c_str(), path.c_str()) != 0) {
    good = false;
    saved = errno;
  }
  if (!good) {
    ::unlink(tmp.c_str());
    errno = saved == EFBIG ? ENOSPC : saved;  // a size limit is a disk that is full for us
    return false;
  }
  if (!durable) return true;
  // The rename lives in the folder: flushed too, so that it survives a power cut.
  std::string dir = std::filesystem::path(path).parent_path().string();
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    (void)::fsync(dfd);
    ::close(dfd);
  }
  return true;
#else
  (void)durable;
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    for (const FilePiece& p : pieces) out.write(static_cast<const char*>(p.data), std::streamsize(p.size));
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
#endif
}

ReadOutcome read_file_capped(const std::string& path, std::string& out, std::size_t cap) {
  out.clear();
#ifndef _WIN32
  // Not blocking: a pipe planted at the name must not hang the start.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno == ENOENT ? ReadOutcome::Absent : ReadOutcome::Unreadable;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return ReadOutcome::Unreadable;
  }
  if (st.st_size < 0 || uint64_t(st.st_size) > cap) {
    ::close(fd);
    return ReadOutcome::TooBig;
  }
  // One byte more than the cap, so that a file that grew since the size was taken shows.
  out.resize(size_t(st.st_size) + 1 > cap + 1 ? cap + 1 : size_t(st.st_size) + 1);
  size_t got = 0;
  while (true) {
    if (got == out.size()) {
      if (out.size() > cap) break;
      out.resize(std::min(cap + 1, out.size() * 2));
    }
    ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      out.clear();
      return ReadOutcome::Unreadable;
    }
    if (n == 0) break;
    got += size_t(n);
  }
  ::close(fd);
  if (got > cap) {
    out.clear();
    return ReadOutcome::TooBig;
  }
  out.resize(got);
  return ReadOutcome::Read;
#else
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return ReadOutcome::Absent;
  if (!std::filesystem::is_regular_file(path, ec)) return ReadOutcome::Unreadable;
  if (std::filesystem::file_size(path, ec) > cap) return ReadOutcome::TooBig;
  std::ifstream in(path, std::ios::binary);
  if (!in) return ReadOutcome::Unreadable;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return out.size() > cap ? ReadOutcome::TooBig : ReadOutcome::Read;
#endif
}

std::string IniStorage::path_of(const std::string& name) const {
  // Only bare names: nothing may reach outside the data folder. No folder, no path.
  if (dir_.empty() || name.empty() || name == "." || name == ".." ||
      name.find_first_of("/\\") != std::string::npos || name.find('\0') != std::string::npos)
    return {};
  return (std::filesystem::path(dir_) / name).string();
}

class FileSaver {
 public:
  explicit FileSaver(std::shared_ptr<WriteFailures> failures) : failures_(std::move(failures)) {}
  ~FileSaver() {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }
  // What this run last read from or wrote to `path`.
  void known(const std::string& path, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    on_disk_[path] = text;
  }
  bool replace(const std::string& path, const std::string& text) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = on_disk_.find(path);
    if (it != on_disk_.end() && it->second == text && !pending_.count(path)) return true;
    if (auto p = pending_.find(path); p != pending_.end() && p->second == text) return true;
    if (background_) {
      pending_[path] = text;
      wake_.notify_all();
      return true;
    }
    lock.unlock();
    return write(path, text);
  }
  void background() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (background_) return;
    background_ = true;
    thread_ = std::thread([this] { run(); });
  }
  void flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return pending_.empty() && !writing_; });
  }

 private:
  bool write(const std::string& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    tidy_once(path);
    errno = 0;
    if (!write_file_atomically(path, text)) {
      // A full disk or a read-only folder: the game plays on with its state in memory and
      // tries again at the next save. The player hears of it once a run.
      std::lock_guard<std::mutex> lock(mutex_);
      on_disk_.erase(path);
      if (!failures_->reported) {
        failures_->reported = true;
        std::fprintf(stderr,
                     "litquiz: cannot save %s (%s); progress is kept and saved again when the disk allows\n",
                     path.c_str(), errno ? std::strerror(errno) : "write failed");
      }
      return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    on_disk_[path] = text;
    return true;
  }
  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stop_ || !pending_.empty(); });
      if (pending_.empty()) return;  // stopping, with everything written
      auto it = pending_.begin();
      std::string path = it->first, text = std::move(it->second);
      pending_.erase(it);
      writing_ = true;
      lock.unlock();
      write(path, text);
      lock.lock();
      writing_ = false;
      done_.notify_all();
    }
  }

  std::shared_ptr<WriteFailures> failures_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::map<std::string, std::string> on_disk_, pending_;
  bool background_ = false, writing_ = false, stop_ = false;
  std::thread thread_;
};

IniStorage::IniStorage(std::string data_dir)
    : dir_(std::move(data_dir)),
      unreadable_(std::make_shared<std::set<std::string>>()),
      failures_(std::make_shared<WriteFailures>()) {
  saver_ = std::make_shared<FileSaver>(failures_);
}

bool IniStorage::replace(const std::string& name, const std::string& text) const {
  const std::string path = path_of(name);
  if (path.empty() || unreadable_->count(name)) return false;
  return saver_->replace(path, text);
}

void IniStorage::write_in_background() const { saver_->background(); }
void IniStorage::flush() const { saver_->flush(); }

IniStorage::File IniStorage::open(const std::string& name) const {
  saver_->flush();  // what is being written is what is read
  File f;
  f.saver_ = saver_;
  f.path_ = path_of(name);
  if (f.path_.empty()) return f;
  f.name_ = name;
  f.failures_ = failures_;
  if (unreadable_->count(name)) {
    f.read_only_ = true;
    return f;
  }
  // There but not usable (permissions, an I/O error, not a file, far too big, damaged): the
  // game plays on from the defaults and never writes over what may be the player's whole
  // progress. Said once a run.
  auto keep_aside = [&](const char* why) {
    unreadable_->insert(name);
    std::fprintf(stderr, "litquiz: %s: %s; it is left untouched and this run starts from the defaults\n",
                 f.path_.c_str(), why);
    f.read_only_ = true;
  };
  std::string text;
  switch (read_file_capped(f.path_, text)) {
    case ReadOutcome::Absent:
      return f;  // a first start: the defaults, and the file written at the next save
    case ReadOutcome::Unreadable:
      keep_aside("cannot read it");
      return f;
    case ReadOutcome::TooBig:
      keep_aside("over 1 MiB, far more than the game ever writes");
      return f;
    case ReadOutcome::Read:
      break;
  }
  if (!f.doc_.parse(text)) {
    keep_aside("damaged (values outside any section)");
    f.doc_ = IniDocument();
    return f;
  }
  f.on_disk_ = std::move(text);
  f.existed_ = true;
  saver_->known(f.path_, f.on_disk_);
  return f;
}

bool IniStorage::File::close() {
  if (read_only_) return false;
  if (!dirty_ || path_.empty()) return true;
  dirty_ = false;
  // Most closes change nothing on disk.
  std::string text = out_.serialize();
  if (existed_ && text == on_disk_) return true;
  // Written as replace() writes: in the background once the storage is told so, a failure
  // said once a run and tried again at the next save.
  if (!saver_ || !saver_->replace(path_, text)) {
    dirty_ = true;
    return false;
  }
  on_disk_ = std::move(text);
  existed_ = true;
  return true;
}

}  // namespace lq
