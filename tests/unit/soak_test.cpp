// The soak's short form: a few seeds of a random player, every invariant checked every
// frame. The long form is scripts/soak.sh.
#include "soak.h"

#include <gtest/gtest.h>

namespace {

TEST(Soak, RandomPlayerBreaksNoInvariant) {
  for (unsigned seed : {1u, 2u, 3u}) {
    auto r = lq::test::soak({seed, 10000});
    EXPECT_EQ(r.frames, 10000);
    EXPECT_EQ(r.violations, std::vector<std::string>{}) << "seed " << seed;
    EXPECT_GT(r.screens_seen, 10) << "the player got around";
    EXPECT_GT(r.levels_completed, 0) << "the player finished levels";
  }
}

}  // namespace
