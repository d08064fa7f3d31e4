#include "levels/unlock_files.h"

#include <string>

#include "runtime/registry.h"
#include "runtime/world.h"

namespace lq {

namespace {

constexpr const char* kSection = "LVL";

std::string key_of(Mode mode, int level) { return mode_info(mode).level_key_prefix + std::to_string(level); }

}  // namespace

// Every flag is overwritten: what the file does not say unlocked is locked. Only 0 and 1
// mean anything; any other value reads as locked.
void UnlockFileKeeper::on_create(World& world) {
  long_lived = true;
  auto file = world.storage().open(mode_info(mode).level_file);
  for (int level = 2; level <= kLevels; ++level) {
    long long v = file.read_number(kSection, key_of(mode, level), 0);
    if (int* flag = unlock_flag(world, mode, level)) *flag = v == 1 ? 1 : 0;
  }
  file.close();
}

// All 17 keys every time; the storage leaves the file alone when nothing changed.
void UnlockFileKeeper::save(World& world) const {
  auto file = world.storage().open(mode_info(mode).level_file);
  for (int level = 2; level <= kLevels; ++level)
    if (const int* flag = unlock_flag(world, mode, level))
      file.write_text(kSection, key_of(mode, level), std::to_string(*flag));
  file.close();
}

void create_unlock_keepers(World& world) {
  for (const ModeInfo& m : modes())
    if (!world.exists(m.keeper)) world.create(m.keeper);  // a second would undo unlocks
}

void register_unlock_file_kinds(Registry& registry) {
  for (const ModeInfo& m : modes())
    registry.define_kind(m.keeper, std::string("reads and writes ") + m.level_file, [mode = m.mode] {
      auto k = std::make_unique<UnlockFileKeeper>();
      k->mode = mode;
      return k;
    });
}

}  // namespace lq
