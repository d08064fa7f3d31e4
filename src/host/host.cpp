#include "host/host.h"

#include <filesystem>
#include <fstream>

#include "achievements/awards.h"
#include "build_config.h"
#include "common/style.h"
#include "game/system.h"

namespace lq {

namespace fs = std::filesystem;

std::vector<std::string> asset_dir_candidates(const std::string& base_path) {
  std::vector<std::string> out;
  if (!base_path.empty()) {
    fs::path base(base_path);
    out.push_back((base / "assets").string());
    out.push_back((base / ".." / build_config::kDataSubdir).lexically_normal().string());
  }
  out.push_back((fs::path(build_config::kInstallPrefix) / build_config::kDataSubdir).string());
  return out;
}

namespace {
const char* const kManifest = "manifest.txt";
}

std::string find_asset_dir(const std::string& base_path) {
  for (const auto& dir : asset_dir_candidates(base_path)) {
    std::error_code ec;
    if (fs::is_regular_file(fs::path(dir) / kManifest, ec)) return dir;
  }
  return {};
}

bool check_asset_dir(const std::string& dir, std::string& error) {
  std::ifstream list(fs::path(dir) / kManifest);
  if (!list) {
    error = "no game assets in " + dir + " (" + kManifest + " is missing)";
    return false;
  }
  std::string name;
  int count = 0;
  while (std::getline(list, name)) {
    if (name.empty()) continue;
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(dir) / name, ec)) {
      error = "the game's assets in " + dir + " are incomplete: " + name + " is missing";
      return false;
    }
    ++count;
  }
  if (count == 0) {
    error = "the asset list in " + dir + " is empty";
    return false;
  }
  return true;
}

GameAssets::GameAssets(std::string dir) : dir_(std::move(dir)) {
  register_game(registry_);
  set_picture_origins(pictures_);
  pictures_.load_dir(dir_);
}

const FontTable& GameAssets::fonts() const { return game_fonts(); }

Color GameAssets::bars_color() const { return colors::kBars; }

std::vector<std::pair<std::string, double>> GameAssets::scaled_pictures() const {
  std::vector<std::pair<std::string, double>> out;
  for (int t = 120; t <= 131; ++t) out.emplace_back("s_toast" + std::to_string(t), kToastScale);
  return out;
}

std::string GameAssets::font_dir() const { return (fs::path(dir_) / "fonts").string(); }

Session::Session(const GameAssets& assets, const std::string& data_dir, const SessionPlatform& platform,
                 Settings settings, unsigned seed)
    : audio_(platform.audio, game_.global, game_.player),
      world_(assets.registry(), assets.pictures(), IniStorage(data_dir),
             Platform{platform.dialogs, platform.display, platform.metrics, &audio_}, seed) {
  game_.settings = std::move(settings);
  game_.services = platform.services;
  game_.install(world_);
}

void Session::start() { start_game(world_); }

}  // namespace lq
