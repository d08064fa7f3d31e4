// The shop file is written only after the profile that holds the purchases' effects: a
// game stopped at any moment never shows a card bought whose effect and price were lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/global_state.h"
#include "runtime/world.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;

// Buys the extra life on a fresh visit to the shop.
void buy_extra_life_in_shop(lq::test::GameFixture& g) {
  lq::global(g.world()).money = 300;
  g.show("r_shop");
  lq::Element* card = g.world().find("o_live");
  ASSERT_NE(card, nullptr);
  lq::FrameInput in;
  in.presses.push_back({card->x, card->y});
  g.dialogs.answers.push_back(true);  // yes to "Купить «Лишнее перо» за 300 монет?"
  g.frame(in);
  ASSERT_EQ(lq::global(g.world()).pero, 1);
}

// ... and leaves it.
void buy_extra_life(lq::test::GameFixture& g) {
  buy_extra_life_in_shop(g);
  g.show("r_menu");
}

TEST(ShopFile, IsLeftAloneWhenTheProfileCannotBeWritten) {
  lq::test::TempDir dir;
  // A folder where the profile belongs: it can be neither read nor written.
  fs::create_directory(dir.file("global.ini"));
  {
    lq::test::GameFixture g(dir.path());
    g.start();
    buy_extra_life(g);
  }
  EXPECT_FALSE(fs::exists(dir.file("shop.ini")));

  // With the profile writable the same purchase reaches both files.
  fs::remove(dir.file("global.ini"));
  {
    lq::test::GameFixture g(dir.path());
    g.start();
    buy_extra_life(g);
  }
  EXPECT_NE(dir.read("shop.ini").find("live=1"), std::string::npos);
  EXPECT_NE(dir.read("global.ini").find("pero=1"), std::string::npos);
}

// Sent to the background in the shop (a phone may kill it there): both files, the card
// with its effect.
TEST(ShopFile, IsWrittenWithTheProfileWhenTheGameGoesToTheBackground) {
  lq::test::TempDir dir;
  lq::test::GameFixture g(dir.path());
  g.start();
  buy_extra_life_in_shop(g);
  EXPECT_FALSE(fs::exists(dir.file("shop.ini")));
  g.world().send_to_background();
  EXPECT_NE(dir.read("shop.ini").find("live=1"), std::string::npos);
  EXPECT_NE(dir.read("global.ini").find("pero=1"), std::string::npos);
}

}  // namespace
