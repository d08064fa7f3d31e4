#include "save/settings_file.h"

#include <string>

#include "common/player_settings.h"
#include "runtime/world.h"

namespace lq {

namespace {

constexpr const char* kFile = "settings.ini";
constexpr const char* kSection = "SETTINGS";

struct Key {
  const char* name;
  int PlayerSettings::*field;
  int lowest, highest;
};
constexpr Key kKeys[] = {
    {"volume", &PlayerSettings::volume, 0, 100},
    {"fullscreen", &PlayerSettings::fullscreen, 0, 1},
    {"keys_shown", &PlayerSettings::keys_shown, 0, 1},
};

}  // namespace

void load_settings_file(World& world) {
  PlayerSettings& p = player_settings(world);
  const PlayerSettings defaults;
  auto file = world.storage().open(kFile);
  for (const auto& k : kKeys) {
    long long v = file.read_number(kSection, k.name, defaults.*k.field);
    p.*k.field = v >= k.lowest && v <= k.highest ? int(v) : defaults.*k.field;
  }
  file.close();
}

bool save_settings_file(World& world) {
  const PlayerSettings& p = player_settings(world);
  auto file = world.storage().open(kFile);
  for (const auto& k : kKeys) file.write_text(kSection, k.name, std::to_string(p.*k.field));
  return file.close();
}

}  // namespace lq
