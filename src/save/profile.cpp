#include "save/profile.h"

#include <string>

#include "runtime/world.h"
#include "shell/system.h"

namespace lq {

namespace {

constexpr const char* kFile = "global.ini";
constexpr const char* kSection = "GLOBAL";

struct Key {
  const char* name;
  int default_value;
};

// Reading order. "book4" is kept too, so an earned badge survives a restart.
constexpr Key kReadOrder[] = {
    {"money", 0},        {"money_curr", 10}, {"time_curr", 20}, {"pero", 0},     {"next", 1},
    {"otvet_all", 0},    {"otvet_pod", 5},   {"time_del", 0},   {"shop", 0},     {"steam", 1},
    {"dost_true", 1},    {"podsk", 0},       {"book", 0},       {"book2", 0},    {"book3", 0},
    {"book4", 0},        {"lamp", 0},        {"talmin", 0},     {"goransky", 0}, {"liventsov", 0},
    {"brimzov", 0},      {"dt", 0},          {"dt2", 0},        {"mon", 0},      {"google_play", 1},
    {"steam_talmin", 0}, {"steam_brimzov", 0}, {"steam_liventsov", 0}, {"steam_goransky", 0},
};

// Writing order: as read, but "google_play" comes right after "podsk".
constexpr const char* kWriteOrder[] = {
    "money",    "money_curr", "time_curr", "pero",      "next",        "otvet_all",
    "otvet_pod", "time_del",  "shop",      "steam",     "dost_true",   "podsk",
    "google_play", "book",    "book2",     "book3",     "book4",       "lamp",
    "talmin",   "goransky",   "liventsov", "brimzov",   "dt",          "dt2",
    "mon",      "steam_talmin", "steam_brimzov", "steam_liventsov", "steam_goransky",
};

// The field a key fills: two live on the system element, the rest in the game-wide state.
int* field_of(World& world, const std::string& key) {
  if (auto* sys = world.find<o_system>("o_system")) {
    if (key == "dost_true") return &sys->dost_true;
    if (key == "google_play") return &sys->google_play;
  }
  struct Map {
    const char* name;
    int GlobalState::*member;
  };
  using G = GlobalState;
  static const Map map[] = {
      {"money", &G::money},         {"money_curr", &G::money_curr}, {"time_curr", &G::time_curr},
      {"pero", &G::pero},           {"next", &G::next},             {"otvet_all", &G::otvet_all},
      {"otvet_pod", &G::otvet_pod}, {"time_del", &G::time_del},     {"shop", &G::shop},
      {"steam", &G::steam},         {"podsk", &G::podsk},           {"book", &G::book},
      {"book2", &G::book2},         {"book3", &G::book3},           {"book4", &G::book4},
      {"lamp", &G::lamp},           {"talmin", &G::talmin},         {"goransky", &G::goransky},
      {"liventsov", &G::liventsov}, {"brimzov", &G::brimzov},       {"dt", &G::dt},
      {"dt2", &G::dt2},             {"mon", &G::mon},               {"steam_talmin", &G::steam_talmin},
      {"steam_brimzov", &G::steam_brimzov}, {"steam_liventsov", &G::steam_liventsov},
      {"steam_goransky", &G::steam_goransky},
  };
  for (const auto& m : map)
    if (key == m.name) return &(world.global.*m.member);
  return nullptr;
}

}  // namespace

void load_profile(World& world) {
  auto file = world.storage().open(kFile);
  for (const auto& k : kReadOrder)
    if (int* target = field_of(world, k.name)) {
      long long v = file.read_number(kSection, k.name, k.default_value);
      // A hand-edited number too large for the game reads as the default.
      *target = (v > 2000000000LL || v < -2000000000LL) ? k.default_value : int(v);
    }
  file.close();
}

bool save_profile(World& world) {
  auto file = world.storage().open(kFile);
  for (const char* key : kWriteOrder)
    if (int* source = field_of(world, key)) file.write_text(kSection, key, std::to_string(*source));
  return file.close();
}

}  // namespace lq
