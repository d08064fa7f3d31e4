#include "save/profile.h"

#include <span>
#include <string>
#include <string_view>

#include "common/global_state.h"
#include "runtime/world.h"

namespace lq {

namespace {

// Runs `each` on every stored field with its file open, one opening a file, in the table's
// order; true when every file closed well.
template <class Each>
bool for_each_file(World& world, Each each) {
  std::span<const StoredField> fields = stored_fields();
  bool ok = true;
  for (size_t i = 0; i < fields.size();) {
    const std::string name = fields[i].file;
    auto file = world.storage().open(name);
    for (; i < fields.size() && name == fields[i].file; ++i) each(file, fields[i]);
    ok = file.close() && ok;
  }
  return ok;
}

}  // namespace

// A missing key, or a value out of the field's range, reads as the field's `absent` value;
// but a count too large for its field reads as the most it may hold.
void load_profile(World& world) {
  GlobalState& g = global(world);
  for_each_file(world, [&](IniStorage::File& file, const StoredField& f) {
    long long v = file.read_number(f.section, f.key, f.absent);
    const bool is_count = f.max > 1;
    g.*f.member = v >= f.min && v <= f.max ? int(v) : is_count && v > f.max ? int(f.max) : f.absent;
  });
  credit_pending_coins(world);
}

void credit_pending_coins(World& world) {
  GlobalState& g = global(world);
  if (g.money_pending <= 0) return;
  g.add(&GlobalState::money, g.money_pending);
  g.money_pending = 0;
  save_profile(world);
}

// Everything the files keep back to what a first start finds, but the sound switch and the
// rating question still owed to the store: they are no progress.
void reset_profile(World& world) {
  GlobalState& g = global(world);
  for (const StoredField& f : stored_fields()) {
    const std::string_view key = f.key;
    if (key == "sound" || key == "google_play") continue;
    g.*f.member = f.absent;
  }
}

// The profile is made afresh from the game's own keys: whatever else a file held (a hand
// edit, another program's keys) is not carried from save to save. Saved at every screen end,
// it is written only when it changed.
bool save_profile(World& world) {
  const GlobalState& g = global(world);
  std::span<const StoredField> fields = stored_fields();
  bool ok = true;
  for (size_t i = 0; i < fields.size();) {
    const std::string name = fields[i].file;
    IniDocument doc;
    for (; i < fields.size() && name == fields[i].file; ++i)
      doc.set(fields[i].section, fields[i].key, std::to_string(g.*fields[i].member));
    ok = world.storage().replace(name, doc.serialize()) && ok;
  }
  return ok;
}

}  // namespace lq
