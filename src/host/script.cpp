// The scenario scripts: the real game loop driven by a script of player actions and
// checks, frame by frame, with no window. The language is written up in
// docs/scenario-language.md; keep the two in step.
#include "host/script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "common/global_state.h"
#include "common/player_settings.h"
#include "common/settings.h"
#include "game/focus.h"
#include "game/sound_switch.h"
#include "quiz/learning.h"
#include "review/questions.h"
#include "runtime/ini.h"

namespace lq {

namespace {

namespace fs = std::filesystem;

// A script that cannot be read or run: exit status 2.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Token {
  std::string text;
  bool quoted = false;
};

std::vector<Token> tokenize(const std::string& line) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    Token t;
    if (c == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d != '\\' || i >= line.size()) {
          t.text += d;
          continue;
        }
        char e = line[i++];
        switch (e) {
          case 'n':
            t.text += '\n';
            break;
          case 'r':
            t.text += '\r';
            break;
          case 't':
            t.text += '\t';
            break;
          case '"':
            t.text += '"';
            break;
          case '\\':
            t.text += '\\';
            break;
          case 'x': {
            if (i + 2 > line.size()) throw ScriptError("bad \\x escape");
            std::string hex = line.substr(i, 2);
            char* end = nullptr;
            long v = std::strtol(hex.c_str(), &end, 16);
            if (*end) throw ScriptError("bad \\x escape");
            t.text += char(v);
            i += 2;
            break;
          }
          default:
            throw ScriptError(std::string("unknown escape \\") + e);
        }
      }
      if (!closed) throw ScriptError("unterminated text");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
    }
    out.push_back(std::move(t));
  }
  return out;
}

// The most frames one command may run: about 46 hours of play, far past any level's clock.
constexpr long long kMaxFrames = 10'000'000;

bool parse_double(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return *end == '\0';
}

// An element's place among those of its kind: a whole number from 0.
int parse_index(const std::string& s) {
  double d;
  if (!parse_double(s, d) || !(d >= 0 && d < 1e6) || d != std::floor(d))
    throw ScriptError("an index from 0: " + s);
  return int(d);
}

int key_by_name(const std::string& name) {
  static const std::pair<const char*, int> names[] = {
      {"space", keys::kSpace},
      {"enter", keys::kEnter},
      {"backspace", keys::kBackspace},
      {"delete", keys::kDelete},
      {"left", keys::kLeft},
      {"right", keys::kRight},
      {"up", keys::kUp},
      {"down", keys::kDown},
      {"home", keys::kHome},
      {"end", keys::kEnd},
      {"escape", keys::kEscape},
      {"tab", keys::kTab},
      {"shift-tab", keys::kBackTab},
      {"f11", keys::kF11},
  };
  for (const auto& [n, code] : names)
    if (name == n) return code;
  if (name.size() == 1 && name[0] > ' ' && name[0] < 127) {
    char c = name[0];
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return c;
  }
  throw ScriptError("unknown key: " + name);
}

int pad_button_by_name(const std::string& name) {
  static const std::pair<const char*, int> names[] = {
      {"a", pad::kA},         {"b", pad::kB},         {"x", pad::kX},   {"y", pad::kY},
      {"start", pad::kStart}, {"back", pad::kBack},   {"up", pad::kUp}, {"down", pad::kDown},
      {"left", pad::kLeft},   {"right", pad::kRight},
  };
  for (const auto& [n, code] : names)
    if (name == n) return code;
  throw ScriptError("unknown pad button: " + name);
}

class ScriptDialogs : public Dialogs {
 public:
  std::deque<bool> answers;
  std::vector<std::string> shown;  // since the last frame began
  bool ask(World&, const std::string& question) override {
    shown.push_back(question);
    if (answers.empty()) throw ScriptError("a dialog that no answer was queued for: \"" + question + "\"");
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void message(World&, const std::string& text) override { shown.push_back(text); }
};

// The sounds a script's game asks for, since the last frame began.
class ScriptAudio : public Audio {
 public:
  std::vector<std::string> asked;
  void play(std::string_view name) override { asked.emplace_back(name); }
};

// The display a script's game sees: 1280 x 720 unless the run says otherwise.
class ScriptDisplay : public Display {
 public:
  int width = 1280, height = 720;
  int android = 0;  // the game believes it runs on a phone (`set display.android 1`)
  int full = 0;     // the window over the whole display
  bool is_android() const override { return android != 0; }
  bool fullscreen() const override { return full != 0; }
  void set_fullscreen(bool on) override { full = on ? 1 : 0; }
  int device_width() const override { return width; }
  int device_height() const override { return height; }
};

class Runner {
 public:
  Runner(const GameAssets& assets, TextMetrics& metrics, const ScriptOptions& options, ScriptScreens* screens,
         std::string file)
      : assets_(assets), metrics_(metrics), options_(options), screens_(screens), file_(std::move(file)) {
    display_.width = options.display_w;
    display_.height = options.display_h;
  }
  ~Runner() {
    session_.reset();
    if (temp_dir_) {
      std::error_code ec;
      fs::remove_all(data_dir_, ec);
    }
  }

  // 0 passed, 1 an expectation failed, 2 the script cannot be read or run.
  int run(std::istream& in, std::ostream& out) {
    out_ = &out;
    if (!prepare_data_dir()) return 2;
    std::string line;
    int number = 0, commands = 0;
    while (std::getline(in, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      try {
        auto tokens = tokenize(line);
        if (tokens.empty()) continue;
        ++commands;
        std::string got;
        if (!execute(tokens, got)) {
          *out_ << file_ << ":" << number << ": " << line << ": got " << got << "\n";
          return 1;
        }
      } catch (const ScriptError& e) {
        *out_ << file_ << ":" << number << ": " << line << ": script error: " << e.what() << "\n";
        return 2;
      } catch (const std::exception& e) {
        *out_ << file_ << ":" << number << ": " << line << ": error: " << e.what() << "\n";
        return 2;
      }
    }
    if (in.bad()) {
      *out_ << file_ << ": cannot read the script\n";
      return 2;
    }
    // A test that checks nothing must not pass.
    if (commands == 0) {
      *out_ << file_ << ": script error: the script has no command\n";
      return 2;
    }
    return 0;
  }

 private:
  bool prepare_data_dir() {
    if (!options_.data_dir.empty()) {
      data_dir_ = options_.data_dir;
      std::error_code ec;
      fs::create_directories(data_dir_, ec);
      return true;
    }
    std::string pattern = (fs::temp_directory_path() / "litquiz-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
      *out_ << file_ << ": cannot make a temporary data folder\n";
      return false;
    }
    data_dir_ = buf.data();
    temp_dir_ = true;
    return true;
  }

  World& world() {
    if (!session_) throw ScriptError("the game is not running");
    return session_->world();
  }

  void start() {
    if (session_) throw ScriptError("the game is already running");
    Settings settings = build_settings();
    settings.debug_keys = 1;  // on in scripts unless a script turns them off
    services_.log.clear();
    SessionPlatform platform{&dialogs_, &display_, &metrics_, services_.services(), &audio_};
    session_ = std::make_unique<Session>(assets_, data_dir_, platform, settings, options_.seed);
    session_->start();
    for (int i = 0; i < 600 && world().screen() != "r_menu"; ++i) run_one_frame();
    run_one_frame();  // the menu's first frame
  }

  // The game is gone (ended, quit or killed): input queued for it goes with it.
  void stop() {
    session_.reset();
    away_ = false;
    pending_presses_.clear();
    later_presses_.clear();
    pending_keys_.clear();
    pending_pad_.clear();
    held_.clear();
  }

  void stop_if_ended() {
    if (session_ && world().ended()) stop();
  }

  void run_one_frame() {
    FrameInput in;
    in.presses = std::move(pending_presses_);
    pending_presses_.clear();
    // A press held back for a later frame (a double click's second) joins its frame.
    for (auto it = later_presses_.begin(); it != later_presses_.end();)
      if (--it->first <= 0) {
        in.presses.push_back(it->second);
        it = later_presses_.erase(it);
      } else {
        ++it;
      }
    in.pressed = std::move(pending_keys_);
    pending_keys_.clear();
    in.pad_pressed = std::move(pending_pad_);
    pending_pad_.clear();
    in.held = held_;
    for (int k : in.pressed) in.held.insert(k);
    world().run_frame(in);
    last_draw_ = world().draw_list();
  }

  void frames(long long n) {
    world();  // a script error when the game is not running
    frames_run_ += n;
    if (options_.max_frames >= 0 && frames_run_ > options_.max_frames) throw ScriptError("too many frames");
    dialogs_.shown.clear();
    audio_.asked.clear();
    // Sent away, the game runs no frames (as a minimised window does): its clocks hold.
    if (away_) return;
    for (long long i = 0; i < n && session_ && !world().ended(); ++i) run_one_frame();
    stop_if_ended();
  }

  Element* element_of(const std::string& kind, int index) {
    if (!assets_.registry().has_kind(kind)) throw ScriptError("unknown kind: " + kind);
    return world().find_nth(kind, index);
  }

  // PATH: global.FIELD, KIND.FIELD, KIND[I].FIELD. False when the element is absent.
  bool resolve(const std::string& path, Value& value, std::function<bool(const Value&)>* setter) {
    size_t dot = path.find('.');
    if (dot == std::string::npos) throw ScriptError("not a path: " + path);
    std::string owner = path.substr(0, dot), name = path.substr(dot + 1);
    if (owner == "global")
      return resolve_in(global(world()), GlobalState::fields(), path, name, value, setter);
    if (owner == "settings")
      return resolve_in(settings(world()), Settings::fields(), path, name, value, setter);
    if (owner == "player")
      return resolve_in(player_settings(world()), PlayerSettings::fields(), path, name, value, setter);
    if (owner == "display") {
      int ScriptDisplay::*f = name == "android"      ? &ScriptDisplay::android
                              : name == "fullscreen" ? &ScriptDisplay::full
                                                     : nullptr;
      if (!f) throw ScriptError("unknown field: " + path);
      value = double(display_.*f);
      if (setter)
        *setter = [this, f](const Value& v) {
          if (!is_number(v)) return false;
          display_.*f = as_number(v) != 0 ? 1 : 0;
          return true;
        };
      return true;
    }
    if (owner == "review" || owner == "stats") {
      value = learning_value(owner, name, path);
      if (setter) *setter = [](const Value&) { return false; };  // read only: the game keeps them
      return true;
    }
    int index = 0;
    if (size_t br = owner.find('['); br != std::string::npos) {
      if (owner.back() != ']') throw ScriptError("bad index: " + owner);
      index = parse_index(owner.substr(br + 1, owner.size() - br - 2));
      owner = owner.substr(0, br);
    }
    Element* e = element_of(owner, index);
    if (!e) {
      // The field must still be one the kind has.
      auto probe = assets_.registry().make(owner);
      if (probe && !find_field(probe->all_fields(), name)) throw ScriptError("unknown field: " + path);
      return false;
    }
    ElementFields fields = e->all_fields();
    const auto* f = find_field(fields, name);
    if (!f) throw ScriptError("unknown field: " + path);
    value = f->get(*e);
    if (setter) {
      auto get_set = f->set;
      *setter = [e, get_set](const Value& v) { return get_set(*e, v); };
    }
    return true;
  }

  // review.size, review.due, review.learned; stats.MODE.answered, .right, .best_streak.
  Value learning_value(const std::string& owner, const std::string& name, const std::string& path) {
    Learning* l = learning(world());
    if (!l) throw ScriptError("no review deck in this game");
    if (owner == "review") {
      if (name == "size") return double(l->deck.size());
      if (name == "due") return double(l->deck.due_count(learning_today(world())));
      if (name == "learned") return double(l->deck.learned_count());
      throw ScriptError("unknown field: " + path);
    }
    size_t dot = name.find('.');
    std::string mode = name.substr(0, dot), what = dot == std::string::npos ? "" : name.substr(dot + 1);
    for (Mode m : {Mode::Poem, Mode::Typed, Mode::Portrait}) {
      if (mode != mode_info(m).name) continue;
      const ModeStats& s = l->stats.mode(m);
      if (what == "answered") return double(s.total_answered());
      if (what == "right") return double(s.total_right());
      if (what == "best_streak") return double(s.best_streak);
    }
    throw ScriptError("unknown field: " + path);
  }

  template <class Owner>
  static bool resolve_in(Owner& owner, const FieldList<Owner>& fields, const std::string& path,
                         const std::string& name, Value& value, std::function<bool(const Value&)>* setter) {
    const auto* f = find_field(fields, name);
    if (!f) throw ScriptError("unknown field: " + path);
    value = f->get(owner);
    if (setter) *setter = [&owner, f](const Value& v) { return f->set(owner, v); };
    return true;
  }

  static Value token_value(const Token& t) {
    double d;
    if (!t.quoted && parse_double(t.text, d)) return d;
    return t.text;
  }

  static bool compare(const Value& actual, const std::string& op, const Value& expected) {
    if (is_number(actual) && is_number(expected)) {
      double a = as_number(actual), b = as_number(expected);
      const double eps = 1e-9;
      if (op == "==") return std::fabs(a - b) < eps;
      if (op == "!=") return std::fabs(a - b) >= eps;
      if (op == "<") return a < b - eps;
      if (op == "<=") return a <= b + eps;
      if (op == ">") return a > b + eps;
      if (op == ">=") return a >= b - eps;
      throw ScriptError("unknown comparison: " + op);
    }
    std::string a = to_text(actual), b = to_text(expected);
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    throw ScriptError("texts compare only with == and !=");
  }

  static std::string shown(const Value& v) {
    if (is_number(v)) return to_text(v);
    std::string quoted = to_text(v);
    quoted.insert(0, 1, '"');
    quoted.push_back('"');
    return quoted;
  }

  void need(const std::vector<Token>& t, size_t n) {
    if (t.size() != n) throw ScriptError("wrong number of words");
  }

  bool execute(const std::vector<Token>& t, std::string& got) {
    const std::string& cmd = t[0].text;
    if (cmd == "write-file") {
      need(t, 3);
      std::string path = IniStorage(data_dir_).path_of(t[1].text);
      if (path.empty()) throw ScriptError("not a bare file name: " + t[1].text);
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << t[2].text;
      return true;
    }
    if (cmd == "start") {
      need(t, 1);
      start();
      return true;
    }
    if (cmd == "quit" || cmd == "restart") {
      need(t, 1);
      world().end_game();
      world().settle();
      stop();
      if (cmd == "restart") start();
      return true;
    }
    if (cmd == "kill") {
      need(t, 1);
      world();
      stop();  // nothing more is written
      return true;
    }
    if (cmd == "frame") {
      long long n = 1;
      if (t.size() == 2) {
        double d;
        if (!parse_double(t[1].text, d) || !(d >= 0 && d <= double(kMaxFrames)))
          throw ScriptError("a frame count from 0 to " + std::to_string(kMaxFrames));
        n = std::llround(d);
      } else {
        need(t, 1);
      }
      frames(n);
      return true;
    }
    if (cmd == "wait") {
      need(t, 2);
      double s;
      if (!parse_double(t[1].text, s) || !(s >= 0 && s * 60.0 <= double(kMaxFrames)))
        throw ScriptError("a number of seconds from 0 to " + std::to_string(kMaxFrames / 60));
      frames(std::llround(s * 60.0));
      return true;
    }
    if (cmd == "background" || cmd == "foreground") {
      need(t, 1);
      world();
      if (cmd == "background" && !away_) world().send_to_background();
      away_ = cmd == "background";
      return true;
    }
    if (cmd == "goto") {
      need(t, 2);
      if (!assets_.registry().has_screen(t[1].text)) throw ScriptError("unknown screen: " + t[1].text);
      world().goto_screen(t[1].text);
      world().apply_screen_change();
      world().settle();
      stop_if_ended();
      return true;
    }
    if (cmd == "click" || cmd == "double-click") {
      if (t.size() != 2 && t.size() != 3) throw ScriptError("wrong number of words");
      int index = t.size() == 3 ? parse_index(t[2].text) : 0;
      Element* e = element_of(t[1].text, index);
      if (!e) throw ScriptError("no element " + t[1].text + " [" + std::to_string(index) + "] to click");
      Rect r;
      Press p;
      if (e->area(world().pictures(), r))
        p.x = r.centre_x(), p.y = r.centre_y();
      else
        p.x = e->x, p.y = e->y;
      pending_presses_.push_back(p);
      if (cmd == "double-click") {
        p.clicks = 2;  // a sixth of a second later, at the same spot
        later_presses_.emplace_back(kDoubleClickFrames, p);
      }
      return true;
    }
    if (cmd == "click-at") {
      need(t, 3);
      double x, y;
      if (!parse_double(t[1].text, x) || !parse_double(t[2].text, y) || !std::isfinite(x) ||
          !std::isfinite(y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6)
        throw ScriptError("bad coordinates");
      world();
      pending_presses_.push_back({{x, y}});
      return true;
    }
    if (cmd == "press" || cmd == "hold" || cmd == "release") {
      need(t, 2);
      int code = key_by_name(t[1].text);
      world();
      if (cmd == "press") {
        pending_keys_.insert(code);
        if (code == keys::kBackspace) world().erase_last_typed();
      } else if (cmd == "hold") {
        held_.insert(code);
      } else {
        held_.erase(code);
      }
      return true;
    }
    if (cmd == "pad") {
      need(t, 2);
      int button = pad_button_by_name(t[1].text);
      world();
      pending_pad_.insert(button);
      return true;
    }
    if (cmd == "type") {
      need(t, 2);
      world().typed_text += t[1].text;
      return true;
    }
    if (cmd == "answer") {
      need(t, 2);
      if (t[1].text != "yes" && t[1].text != "no") throw ScriptError("answer yes or no");
      dialogs_.answers.push_back(t[1].text == "yes");
      return true;
    }
    if (cmd == "set") {
      need(t, 3);
      Value current;
      std::function<bool(const Value&)> setter;
      if (!resolve(t[1].text, current, &setter)) throw ScriptError("no element for " + t[1].text);
      if (!setter(token_value(t[2])))
        throw ScriptError("a value of the wrong type, or out of range, for " + t[1].text);
      return true;
    }
    if (cmd == "print") {
      need(t, 2);
      Value v;
      if (resolve(t[1].text, v, nullptr))
        *out_ << t[1].text << " = " << shown(v) << "\n";
      else
        *out_ << t[1].text << " = <absent>\n";
      return true;
    }
    if (cmd == "screenshot") {
      if (t.size() != 2 && t.size() != 4) throw ScriptError("wrong number of words");
      int w = kRoomWidth, h = kRoomHeight;
      if (t.size() == 4) {
        w = std::atoi(t[2].text.c_str());
        h = std::atoi(t[3].text.c_str());
        if (w < 16 || h < 16 || w > 8192 || h > 8192) throw ScriptError("bad picture size");
      }
      screenshot(t[1].text, w, h);
      return true;
    }
    if (cmd == "screenshot-dialog") {
      // For looking at the dialogs: the last frame with a dialog drawn over it.
      need(t, 4);
      if (t[3].text != "question" && t[3].text != "message") throw ScriptError("question or message");
      dialog_overlay_ = DialogOverlay{t[2].text, t[3].text == "question"};
      screenshot(t[1].text, kRoomWidth, kRoomHeight);
      dialog_overlay_.reset();
      return true;
    }
    if (cmd == "expect") return expect(t, got);
    throw ScriptError("unknown command: " + cmd);
  }

  bool expect(const std::vector<Token>& t, std::string& got) {
    if (t.size() < 2) throw ScriptError("expect what?");
    const std::string& what = t[1].text;
    if (what == "running" || what == "ended") {
      need(t, 2);
      bool running = session_ != nullptr;
      got = running ? "running" : "ended";
      return (what == "running") == running;
    }
    if (what == "file" || what == "no-file") {
      std::string path = IniStorage(data_dir_).path_of(t.size() > 2 ? t[2].text : "");
      if (path.empty()) throw ScriptError("not a bare file name");
      std::ifstream in(path, std::ios::binary);
      if (what == "no-file") {
        need(t, 3);
        got = in ? "a file" : "no file";
        return !in;
      }
      need(t, 6);
      if (!in) {
        got = "no file";
        return false;
      }
      std::stringstream ss;
      ss << in.rdbuf();
      IniDocument doc;
      doc.parse(ss.str());
      auto v = doc.value(t[3].text, t[4].text);
      if (!v) {
        got = "no key";
        return false;
      }
      got = "\"" + *v + "\"";
      double expected;
      long long actual;
      if (!t[5].quoted && parse_double(t[5].text, expected))
        return parse_number(*v, actual) && std::fabs(double(actual) - expected) < 1e-9;
      return *v == t[5].text;
    }
    if (what == "screen") {
      need(t, 3);
      got = world().screen();
      return got == t[2].text;
    }
    if (what == "exists" || what == "absent") {
      need(t, 3);
      if (!assets_.registry().has_kind(t[2].text)) throw ScriptError("unknown kind: " + t[2].text);
      int n = world().count(t[2].text);
      got = std::to_string(n) + " of them";
      return (what == "exists") == (n > 0);
    }
    if (what == "count") {
      need(t, 4);
      if (!assets_.registry().has_kind(t[2].text)) throw ScriptError("unknown kind: " + t[2].text);
      double n;
      if (!parse_double(t[3].text, n)) throw ScriptError("bad count");
      int c = world().count(t[2].text);
      got = std::to_string(c);
      return c == std::llround(n);
    }
    if (what == "drawn" || what == "not-drawn") {
      need(t, 3);
      bool drawn = last_draw_.drew_text(t[2].text);
      got = drawn ? "drawn" : "not drawn";
      return (what == "drawn") == drawn;
    }
    if (what == "drawn-part" || what == "not-drawn-part") {
      need(t, 3);
      bool drawn = last_draw_.drew_text_part(t[2].text);
      got = drawn ? "drawn" : "not drawn";
      return (what == "drawn-part") == drawn;
    }
    if (what == "service" || what == "no-service") {
      need(t, 3);
      const ServiceLog& log = services_.log;
      const std::string& call = t[2].text;
      // A bare name with no-service means no call of that name at all.
      bool found =
          what == "no-service" && call.find(' ') == std::string::npos ? log.count(call) > 0 : log.has(call);
      got = log.calls().empty() ? "no calls" : "calls: " + join(log.calls());
      return (what == "service") == found;
    }
    if (what == "service-count") {
      need(t, 5);
      double n;
      if (!parse_double(t[4].text, n)) throw ScriptError("bad count");
      int c = services_.log.count(t[2].text);
      got = std::to_string(c);
      return compare(double(c), t[3].text, n);
    }
    if (what == "dialog") {
      need(t, 3);
      got = "no such dialog";
      for (const auto& s : dialogs_.shown) {
        if (s == t[2].text) return true;
        got = "\"" + s + "\"";
      }
      return false;
    }
    if (what == "sound" || what == "no-sound") {
      // expect sound NAME; expect no-sound [NAME]: without a name, no sound at all.
      if (t.size() != 3 && !(what == "no-sound" && t.size() == 2)) throw ScriptError("wrong number of words");
      if (t.size() == 3 && !is_game_sound(t[2].text)) throw ScriptError("unknown sound: " + t[2].text);
      const auto& asked = audio_.asked;
      bool found =
          t.size() == 2 ? !asked.empty() : std::find(asked.begin(), asked.end(), t[2].text) != asked.end();
      got = asked.empty() ? "no sound" : "sounds " + join(asked);
      return (what == "sound") == found;
    }
    if (what == "focus" || what == "no-focus") {
      if (what == "no-focus") need(t, 2);
      if (what == "focus" && t.size() != 3 && t.size() != 4) throw ScriptError("wrong number of words");
      auto* ring = world().find<FocusRing>("o_focus");
      Element* on = ring ? ring->target(world()) : nullptr;
      got = on ? on->kind : "no focus";
      if (on) {
        int index = 0;
        for (Element* e : world().all(on->kind)) {
          if (e == on) break;
          ++index;
        }
        if (index > 0) got += " " + std::to_string(index);
      }
      if (what == "no-focus") return on == nullptr;
      int index = t.size() == 4 ? std::atoi(t[3].text.c_str()) : 0;
      Element* wanted = element_of(t[2].text, index);
      return on && on == wanted;
    }
    if (what == "no-dialog") {
      need(t, 2);
      got = dialogs_.shown.empty() ? "none" : "\"" + dialogs_.shown.front() + "\"";
      return dialogs_.shown.empty();
    }
    // expect PATH OP VALUE
    need(t, 4);
    Value actual;
    if (!resolve(what, actual, nullptr)) {
      got = "<absent>";
      return false;
    }
    got = shown(actual);
    return compare(actual, t[2].text, token_value(t[3]));
  }

  void screenshot(const std::string& file, int w, int h) {
    if (!screens_) throw ScriptError("this build has no renderer for screenshots");
    screens_->screenshot(last_draw_, file, w, h, dialog_overlay_ ? &*dialog_overlay_ : nullptr);
  }

  static std::string join(const std::vector<std::string>& calls) {
    std::string s;
    for (const auto& c : calls) s += (s.empty() ? "\"" : ", \"") + c + "\"";
    return s;
  }

  const GameAssets& assets_;
  TextMetrics& metrics_;
  const ScriptOptions& options_;
  ScriptScreens* screens_;
  std::string file_;
  std::ostream* out_ = nullptr;
  std::string data_dir_;
  bool temp_dir_ = false;
  std::unique_ptr<Session> session_;
  long long frames_run_ = 0;
  ScriptDialogs dialogs_;
  ScriptAudio audio_;
  RecordingServices services_;
  ScriptDisplay display_;
  std::vector<Press> pending_presses_;
  static constexpr int kDoubleClickFrames = 10;
  std::vector<std::pair<int, Press>> later_presses_;  // frames to wait, then the press
  std::set<int> pending_keys_;
  std::set<int> pending_pad_;
  std::set<int> held_;
  bool away_ = false;  // sent to the background: no frames run until it comes back
  DrawList last_draw_{metrics_};
  std::optional<DialogOverlay> dialog_overlay_;
};

}  // namespace

int run_script(const GameAssets& assets, TextMetrics& metrics, const ScriptOptions& options,
               ScriptScreens* screens, const std::string& name, std::istream& in, std::ostream& out) {
  Runner runner(assets, metrics, options, screens, name);
  return runner.run(in, out);
}

int run_script_files(const GameAssets& assets, TextMetrics& metrics, const ScriptOptions& options,
                     ScriptScreens* screens, const std::vector<std::string>& files, std::ostream& out) {
  int passed = 0, failed = 0, worst = 0;
  for (const auto& file : files) {
    int rc;
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    if (!fs::is_regular_file(file, ec) || !in) {
      out << file << ": cannot read the script" << (fs::is_directory(file, ec) ? " (a folder)" : "") << "\n";
      rc = 2;
    } else {
      rc = run_script(assets, metrics, options, screens, file, in, out);
    }
    if (rc == 0)
      ++passed;
    else
      ++failed;
    worst = std::max(worst, rc);
  }
  out << passed << " passed, " << failed << " failed" << std::endl;
  return worst;
}

}  // namespace lq
