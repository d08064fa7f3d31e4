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
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace lq {

namespace {

std::string strip_quotes(std::string v) {
  if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
    v = v.substr(1, v.size() - 2);
  return v;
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
  if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(d)) return false;
  // Hex floats and "inf"/"nan" are not how the game writes numbers.
  if (t.find_first_of("xXnN") != std::string::npos) return false;
  if (std::fabs(d) > 9e15) return false;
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

void IniDocument::parse(const std::string& text) {
  doc_ = std::make_unique<Doc>();
  // SimpleIni does the line work (BOM, CRLF, comments, blanks around "="); it keeps bytes as
  // they are, so text that is not UTF-8 cannot make it fail. A stray NUL byte would end the
  // text for the parser and hide every line after it: it reads as a blank instead.
  std::string bytes = text;
  std::replace(bytes.begin(), bytes.end(), '\0', ' ');
  // Comments are not kept (the game writes none), and a section header left open ("[GLO"
  // with no "]") would run on into the lines after it and come back from every save one
  // line longer: both read as blank lines, so that what the game writes settles.
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    size_t first = bytes.find_first_not_of(" \t", start);
    bool comment = first < end && (bytes[first] == ';' || bytes[first] == '#');
    bool open_header = first < end && bytes[first] == '[' && bytes.find(']', first) >= end;
    if (comment || open_header)
      std::fill(bytes.begin() + std::ptrdiff_t(first), bytes.begin() + std::ptrdiff_t(end), ' ');
    start = end + 1;
  }
  if (doc_->ini.LoadData(bytes.data(), bytes.size()) < 0) doc_ = std::make_unique<Doc>();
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

bool write_file_atomically(const std::string& path, const std::string& text) {
  std::string tmp = path + ".tmp";
#ifndef _WIN32
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += size_t(n);
  }
  bool synced = ::fsync(fd) == 0;
  if (::close(fd) != 0 || !synced) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
#else
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
#endif
}

std::string IniStorage::path_of(const std::string& name) const {
  // Only bare names: nothing may reach outside the data folder.
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
      name.find('\0') != std::string::npos)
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
  f.path_ = path_of(name);
  if (f.path_.empty()) return f;
  f.failures_ = failures_;
  if (unreadable_->count(name)) {
    f.read_only_ = true;
    return f;
  }
  std::error_code ec;
  // Absent: a first start, the defaults, and the file written at the next save.
  if (std::filesystem::symlink_status(f.path_, ec).type() == std::filesystem::file_type::not_found) return f;
  std::ifstream in(f.path_, std::ios::binary);
  std::stringstream ss;
  if (in) ss << in.rdbuf();
  if (!in || in.bad() || std::filesystem::is_directory(f.path_, ec)) {
    // There but not readable (permissions, an I/O error): the game plays on from the
    // defaults and never writes over what may be the player's whole progress.
    unreadable_->insert(name);
    std::fprintf(stderr,
                 "litquiz: cannot read %s; it is left untouched and this run starts from the defaults\n",
                 f.path_.c_str());
    f.read_only_ = true;
    return f;
  }
  f.on_disk_ = ss.str();
  f.existed_ = true;
  saver_->known(f.path_, f.on_disk_);
  f.doc_.parse(f.on_disk_);
  return f;
}

bool IniStorage::File::close() {
  if (read_only_) return false;
  if (!dirty_ || path_.empty()) return true;
  dirty_ = false;
  // The profile is saved at every screen end; most of those change nothing on disk.
  std::string text = doc_.serialize();
  if (existed_ && text == on_disk_) return true;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  errno = 0;
  if (!write_file_atomically(path_, text)) {
    // A full disk or a read-only folder: the game plays on with its state in memory and
    // tries again at the next save. The player hears of it once a run.
    if (!failures_->reported) {
      failures_->reported = true;
      std::fprintf(stderr,
                   "litquiz: cannot save %s (%s); progress is kept and saved again when the disk allows\n",
                   path_.c_str(), errno ? std::strerror(errno) : "write failed");
    }
    dirty_ = true;
    return false;
  }
  on_disk_ = std::move(text);
  existed_ = true;
  return true;
}

}  // namespace lq
