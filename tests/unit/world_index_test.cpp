// The world's lookups by kind and family, kept in an index: whatever is created, removed and
// flushed, in any order, they answer as a search of every element would.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/style.h"
#include "runtime/world.h"
#include "support.h"

namespace {

using lq::Element;
using lq::World;

struct Tagged : Element {};
struct Other : Element {};

class WorldIndex : public ::testing::Test {
 protected:
  WorldIndex() {
    registry.add<Element>("a");
    registry.add<Element>("b");
    registry.add<Tagged>("o_por1", "o_por");
    registry.add<Tagged>("o_por2", "o_por");
    registry.add<Other>("c", "o_por");
    registry.add_screen("r_one", [](World& w) { w.create("a"); });
    world = std::make_unique<World>(registry, pictures, lq::IniStorage("/nonexistent-litquiz"),
                                    lq::Platform{&dialogs, &display, &metrics});
  }

  // What a search of every element finds.
  std::vector<Element*> scan(const std::string& name) const {
    std::vector<Element*> out;
    for (const auto& e : world->elements())
      if (!e->removed && e->is(name)) out.push_back(e.get());
    return out;
  }

  lq::Registry registry;
  lq::PictureCatalog pictures;
  lq::test::StubDialogs dialogs;
  lq::test::StubDisplay display;
  lq::ApproxMetrics metrics{lq::game_fonts()};
  std::unique_ptr<World> world;
};

TEST_F(WorldIndex, LookupsAgreeWithASearchOfEveryElement) {
  const std::vector<std::string> kinds = {"a", "b", "o_por1", "o_por2", "c"};
  const std::vector<std::string> names = {"a", "b", "o_por1", "o_por2", "c", "o_por", "nothing"};
  std::mt19937 rng(11);
  for (int step = 0; step < 3000; ++step) {
    int what = std::uniform_int_distribution<int>(0, 9)(rng);
    const std::string& kind = kinds[std::uniform_int_distribution<size_t>(0, kinds.size() - 1)(rng)];
    const std::string& name = names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(rng)];
    if (what <= 4) {
      world->create(kind);
    } else if (what == 5) {
      auto list = scan(name);
      if (!list.empty()) world->remove(list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(rng)]);
    } else if (what == 6) {
      world->remove_all(name);
    } else if (what == 7) {
      world->run_frame({});  // flushes what was removed
    } else if (what == 8) {
      world->goto_screen("r_one");
      world->apply_screen_change();
      if (auto list = scan("b"); !list.empty()) list[0]->long_lived = true;
    } else {
      if (auto* e = world->find("a")) world->remove(e);
      world->create("o_por2");
    }
    for (const auto& n : names) {
      SCOPED_TRACE(testing::Message() << "step " << step << ", " << n);
      auto expected = scan(n);
      ASSERT_EQ(world->all(n), expected);
      ASSERT_EQ(world->count(n), int(expected.size()));
      ASSERT_EQ(world->exists(n), !expected.empty());
      ASSERT_EQ(world->find(n), expected.empty() ? nullptr : expected[0]);
      for (size_t i = 0; i <= expected.size(); ++i)
        ASSERT_EQ(world->find_nth(n, int(i)), i < expected.size() ? expected[i] : nullptr);
    }
    Tagged* first_tagged = nullptr;
    for (const auto& e : world->elements())
      if (!e->removed && (first_tagged = dynamic_cast<Tagged*>(e.get()))) break;
    ASSERT_EQ(world->find_first<Tagged>(), first_tagged) << "step " << step;
  }
}

// What find_first remembers is forgotten as soon as it could be wrong: the element goes, or
// another of the type comes first.
TEST_F(WorldIndex, FindFirstFollowsCreationsAndRemovals) {
  EXPECT_EQ(world->find_first<Tagged>(), nullptr);
  Element* c = world->create("c");
  EXPECT_EQ(world->find_first<Tagged>(), nullptr) << "a family member of another type";
  Element* one = world->create("o_por1");
  Element* two = world->create("o_por2");
  EXPECT_EQ(world->find_first<Tagged>(), one);
  EXPECT_EQ(world->find_first<Other>(), c);
  world->remove(one);
  EXPECT_EQ(world->find_first<Tagged>(), two) << "removed, before the flush";
  world->run_frame({});
  EXPECT_EQ(world->find_first<Tagged>(), two);
  world->remove(two);
  world->run_frame({});
  EXPECT_EQ(world->find_first<Tagged>(), nullptr);
  Element* three = world->create("o_por1");
  EXPECT_EQ(world->find_first<Tagged>(), three) << "created after the answer was nothing";
}

// Drawing goes lowest layer first and in creation order within a layer, however many layers
// there are (a few are dealt out layer by layer, many are sorted).
TEST_F(WorldIndex, DrawingOrderIsByLayerThenCreation) {
  std::mt19937 rng(5);
  for (int layers : {1, 3, 16, 17, 60}) {
    SCOPED_TRACE(testing::Message() << layers << " layers");
    world->remove_all("a");
    world->run_frame({});
    std::vector<std::pair<int, std::string>> expected;
    for (int i = 0; i < 200; ++i) {
      Element* e = world->create("a");
      e->layer = std::uniform_int_distribution<int>(-layers / 2, layers - 1 - layers / 2)(rng);
      e->picture = std::to_string(i);  // the name tells the elements apart in the drawing
      e->visible = i % 7 != 0;
      if (e->visible) expected.emplace_back(e->layer, e->picture);
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    world->run_frame({});
    std::vector<std::string> drawn;
    for (const auto& c : world->draw_list().commands()) drawn.push_back(c.name);
    std::vector<std::string> want;
    for (const auto& [layer, name] : expected) want.push_back(name);
    EXPECT_EQ(drawn, want);
  }
}

}  // namespace
