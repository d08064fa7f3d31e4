#include "soak.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <random>
#include <set>

#include "common/global_state.h"
#include "common/quiz_controller.h"
#include "common/settings.h"
#include "levels/level_buttons.h"
#include "runtime/ini.h"
#include "runtime/world.h"
#include "support.h"

namespace lq::test {

namespace {

// The game-wide fields that are flags: 0 or 1, always.
const char* const kFlags[] = {
    "pero",          "time_del",        "steam",         "book",    "book2", "book3", "book4", "lamp",
    "talmin",        "goransky",        "liventsov",     "brimzov", "dt",    "dt2",   "mon",   "steam_talmin",
    "steam_brimzov", "steam_liventsov", "steam_goransky"};
// What the awards pay, one each; several may land in one frame (a count that jumped past
// two marks): every sum of distinct awards.
const int kAwardCoins[] = {50, 75, 100, 150, 50, 125, 150, 100, 150, 50, 50, 50};
const std::set<int>& award_sums() {
  static const std::set<int> sums = [] {
    std::set<int> s;
    for (unsigned m = 1; m < (1u << std::size(kAwardCoins)); ++m) {
      int sum = 0;
      for (size_t i = 0; i < std::size(kAwardCoins); ++i)
        if (m & (1u << i)) sum += kAwardCoins[i];
      s.insert(sum);
    }
    return s;
  }();
  return sums;
}
const char* const kAnswerButtons[] = {"o_button", "o_button2", "o_button3", "o_button4"};
const char* const kShopCards[] = {"o_live", "o_snext", "o_timedel", "o_stime", "o_smoney2", "o_podsk"};
const char* const kShopKeys[] = {"live", "snext", "timedeleted", "stime", "smoney", "opodsk"};
struct LevelFile {
  const char* name;
  const char* prefix;
  Mode mode;
  const char* keeper;  // loads the file once and writes it at every screen end
};
const LevelFile kLevelFiles[] = {{"level1.ini", "lvl", Mode::Poem, "o_ini2"},
                                 {"level2.ini", "llvl", Mode::Typed, "o_ini3"},
                                 {"level3.ini", "lllvl", Mode::Portrait, "o_ini4"}};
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
    // A player who answers (most sessions: levels are finished, lives run out) or one who
    // touches nothing and lets the clock run (questions time out, lives run out).
    answers_ = roll(5) != 0 ? 0.25 : 0;
    if (answers_ == 0) {  // straight to a timed level, to think there
      static const char* const kTimed[] = {"r_vopros", "r_vopros7", "r_portret", "r_portret4"};
      game_->show(kTimed[roll(4)]);
    }
    toasts_seen_.clear();
    toast_images_.clear();  // a killed game forgets what it paid since its last save
    ++report_.sessions;
  }
  World& world() { return game_->world(); }

  void between_frames() {
    if (chance(0.0003)) {  // killed by the system: nothing more is written
      game_.reset();
      ++report_.kills;
      return;
    }
    if (chance(0.0003)) {  // ended the normal way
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
    // Off to a random screen now and then; rarely in the middle of a level being played.
    if (chance(quiz_controller(world()) ? 0.0005 : 0.01)) {
      auto names = world().registry().screen_names();
      game_->show(names[size_t(roll(int(names.size())))]);
    }
    if (world().ended()) game_.reset();
  }

  // Where the player would press on an element, if it is there.
  bool press_on(const char* kind, FrameInput& in) {
    Element* e = world().find(kind);
    Rect r;
    if (!e || e->removed || !e->area(world().pictures(), r)) return false;
    in.presses.push_back({r.centre_x(), r.centre_y()});
    return true;
  }

  // An answer from the bank, right three times in four: the choice whose text is the right
  // one (or another), the word spelled on the keys; then the next button, the panels.
  bool answer(FrameInput& in) {
    QuizController* sys = quiz_controller(world());
    if (!sys || !chance(answers_)) return false;
    for (const char* panel : {"o_table3", "o_table8"})
      if (world().exists(panel)) return chance(0.3) && press_on(panel, in);
    for (const char* next : {"o_dalee", "o_dalee3", "o_dalee2"})
      if (press_on(next, in)) return true;
    if (question_settled(world())) return false;
    const bool right = chance(0.75);
    if (sys->mode == Mode::Typed) {
      Element* word = world().find("o_word");
      if (!word) return false;
      ElementFields fields = word->all_fields();
      if (const auto* w = find_field(fields, "word"))
        w->set(*word, right ? sys->true_text : std::string("ошибка"));
      return press_on("o_gotovo", in);
    }
    for (int k = 0; k < 4; ++k) {
      const std::string& c = sys->choice(k + 1);
      if (!c.empty() && (c == sys->true_text) == right) return press_on(kAnswerButtons[k], in);
    }
    return false;
  }

  FrameInput input() {
    FrameInput in;
    if (answer(in)) {
      in.has_pointer = true;
      return in;
    }
    // The player who lets the clock run barely touches the screen.
    int presses = answers_ > 0 && chance(0.4) ? 1 + (chance(0.1) ? 1 : 0) : 0;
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
    if (answers_ > 0 && chance(0.08)) {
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
    for (int m = 0; m < 3; ++m)
      for (int level = 2; level <= 18; ++level) {
        const int* flag = unlock_flag(world(), kLevelFiles[m].mode, level);
        flags_before_[m][level] = flag ? *flag : -1;
      }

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
      auto is_award = [](int d) { return award_sums().count(d) > 0; };
      bool listed = delta == credit || is_award(delta) || is_award(delta - credit);
      if (!listed)
        fail(f, "coins rose by " + std::to_string(delta) + " (level coins " + std::to_string(credit) + ")");
    } else if (delta < 0 && w.screen() != "r_shop" && screen_before != "r_shop" &&
               !(w.screen() == "r_settings" && g.money == 0)) {  // all progress reset
      fail(f, "coins fell by " + std::to_string(-delta) + " outside the shop");
    }
    check_play(f, screen_before);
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
    // An award whose flag is down again (all progress reset on the settings screen) may be
    // earned again; one whose flag stayed up must never pay twice.
    static const char* const kImageFlags[] = {"book",     "book2",     "book3",   "book4", "lamp", "talmin",
                                              "goransky", "liventsov", "brimzov", "dt",    "dt2",  "mon"};
    for (int i = 0; i < 12; ++i)
      if (*g.stored(kImageFlags[i]) == 0) toast_images_.erase(120 + i);
    for (const auto& e : w.elements()) {
      if (e->removed || e->kind != "o_steam2") continue;
      if (toasts_seen_.insert(e->id).second) {
        int image = int(as_number(find_field(e->all_fields(), "image")->get(*e)));
        if (!toast_images_.insert(image).second) fail(f, "award " + std::to_string(image) + " paid twice");
      }
    }
  }

  // Lives, clocks and questions on a level; the level files and the shop file on disk
  // after the screen ends that save them.
  void check_play(long long f, const std::string& screen_before) {
    World& w = world();
    GlobalState& g = global(w);
    if (g.time_curr < 1 || g.time_curr > 3600) fail(f, "time_curr is " + std::to_string(g.time_curr));
    if (QuizController* sys = quiz_controller(w)) {
      const int lives = 3 + g.pero;
      if (sys->net < 0 || sys->net > lives) fail(f, "errors " + std::to_string(sys->net));
      if (sys->net >= lives && !w.exists("o_table8")) fail(f, "out of lives with no game-over panel");
      if (sys->mode != Mode::Typed && (sys->time < 0 || sys->time > std::max(g.time_curr, 20)))
        fail(f, "the clock at " + std::to_string(sys->time));
      // The question on show is a question of this level: its answer is one of its choices.
      const bool ended = w.exists("o_table3") || w.exists("o_table8");
      if (!ended && w.screen() == screen_before && !question_settled(w)) {
        if (sys->true_text.empty()) fail(f, "question " + std::to_string(sys->otvet) + " has no answer");
        bool listed = sys->mode == Mode::Typed;
        for (int k = 1; k <= 4; ++k) listed = listed || sys->choice(k) == sys->true_text;
        if (!listed)
          fail(f, "question " + std::to_string(sys->otvet) + ": its answer is not among its choices");
      }
      if (w.exists("o_table3") && !complete_seen_) ++report_.levels_completed;
      complete_seen_ = w.exists("o_table3");
      if (w.exists("o_table8") && !game_over_seen_) ++report_.game_overs;
      game_over_seen_ = w.exists("o_table8");
    }
    if (sys_time_out(w)) ++report_.time_outs;
    if (w.screen() == screen_before) {
      if (w.screen() == "r_shop") snapshot_shop();
      return;
    }
    // A screen ended: the level files hold the flags as they were then (before this frame,
    // or after it: a key may change a flag after the screen's end in the same frame).
    for (int m = 0; m < 3; ++m) {
      const LevelFile& lf = kLevelFiles[m];
      if (w.storage().kept_aside(lf.name) || !w.exists(lf.keeper)) continue;
      IniDocument doc;
      doc.parse(dir_.read(lf.name));
      for (int level = 2; level <= 18; ++level) {
        const int* flag = unlock_flag(w, lf.mode, level);
        const long long on_disk = doc.number("LVL", lf.prefix + std::to_string(level), -1);
        if (flag && on_disk != *flag && on_disk != flags_before_[m][level])
          fail(f, std::string(lf.name) + " " + lf.prefix + std::to_string(level) + " is " +
                      std::to_string(on_disk) + ", the flag " + std::to_string(*flag));
      }
    }
    // The shop left: its file holds the cards as they stood (a card bought as the player
    // left may be newer). It is written only with the profile, so that the two agree.
    if (screen_before == "r_shop" && shop_seen_ && !w.storage().kept_aside("shop.ini") &&
        !w.storage().kept_aside("global.ini")) {
      IniDocument doc;
      doc.parse(dir_.read("shop.ini"));
      for (size_t i = 0; i < std::size(kShopKeys); ++i) {
        long long v = doc.number("SHOP", kShopKeys[i], -1);
        if (v != 0 && v != 1) fail(f, std::string("shop.ini ") + kShopKeys[i] + " is " + std::to_string(v));
        if (v < shop_[i]) fail(f, std::string("shop.ini lost ") + kShopKeys[i]);
      }
    }
    shop_seen_ = false;
  }

  void snapshot_shop() {
    shop_seen_ = true;
    for (size_t i = 0; i < std::size(kShopCards); ++i) {
      shop_[i] = 0;
      if (Element* card = world().find(kShopCards[i])) {
        ElementFields fields = card->all_fields();
        if (const auto* clos = find_field(fields, "clos")) shop_[i] = int(as_number(clos->get(*card)));
      }
    }
  }

  bool sys_time_out(World& w) {
    const bool now = w.exists("o_timeout");
    const bool fresh = now && !timeout_seen_;
    timeout_seen_ = now;
    return fresh;
  }

  double answers_ = 0.25;
  bool complete_seen_ = false, game_over_seen_ = false, timeout_seen_ = false, shop_seen_ = false;
  int shop_[6] = {};
  int flags_before_[3][19] = {};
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
