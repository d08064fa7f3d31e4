// INI storage by bare file name inside the game's data folder: open, read a number with a
// default, write a text value, close. Every close that changed something replaces the file
// atomically, so a crash mid-write leaves the old file whole.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lq {

// The most the game reads of one of its files. A profile is a few hundred bytes; anything
// past this is not the game's own writing, and reading it whole would cost seconds.
inline constexpr std::size_t kMaxGameFileBytes = std::size_t(1) << 20;

// The parsed text of one INI file, held in SimpleIni's own document. Tolerant: UTF-8
// byte-order marks (any number of them), CRLF, blanks around "=", comment lines (";" or "#"), quoted or bare
// values, lines without "=" (ignored) and bytes that are not UTF-8 are all accepted. Keys
// and sections compare exactly.
class IniDocument {
 public:
  IniDocument();
  ~IniDocument();
  IniDocument(IniDocument&&) noexcept;
  IniDocument& operator=(IniDocument&&) noexcept;

  // False when the text holds keys that belong to no section: a damaged file whose values
  // cannot be placed (the document still holds what could be read).
  bool parse(const std::string& text);
  std::string serialize() const;  // "[SECTION]" lines and "key=value" lines, in load order

  // The value without its quotes, or nothing when the key is absent.
  std::optional<std::string> value(const std::string& section, const std::string& key) const;
  void set(const std::string& section, const std::string& key, const std::string& value);
  // The value as a whole number, or the default when absent or not a number.
  long long number(const std::string& section, const std::string& key, long long fallback) const;

 private:
  struct Doc;
  std::unique_ptr<Doc> doc_;
};

// Parses a whole number as the game stores it ("12", " -3 ", "7.0"); false for anything else.
bool parse_number(const std::string& text, long long& out);

// Writes text to path through a temporary file that is flushed and renamed over the old one.
// The temporary gets a fresh name and is created new (never an existing file, never through a
// link); the folder is flushed after the rename. A file-size limit reads as a full disk
// (errno ENOSPC), never as the end of the game.
bool write_file_atomically(const std::string& path, const std::string& text);
// The same for a file of several pieces (a header and its data). Not `durable`: no flush to
// the disk, for files that can be made again (a crash leaves the old file, or one that its
// reader refuses).
struct FilePiece {
  const void* data;
  std::size_t size;
};
bool write_file_atomically(const std::string& path, std::initializer_list<FilePiece> pieces,
                           bool durable = true);

// How a read of one of the game's files went.
enum class ReadOutcome { Absent, Read, Unreadable, TooBig };
// Reads at most `cap` bytes of a regular file; anything larger is TooBig and is not read.
ReadOutcome read_file_capped(const std::string& path, std::string& out, std::size_t cap = kMaxGameFileBytes);

// Whether a failed save has been reported in this run (once is enough).
struct WriteFailures {
  bool reported = false;
};

// The whole files written through replace(): what each holds on disk as far as this run
// knows, and, once writing in the background, the thread that writes them.
class FileSaver;

// An empty data folder is no folder at all: every file reads as absent and nothing is
// written (the game plays without saving rather than write where it was started).
class IniStorage {
 public:
  explicit IniStorage(std::string data_dir);
  const std::string& dir() const { return dir_; }
  bool saving() const { return !dir_.empty(); }
  // The path of a bare file name inside the data folder; empty for a name that is not bare,
  // and for every name when there is no data folder.
  std::string path_of(const std::string& name) const;
  // Whether the file was found there but left alone in this run (unreadable, too big or
  // damaged): it is never written over.
  bool kept_aside(const std::string& name) const { return unreadable_->count(name) > 0; }

  class File {
   public:
    long long read_number(const std::string& section, const std::string& key, long long fallback) const {
      return doc_.number(section, key, fallback);
    }
    // What a save writes is only what it wrote: keys of the file that nothing writes (junk
    // typed into it, keys no longer used) are not carried from one save to the next.
    void write_text(const std::string& section, const std::string& key, const std::string& value) {
      out_.set(section, key, value);
      dirty_ = true;
    }
    bool close();  // writes the file if what was written changes it; false when it cannot
    bool read_only() const { return read_only_; }

   private:
    friend class IniStorage;
    std::string path_, name_;
    IniDocument doc_;      // as read
    IniDocument out_;      // as written
    std::string on_disk_;  // the file as it was read; empty when there was none
    bool existed_ = false;
    bool dirty_ = false;
    bool read_only_ = false;  // the file is there but could not be read: never written
    std::shared_ptr<struct WriteFailures> failures_;
    std::shared_ptr<FileSaver> saver_;
  };

  File open(const std::string& name) const;

  // Makes file `name` hold exactly `text` (nothing else it held before is kept). Nothing is
  // written when that is what it already holds, as far as this run has read or written it;
  // false when it cannot be written (said once a run, as for File::close()).
  bool replace(const std::string& name, const std::string& text) const;
  // From now on replace() hands the write to a thread of its own (the newest text of a file
  // wins), so that the frame that saves never waits for the disk; open() and flush() wait
  // for what is under way.
  void write_in_background() const;
  void flush() const;

 private:
  std::shared_ptr<FileSaver> saver_;
  std::string dir_;
  // Files found there but unreadable in this run; shared by the copies of the storage.
  std::shared_ptr<std::set<std::string>> unreadable_;
  std::shared_ptr<WriteFailures> failures_;
};

}  // namespace lq
