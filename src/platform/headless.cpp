// The headless runner: the real game loop with no window, driven by scenario scripts.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/app.h"
#include "platform/sdl_canvas.h"
#include "runtime/world.h"
#include "shell/game.h"
#include "shell/system.h"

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
          case 'n': t.text += '\n'; break;
          case 'r': t.text += '\r'; break;
          case 't': t.text += '\t'; break;
          case '"': t.text += '"'; break;
          case '\\': t.text += '\\'; break;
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
          default: throw ScriptError(std::string("unknown escape \\") + e);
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

bool parse_double(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return *end == '\0';
}

int key_by_name(const std::string& name) {
  static const std::pair<const char*, int> names[] = {
      {"space", keys::kSpace}, {"enter", keys::kEnter}, {"backspace", keys::kBackspace},
      {"delete", keys::kDelete}, {"left", keys::kLeft}, {"right", keys::kRight},
      {"up", keys::kUp},       {"down", keys::kDown},   {"home", keys::kHome},
      {"end", keys::kEnd},     {"escape", keys::kEscape},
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

class HeadlessDialogs : public Dialogs {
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

class HeadlessServices : public Services {
 public:
  std::vector<std::string> calls;
  void start_store() override { calls.push_back("start_store"); }
  void start_analytics(const std::string& id, int v) override {
    calls.push_back("start_analytics " + id + " " + std::to_string(v));
  }
  void open_url(const std::string& address) override { calls.push_back("open_url " + address); }
};

// Shared by every script of a run: the names, pictures and fonts.
struct Shared {
  Registry registry;
  PictureCatalog pictures;
  std::unique_ptr<FontCache> fonts;
  std::unique_ptr<TtfMetrics> ttf;
  ApproxMetrics approx;
  TextMetrics* metrics = nullptr;
  std::string asset_dir;
};

class Runner {
 public:
  Runner(Shared& shared, const Options& options, std::string file) : shared_(shared), options_(options), file_(std::move(file)) {}
  ~Runner() {
    world_.reset();
    if (temp_dir_) {
      std::error_code ec;
      fs::remove_all(data_dir_, ec);
    }
  }

  // 0 passed, 1 an expectation failed, 2 the script cannot be read or run.
  int run() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
      std::cout << file_ << ": cannot read the script\n";
      return 2;
    }
    if (!prepare_data_dir()) return 2;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      try {
        auto tokens = tokenize(line);
        if (tokens.empty()) continue;
        std::string got;
        if (!execute(tokens, got)) {
          std::cout << file_ << ":" << number << ": " << line << ": got " << got << "\n";
          return 1;
        }
      } catch (const ScriptError& e) {
        std::cout << file_ << ":" << number << ": " << line << ": script error: " << e.what() << "\n";
        return 2;
      } catch (const std::exception& e) {
        std::cout << file_ << ":" << number << ": " << line << ": error: " << e.what() << "\n";
        return 2;
      }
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
      std::cout << file_ << ": cannot make a temporary data folder\n";
      return false;
    }
    data_dir_ = buf.data();
    temp_dir_ = true;
    return true;
  }

  World& world() {
    if (!world_) throw ScriptError("the game is not running");
    return *world_;
  }

  void start() {
    if (world_) throw ScriptError("the game is already running");
    Settings settings;
    settings.debug_keys = true;
    settings.seed = options_.seed;
    settings.store_url = LITQUIZ_STORE_URL;
    settings.analytics_id = LITQUIZ_ANALYTICS_ID;
    world_ = std::make_unique<World>(shared_.registry, shared_.pictures, IniStorage(data_dir_),
                                     Platform{&dialogs_, &services_, &display_, shared_.metrics}, settings);
    start_game(*world_);
    for (int i = 0; i < 600 && world_->screen() != "r_menu"; ++i) run_one_frame();
    run_one_frame();  // the menu's first frame
  }

  void stop_if_ended() {
    if (world_ && world_->ended()) world_.reset();
  }

  void run_one_frame() {
    FrameInput in;
    in.presses = std::move(pending_presses_);
    pending_presses_.clear();
    in.pressed = std::move(pending_keys_);
    pending_keys_.clear();
    in.held = held_;
    for (int k : in.pressed) in.held.insert(k);
    world_->run_frame(in);
    last_draw_ = world_->draw_list();
  }

  void frames(long long n) {
    world();  // a script error when the game is not running
    dialogs_.shown.clear();
    for (long long i = 0; i < n && world_ && !world_->ended(); ++i) run_one_frame();
    stop_if_ended();
  }

  Element* element_of(const std::string& kind, int index) {
    if (!shared_.registry.has_kind(kind)) throw ScriptError("unknown kind: " + kind);
    return world().find_nth(kind, index);
  }

  // PATH: global.FIELD, KIND.FIELD, KIND[I].FIELD. False when the element is absent.
  bool resolve(const std::string& path, Value& value, std::function<bool(const Value&)>* setter) {
    size_t dot = path.find('.');
    if (dot == std::string::npos) throw ScriptError("not a path: " + path);
    std::string owner = path.substr(0, dot), name = path.substr(dot + 1);
    if (owner == "global") {
      const auto* f = find_field(GlobalState::fields(), name);
      if (!f) throw ScriptError("unknown field: " + path);
      value = f->get(world().global);
      if (setter) *setter = [this, f](const Value& v) { return f->set(world().global, v); };
      return true;
    }
    int index = 0;
    if (size_t br = owner.find('['); br != std::string::npos) {
      if (owner.back() != ']') throw ScriptError("bad index: " + owner);
      index = std::atoi(owner.c_str() + br + 1);
      owner = owner.substr(0, br);
    }
    Element* e = element_of(owner, index);
    if (!e) {
      // The field must still be one the kind has.
      auto probe = shared_.registry.make(owner);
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
      world_.reset();
      if (cmd == "restart") start();
      return true;
    }
    if (cmd == "kill") {
      need(t, 1);
      world();
      world_.reset();
      return true;
    }
    if (cmd == "frame") {
      long long n = 1;
      if (t.size() == 2) {
        double d;
        if (!parse_double(t[1].text, d) || d < 0) throw ScriptError("bad frame count");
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
      if (!parse_double(t[1].text, s) || s < 0) throw ScriptError("bad number of seconds");
      frames(std::llround(s * 60.0));
      return true;
    }
    if (cmd == "goto") {
      need(t, 2);
      if (!shared_.registry.has_screen(t[1].text)) throw ScriptError("unknown screen: " + t[1].text);
      world().goto_screen(t[1].text);
      world().apply_screen_change();
      world().settle();
      stop_if_ended();
      return true;
    }
    if (cmd == "click") {
      if (t.size() != 2 && t.size() != 3) throw ScriptError("wrong number of words");
      int index = t.size() == 3 ? std::atoi(t[2].text.c_str()) : 0;
      Element* e = element_of(t[1].text, index);
      if (!e) throw ScriptError("no element " + t[1].text + " [" + std::to_string(index) + "] to click");
      Rect r;
      if (e->area(world().pictures(), r))
        pending_presses_.push_back({r.centre_x(), r.centre_y()});
      else
        pending_presses_.push_back({e->x, e->y});
      return true;
    }
    if (cmd == "click-at") {
      need(t, 3);
      double x, y;
      if (!parse_double(t[1].text, x) || !parse_double(t[2].text, y)) throw ScriptError("bad coordinates");
      world();
      pending_presses_.push_back({x, y});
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
      if (!setter(token_value(t[2]))) throw ScriptError("wrong type of value for " + t[1].text);
      return true;
    }
    if (cmd == "print") {
      need(t, 2);
      Value v;
      if (resolve(t[1].text, v, nullptr))
        std::cout << t[1].text << " = " << shown(v) << "\n";
      else
        std::cout << t[1].text << " = <absent>\n";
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
      dialog_overlay_ = {t[2].text, t[3].text == "question"};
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
      bool running = world_ != nullptr;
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
      const std::string* v = doc.value(t[3].text, t[4].text);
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
      if (!shared_.registry.has_kind(t[2].text)) throw ScriptError("unknown kind: " + t[2].text);
      int n = world().count(t[2].text);
      got = std::to_string(n) + " of them";
      return (what == "exists") == (n > 0);
    }
    if (what == "count") {
      need(t, 4);
      if (!shared_.registry.has_kind(t[2].text)) throw ScriptError("unknown kind: " + t[2].text);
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
    if (what == "dialog") {
      need(t, 3);
      got = "no such dialog";
      for (const auto& s : dialogs_.shown) {
        if (s == t[2].text) return true;
        got = "\"" + s + "\"";
      }
      return false;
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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw ScriptError("cannot make a picture");
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
      SDL_FreeSurface(surface);
      throw ScriptError("no software renderer");
    }
    {
      SdlCanvas canvas(r, shared_.pictures, *shared_.fonts, *shared_.metrics);
      canvas.set_output(w, h);
      canvas.begin_frame();
      last_draw_.replay(canvas);
      if (dialog_overlay_) DialogLook::draw(canvas, dialog_overlay_->first, dialog_overlay_->second);
      SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    int rc = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) throw ScriptError("cannot write " + file);
  }

  Shared& shared_;
  const Options& options_;
  std::string file_;
  std::string data_dir_;
  bool temp_dir_ = false;
  std::unique_ptr<World> world_;
  HeadlessDialogs dialogs_;
  HeadlessServices services_;
  Display display_;
  std::vector<Point> pending_presses_;
  std::set<int> pending_keys_;
  std::set<int> held_;
  DrawList last_draw_{shared_.approx};
  std::optional<std::pair<std::string, bool>> dialog_overlay_;
};

}  // namespace

int run_headless(const Options& options) {
  if (options.scripts.empty()) {
    std::cerr << "litquiz: --headless needs --script FILE\n";
    return 2;
  }
  SDL_Init(0);
  TTF_Init();
  auto shared = std::make_unique<Shared>();
  register_game(shared->registry);
  shared->asset_dir = find_asset_dir();
  shared->pictures.load_dir(shared->asset_dir);
  shared->fonts = std::make_unique<FontCache>((fs::path(shared->asset_dir) / "fonts").string());
  shared->ttf = std::make_unique<TtfMetrics>(*shared->fonts);
  shared->metrics = shared->ttf.get();
  int passed = 0, failed = 0, worst = 0;
  for (const auto& script : options.scripts) {
    int rc;
    {
      Runner runner(*shared, options, script);
      rc = runner.run();
    }
    if (rc == 0)
      ++passed;
    else
      ++failed;
    worst = std::max(worst, rc);
  }
  std::cout << passed << " passed, " << failed << " failed" << std::endl;
  return worst;
}

}  // namespace lq
