#include "soak.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <random>
#include <set>

#include "common/global_state.h"
#include "common/quiz_controller.h"
#include "common/settings.h"
#include "runtime/world.h"
#include "support.h"

namespace lq::test {

namespace {

// The game-wide fields that are flags: 0 or 1, always.
const char* const kFlags[] = {
    "pero",          "time_del",        "steam",         "book",    "book2", "book3", "book4", "lamp",
    "talmin",        "goransky",        "liventsov",     "brimzov", "dt",    "dt2",   "mon",   "steam_talmin",
    "steam_brimzov", "steam_liventsov", "steam_goransky"};
// What an award pays.
const int kAwards[] = {50, 75, 100, 125, 150};
const char* const kFiles[] = {"global.ini", "shop.ini", "level1.ini", "level2.ini", "level3.ini"};
const int kKeys[] = {keys::kBackspace, keys::kEnter, keys::kEscape, keys::kSpace, keys::kLeft,
                     keys::kRight,     keys::kUp,    keys::kDown,   keys::kHome,  keys::kEnd,
                     keys::kDelete,    'A',          'Z',           '1'};
// Typed text: letters of both alphabets, the line break mark, and bytes that are not UTF-8.
const char* const kTyped[] = {"а",      "ё",   "Ж",    "я",    "a",    "Q",        "#",
                              " ",      "-",   "\xff", "\xd0", "\x80", "\xe2\x82", "\xf0\x9f\x98\x80",
                              "Пушкин", "\x00"};

class Player {
 public:
  explicit Player(const SoakOptions& o) : options_(o), rng_(o.seed) {}

  SoakReport run() {
    new_session();
    for (long long f = 0; f < options_.frames && report_.violations.size() < 10; ++f) {
      report_.frames = f + 1;
      between_frames();
      if (!game_) new_session();
      frame(f);
    }
    report_.screens_seen = int(screens_.size());
    return report_;
  }

 private:
  int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  void new_session() {
    game_ = std::make_unique<GameFixture>(dir_.path());
    game_->start();
    settings(world()).debug_keys = roll(2);
    toasts_seen_.clear();
    toast_images_.clear();  // a killed game forgets what it paid since its last save
    ++report_.sessions;
  }
  World& world() { return game_->world(); }

  void between_frames() {
    if (chance(0.002)) {  // killed by the system: nothing more is written
      game_.reset();
      ++report_.kills;
      return;
    }
    if (chance(0.002)) {  // ended the normal way
      world().end_game();
      world().settle();
      game_.reset();
      ++report_.quits;
      return;
    }
    if (chance(0.0005)) {  // a file edited by hand, badly, before the next start
      std::string junk;
      for (int i = roll(200); i > 0; --i) junk += char(roll(256));
      if (chance(0.5))
        junk = "[GLOBAL]\nmoney=" + std::to_string(int(rng_())) + "\npero=7\ntime_curr=0\n" + junk;
      std::ofstream(dir_.file(kFiles[roll(5)]), std::ios::binary) << junk;
      game_.reset();
      ++report_.garbage_files;
      return;
    }
    if (chance(0.01)) {
      auto names = world().registry().screen_names();
      game_->show(names[size_t(roll(int(names.size())))]);
    }
    if (world().ended()) game_.reset();
  }

  FrameInput input() {
    FrameInput in;
    int presses = chance(0.4) ? 1 + (chance(0.1) ? 1 : 0) : 0;
    for (int i = 0; i < presses; ++i) {
      if (chance(0.75)) {
        // On an element, as a player aims.
        std::vector<Rect> areas;
        for (const auto& e : world().elements()) {
          Rect r;
          // Leaving the game is a tap the player makes now and then, not one in four.
          if (e->kind == "o_exit" && !chance(0.05)) continue;
          if (!e->removed && e->visible && e->area(world().pictures(), r)) areas.push_back(r);
        }
        if (!areas.empty()) {
          const Rect& r = areas[size_t(roll(int(areas.size())))];
          in.presses.push_back({r.centre_x(), r.centre_y()});
          continue;
        }
      }
      in.presses.push_back({double(roll(1124) - 50), double(roll(676) - 50)});
    }
    if (chance(0.08)) {
      int k = kKeys[roll(int(std::size(kKeys)))];
      in.pressed.insert(k);
      in.held.insert(k);
      if (k == keys::kBackspace) world().erase_last_typed();
    }
    if (chance(0.05)) held_ = kKeys[roll(int(std::size(kKeys)))];
    if (chance(0.05)) held_ = 0;
    if (held_) in.held.insert(held_);
    if (chance(0.06)) {
      const char* t = kTyped[roll(int(std::size(kTyped)))];
      world().typed_text += *t ? std::string(t) : std::string(1, '\0');
    }
    in.has_pointer = true;
    in.pointer = {double(roll(1024)), double(roll(576))};
    return in;
  }

  void frame(long long f) {
    GameFixture& g = *game_;
    while (g.dialogs.answers.size() < 2) g.dialogs.answers.push_back(chance(0.3));
    const int money_before = global(world()).money;
    int credit = 0;
    if (auto* sys = quiz_controller(world())) credit = sys->money_click;
    uint64_t newest = 0;
    for (const auto& e : world().elements()) newest = std::max(newest, e->id);
    const std::string screen_before = world().screen();

    g.frame(input());
    if (world().ended()) return;
    check(f, money_before, credit, newest, screen_before);
  }

  void fail(long long f, const std::string& what) {
    report_.violations.push_back("frame " + std::to_string(f) + " on " + world().screen() + ": " + what);
  }

  void check(long long f, int money_before, int credit, uint64_t newest, const std::string& screen_before) {
    World& w = world();
    screens_.insert(w.screen());
    GlobalState& g = global(w);
    for (const char* name : kFlags) {
      const auto* field = find_field(GlobalState::fields(), name);
      double v = as_number(field->get(g));
      if (v != 0 && v != 1) fail(f, std::string(name) + " is " + to_text(field->get(g)));
    }
    if (g.money < 0) fail(f, "coins below zero: " + std::to_string(g.money));
    int delta = g.money - money_before;
    if (delta > 0) {
      auto is_award = [](int d) {
        return std::find(std::begin(kAwards), std::end(kAwards), d) != std::end(kAwards);
      };
      bool listed = delta == credit || is_award(delta) || is_award(delta - credit);
      if (!listed)
        fail(f, "coins rose by " + std::to_string(delta) + " (level coins " + std::to_string(credit) + ")");
    } else if (delta < 0 && w.screen() != "r_shop" && screen_before != "r_shop" &&
               !(w.screen() == "r_settings" && g.money == 0)) {  // all progress reset
      fail(f, "coins fell by " + std::to_string(-delta) + " outside the shop");
    }
    if (w.count("o_system") != 1) fail(f, std::to_string(w.count("o_system")) + " system elements");
    if (w.elements().size() > 1500) fail(f, std::to_string(w.elements().size()) + " elements");
    if (w.screen() != screen_before)
      for (const auto& e : w.elements())
        if (!e->removed && !e->long_lived && e->id <= newest) fail(f, e->kind + " outlived " + screen_before);
    // Every caret stands inside its text (counted in characters, as the field counts).
    for (const auto& e : w.elements()) {
      if (e->removed) continue;
      ElementFields fields = e->all_fields();
      const auto* caret = find_field(fields, "caret");
      const auto* text = find_field(fields, "text");
      if (!caret || !text) continue;
      Value t = text->get(*e);
      if (is_number(t)) continue;
      const std::string& s = std::get<std::string>(t);
      long chars = 0;
      for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
      double at = as_number(caret->get(*e));
      if (at < 0 || at > chars)
        fail(f, e->kind + " caret at " + to_text(caret->get(*e)) + " in " + std::to_string(chars));
    }
    for (const auto& e : w.elements()) {
      if (e->removed || e->kind != "o_steam2") continue;
      if (toasts_seen_.insert(e->id).second) {
        int image = int(as_number(find_field(e->all_fields(), "image")->get(*e)));
        if (!toast_images_.insert(image).second) fail(f, "award " + std::to_string(image) + " paid twice");
      }
    }
  }

  SoakOptions options_;
  std::mt19937 rng_;
  TempDir dir_;
  std::unique_ptr<GameFixture> game_;
  SoakReport report_;
  std::set<std::string> screens_;
  std::set<uint64_t> toasts_seen_;
  std::set<int> toast_images_;
  int held_ = 0;
};

}  // namespace

SoakReport soak(const SoakOptions& options) { return Player(options).run(); }

}  // namespace lq::test
