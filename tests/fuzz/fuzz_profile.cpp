// Any bytes as the profile and the other data files: the game starts, every stored number is
// in its range, what it saves reads back the same, and it plays a few frames.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "save/profile.h"
#include "shop/shop.h"
#include "support.h"

namespace {

std::vector<int> stored_values(const lq::GlobalState& s) {
  std::vector<int> values;
  for (const lq::StoredField& f : lq::stored_fields()) {
    int v = s.*f.member;
    if (v < f.min || v > f.max) std::abort();
    values.push_back(v);
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static lq::test::TempDir dir;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"global.ini", "shop.ini", "level1.ini", "level2.ini", "level3.ini"})
    dir.write(name, bytes);
  lq::test::GameFixture g(dir.path());
  g.start();
  lq::GlobalState& s = lq::global(g.world());
  std::vector<int> read = stored_values(s);
  // Saved and read again, the profile holds the same numbers (a damaged file is kept aside,
  // never written over, so its save is refused).
  if (lq::save_profile(g.world())) {
    s.reset();
    lq::load_profile(g.world());
    if (stored_values(s) != read) std::abort();
  }
  // The shop reads its own file on entry; a frame there and on a level plays on it.
  g.show("r_shop");
  g.frame();
  for (const char* card : {"o_live", "o_snext", "o_timedel", "o_stime", "o_smoney2", "o_podsk"}) {
    const auto* item = g.world().find<lq::ShopItem>(card);
    if (!item || (item->clos != 0 && item->clos != 1)) std::abort();
  }
  g.show("r_vopros");
  g.frame();
  stored_values(s);
  return 0;
}
