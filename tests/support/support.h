// What the tests share: a temporary data folder, dialogs that answer as told, and a game
// session on the source tree's pictures with rough text metrics.
#pragma once
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "host/host.h"
#include "runtime/draw_list.h"
#include "services/services.h"

namespace lq::test {

// A fresh empty folder, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }
  void write(const std::string& name, const std::string& text) const;
  std::string read(const std::string& name) const;        // empty when absent
  static std::string read_file(const std::string& path);  // empty when absent

 private:
  std::string path_;
};

// Answers questions from a queue (no when it is empty) and keeps every text shown.
class StubDialogs : public Dialogs {
 public:
  std::deque<bool> answers;
  std::vector<std::string> shown;
  bool ask(World&, const std::string& question) override;
  void message(World&, const std::string& text) override { shown.push_back(text); }
};

// A display that remembers what the game asked of it.
class StubDisplay : public Display {
 public:
  int text_input_changes = 0;
  bool text_input = false;
  void set_text_input(bool on) override {
    text_input = on;
    ++text_input_changes;
  }
};

// The game's names and the source tree's pictures, loaded once for the whole test binary.
const GameAssets& source_assets();

// One game on a data folder of its own (or a given one), recording its service calls.
class GameFixture {
 public:
  explicit GameFixture(const std::string& data_dir = "");
  ~GameFixture();
  // Starts the game and runs frames until the menu shows.
  void start();
  void frame(const FrameInput& input = {});
  void frames(int n);
  void show(const std::string& screen);  // goes there between frames
  World& world() { return session_->world(); }
  Game& game() { return session_->game(); }
  const std::string& data_dir() const { return data_dir_; }

  StubDialogs dialogs;
  StubDisplay display;
  RecordingServices services;
  ApproxMetrics metrics;

 private:
  std::unique_ptr<TempDir> own_dir_;
  std::string data_dir_;
  std::unique_ptr<Session> session_;
};

}  // namespace lq::test
