#include "save/profile.h"

#include <cmath>
#include <string>

#include "common/global_state.h"
#include "runtime/world.h"

namespace lq {

namespace {

constexpr const char* kFile = "global.ini";
constexpr const char* kSection = "GLOBAL";

// What a key may hold. Anything outside its range reads as the key's default: a flag is 0
// or 1, a count is never negative, a question has at least one second.
enum class Range { Flag, Count, Seconds };

struct Key {
  const char* name;
  int default_value;
  Range range;
};

// Reading order. "book4" is kept too, so an earned badge survives a restart. "sound" came
// later: a file without it reads as on, and older readers pass over it.
constexpr Key kReadOrder[] = {
    {"money", 0, Range::Count},
    {"money_curr", 10, Range::Count},
    {"time_curr", 20, Range::Seconds},
    {"pero", 0, Range::Flag},
    {"next", 1, Range::Count},
    {"otvet_all", 0, Range::Count},
    {"otvet_pod", 5, Range::Count},
    {"time_del", 0, Range::Flag},
    {"shop", 0, Range::Count},
    {"steam", 1, Range::Flag},
    {"dost_true", 1, Range::Flag},
    {"podsk", 0, Range::Count},
    {"book", 0, Range::Flag},
    {"book2", 0, Range::Flag},
    {"book3", 0, Range::Flag},
    {"book4", 0, Range::Flag},
    {"lamp", 0, Range::Flag},
    {"talmin", 0, Range::Flag},
    {"goransky", 0, Range::Flag},
    {"liventsov", 0, Range::Flag},
    {"brimzov", 0, Range::Flag},
    {"dt", 0, Range::Flag},
    {"dt2", 0, Range::Flag},
    {"mon", 0, Range::Flag},
    {"google_play", 1, Range::Flag},
    {"steam_talmin", 0, Range::Flag},
    {"steam_brimzov", 0, Range::Flag},
    {"steam_liventsov", 0, Range::Flag},
    {"steam_goransky", 0, Range::Flag},
    {"sound", 1, Range::Flag},
};

// Writing order: as read, but "google_play" comes right after "podsk".
constexpr const char* kWriteOrder[] = {
    "money",
    "money_curr",
    "time_curr",
    "pero",
    "next",
    "otvet_all",
    "otvet_pod",
    "time_del",
    "shop",
    "steam",
    "dost_true",
    "podsk",
    "google_play",
    "book",
    "book2",
    "book3",
    "book4",
    "lamp",
    "talmin",
    "goransky",
    "liventsov",
    "brimzov",
    "dt",
    "dt2",
    "mon",
    "steam_talmin",
    "steam_brimzov",
    "steam_liventsov",
    "steam_goransky",
    "sound",
};

bool in_range(long long v, Range range) {
  switch (range) {
    case Range::Flag:
      return v == 0 || v == 1;
    case Range::Count:
      return v >= 0 && v <= 2000000000LL;
    case Range::Seconds:
      return v >= 1 && v <= 2000000000LL;
  }
  return false;
}

// Two keys are fields of the system element (its own field table reaches them); the rest
// are fields of the game-wide state.
bool is_system_key(const std::string& key) { return key == "dost_true" || key == "google_play"; }

bool read_key(World& world, const std::string& key, long long& out) {
  if (is_system_key(key)) {
    Element* sys = world.find("o_system");
    if (!sys) return false;
    ElementFields fields = sys->all_fields();
    const auto* f = find_field(fields, key);
    if (!f) return false;
    out = std::llround(as_number(f->get(*sys)));
    return true;
  }
  const auto* f = find_field(GlobalState::fields(), key);
  if (!f) return false;
  out = std::llround(as_number(f->get(global(world))));
  return true;
}

void write_key(World& world, const std::string& key, long long value) {
  if (is_system_key(key)) {
    if (Element* sys = world.find("o_system")) {
      ElementFields fields = sys->all_fields();
      if (const auto* f = find_field(fields, key)) f->set(*sys, double(value));
    }
  } else if (const auto* field = find_field(GlobalState::fields(), key)) {
    field->set(global(world), double(value));
  }
}

}  // namespace

void load_profile(World& world) {
  auto file = world.storage().open(kFile);
  for (const auto& k : kReadOrder) {
    long long v = file.read_number(kSection, k.name, k.default_value);
    write_key(world, k.name, in_range(v, k.range) ? v : k.default_value);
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
