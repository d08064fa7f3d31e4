// Any bytes as the profile and the other data files: the game starts, every value is in its
// range, and it plays a few frames.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/global_state.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static lq::test::TempDir dir;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"global.ini", "shop.ini", "level1.ini", "level2.ini", "level3.ini"})
    dir.write(name, bytes);
  lq::test::GameFixture g(dir.path());
  g.start();
  const lq::GlobalState& s = lq::global(g.world());
  for (int flag : {s.pero, s.time_del, s.steam, s.book, s.lamp, s.dt, s.mon})
    if (flag != 0 && flag != 1) std::abort();
  if (s.money < 0 || s.next < 0 || s.otvet_pod < 0 || s.time_curr < 1) std::abort();
  // The shop reads its own file on entry; a frame there and on a level plays on it.
  for (const char* screen : {"r_shop", "r_vopros"}) {
    g.show(screen);
    g.frame();
  }
  return 0;
}
