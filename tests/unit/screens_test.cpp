// Walks every screen of the game: what stands on it must be drawable and lead somewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "levels/level_buttons.h"
#include "runtime/world.h"
#include "shell/game.h"
#include "shell/system.h"

namespace {

namespace fs = std::filesystem;

struct NoDialogs : lq::Dialogs {
  bool ask(lq::World&, const std::string&) override { return false; }
  void message(lq::World&, const std::string&) override {}
};

class Screens : public ::testing::Test {
 protected:
  Screens() {
    lq::register_game(registry_);
    pictures_.load_dir(LITQUIZ_SOURCE_ASSETS);
    std::string t = (fs::temp_directory_path() / "litquiz-screens-XXXXXX").string();
    dir_ = ::mkdtemp(t.data());
    world_ = std::make_unique<lq::World>(registry_, pictures_, lq::IniStorage(dir_),
                                         lq::Platform{&dialogs_, &services_, &display_, &metrics_}, lq::Settings{});
    lq::start_game(*world_);
  }
  ~Screens() override {
    world_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void show(const std::string& screen) {
    world_->goto_screen(screen);
    world_->apply_screen_change();
    world_->run_frame({});
  }

  lq::Registry registry_;
  lq::PictureCatalog pictures_;
  NoDialogs dialogs_;
  lq::Services services_;
  lq::Display display_;
  lq::ApproxMetrics metrics_;
  std::string dir_;
  std::unique_ptr<lq::World> world_;
};

TEST_F(Screens, EveryPictureShownExistsAndEveryScreenHasAWayOn) {
  for (const auto& screen : registry_.screen_names()) {
    if (screen == "r_init") continue;
    SCOPED_TRACE(screen);
    show(screen);
    EXPECT_EQ(world_->screen(), screen);
    for (const auto& e : world_->elements()) {
      if (e->removed || e->picture.empty()) continue;
      EXPECT_NE(pictures_.find(e->picture), nullptr) << e->kind << " shows " << e->picture;
    }
    for (const auto& c : world_->draw_list().commands()) {
      if (c.kind == lq::DrawCommand::Picture) {
        EXPECT_NE(pictures_.find(c.name), nullptr) << c.name;
      }
    }
    lq::Mode mode;
    int level;
    if (lq::parse_level_screen(screen, mode, level)) {
      EXPECT_TRUE(world_->exists("o_nazaaad")) << "a level can always be left";
    } else if (screen != "r_menu") {
      EXPECT_TRUE(world_->exists("o_back") || world_->exists("o_arrow2")) << "a visible way back";
    }
  }
}

TEST_F(Screens, FixedLinksStandWhereScriptsExpectThem) {
  struct Row {
    const char* screen;
    std::vector<const char*> kinds;
  };
  const Row rows[] = {
      {"r_menu", {"o_game", "o_shop", "o_steam", "o_exit"}},
      {"r_choose", {"o_arrow", "o_ob", "o_arrow2", "o_v1", "o_v2"}},
      {"r_choose2", {"o_stixich", "o_portret", "o_v3", "o_v4"}},
      {"r_rejim3", {"o_visibles1", "o_lvl1"}},
      {"r_rejim", {"o_visibles", "o_level1"}},
      {"r_prejim2", {"o_visibles2", "o_portret1"}},
      {"r_vopros7", {"o_sys", "o_table", "o_time", "o_pero1", "o_pero2", "o_pero3", "o_pero4", "o_button",
                     "o_button2", "o_button3", "o_button4", "o_pod1", "o_50", "o_nazaaad"}},
      {"r_input3", {"o_next", "o_nazaaad"}},
  };
  for (const auto& row : rows) {
    show(row.screen);
    for (const char* kind : row.kinds) EXPECT_TRUE(world_->exists(kind)) << row.screen << " holds " << kind;
  }
  show("r_vopros");
  EXPECT_FALSE(world_->exists("o_next")) << "no skip where it can move nothing";
}

TEST_F(Screens, UnknownKindIsAFaultNamingIt) {
  try {
    world_->create("o_no_such_kind");
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("o_no_such_kind"), std::string::npos);
  }
}

// The quill on the menu grows by a tenth under the pointer and shrinks back when it leaves.
TEST_F(Screens, QuillGrowsUnderThePointer) {
  show("r_menu");
  lq::Element* quill = world_->find("o_but");
  ASSERT_NE(quill, nullptr);
  lq::FrameInput over;
  over.has_pointer = true;
  over.pointer = {quill->x, quill->y};
  world_->run_frame(over);
  world_->run_frame(over);
  EXPECT_NEAR(quill->scale_x, 1.1, 1e-9);
  EXPECT_NEAR(quill->scale_y, 1.1, 1e-9);
  lq::FrameInput away;
  away.has_pointer = true;
  away.pointer = {5, 5};
  world_->run_frame(away);
  EXPECT_NEAR(quill->scale_x, 1.0, 1e-9);
}

}  // namespace
