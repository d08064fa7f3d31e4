#include "levels/unlock_files.h"

#include <string>

#include "runtime/registry.h"
#include "runtime/world.h"

namespace lq {

namespace {

constexpr const char* kSection = "LVL";

struct UnlockFile {
  const char* keeper;
  const char* file;
  const char* prefix;  // the key of level N is the prefix followed by N
};
constexpr UnlockFile kFiles[] = {
    {"o_ini2", "level1.ini", "lvl"},
    {"o_ini3", "level2.ini", "llvl"},
    {"o_ini4", "level3.ini", "lllvl"},
};

const UnlockFile& file_of(Mode mode) { return kFiles[int(mode)]; }

std::string key_of(Mode mode, int level) { return file_of(mode).prefix + std::to_string(level); }

}  // namespace

// Every flag is overwritten: what the file does not say unlocked is locked. Only 0 and 1
// mean anything; any other value reads as locked.
void UnlockFileKeeper::on_create(World& world) {
  long_lived = true;
  auto file = world.storage().open(file_of(mode).file);
  for (int level = 2; level <= 18; ++level) {
    long long v = file.read_number(kSection, key_of(mode, level), 0);
    if (int* flag = unlock_flag(world, mode, level)) *flag = v == 1 ? 1 : 0;
  }
  file.close();
}

// All 17 keys every time; the storage leaves the file alone when nothing changed.
void UnlockFileKeeper::save(World& world) const {
  auto file = world.storage().open(file_of(mode).file);
  for (int level = 2; level <= 18; ++level)
    if (const int* flag = unlock_flag(world, mode, level))
      file.write_text(kSection, key_of(mode, level), std::to_string(*flag));
  file.close();
}

void create_unlock_keepers(World& world) {
  for (int m = 0; m < 3; ++m)
    if (!world.exists(kFiles[m].keeper)) world.create(kFiles[m].keeper);  // a second would undo unlocks
}

void register_unlock_file_kinds(Registry& registry) {
  for (int m = 0; m < 3; ++m)
    registry.add_kind(kFiles[m].keeper, [m] {
      auto k = std::make_unique<UnlockFileKeeper>();
      k->mode = Mode(m);
      return k;
    });
}

}  // namespace lq
