#include "save/profile.h"

#include <cmath>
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

// Two keys fill fields of the system element; the rest name fields of the game-wide state.
int* system_field(World& world, const std::string& key) {
  auto* sys = world.find<o_system>("o_system");
  if (!sys) return nullptr;
  if (key == "dost_true") return &sys->dost_true;
  if (key == "google_play") return &sys->google_play;
  return nullptr;
}

bool read_key(World& world, const std::string& key, long long& out) {
  if (int* f = system_field(world, key)) {
    out = *f;
    return true;
  }
  const auto* f = find_field(GlobalState::fields(), key);
  if (!f) return false;
  out = std::llround(as_number(f->get(world.global)));
  return true;
}

void write_key(World& world, const std::string& key, long long value) {
  if (int* f = system_field(world, key)) {
    *f = int(value);
  } else if (const auto* field = find_field(GlobalState::fields(), key)) {
    field->set(world.global, double(value));
  }
}

}  // namespace

void load_profile(World& world) {
  auto file = world.storage().open(kFile);
  for (const auto& k : kReadOrder) {
    long long v = file.read_number(kSection, k.name, k.default_value);
    // A hand-edited number too large for the game reads as the default.
    write_key(world, k.name, (v > 2000000000LL || v < -2000000000LL) ? k.default_value : v);
  }
  file.close();
}

bool save_profile(World& world) {
  auto file = world.storage().open(kFile);
  for (const char* key : kWriteOrder) {
    long long v = 0;
    if (read_key(world, key, v)) file.write_text(kSection, key, std::to_string(v));
  }
  return file.close();
}

}  // namespace lq
