#include "support.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "build_config.h"
#include "common/style.h"

namespace lq::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "litquiz-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  for (const auto& e : fs::directory_iterator(path_, ec))
    fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& text) const {
  std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
  out << text;
}

std::string TempDir::read(const std::string& name) const { return read_file(file(name)); }

std::string TempDir::read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool StubDialogs::ask(World&, const std::string& question) {
  shown.push_back(question);
  if (answers.empty()) return false;
  bool a = answers.front();
  answers.pop_front();
  return a;
}

const GameAssets& source_assets() {
  static const GameAssets assets(build_config::kSourceAssets);
  return assets;
}

GameFixture::GameFixture(const std::string& data_dir) : metrics(game_fonts()) {
  if (data_dir.empty()) {
    own_dir_ = std::make_unique<TempDir>();
    data_dir_ = own_dir_->path();
  } else {
    data_dir_ = data_dir;
  }
  Settings settings = build_settings();
  settings.debug_keys = 1;
  SessionPlatform platform{&dialogs, &display, &metrics, services.services()};
  session_ = std::make_unique<Session>(source_assets(), data_dir_, platform, settings, 1);
}

GameFixture::~GameFixture() { session_.reset(); }

void GameFixture::start() {
  session_->start();
  for (int i = 0; i < 600 && world().screen() != "r_menu"; ++i) frame();
}

void GameFixture::frame(const FrameInput& input) { world().run_frame(input); }

void GameFixture::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void GameFixture::show(const std::string& screen) {
  world().goto_screen(screen);
  world().apply_screen_change();
}

}  // namespace lq::test
