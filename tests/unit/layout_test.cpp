// Every screen as a player meets it, measured with the game's own fonts: no text leaves the
// picture it is written on, nothing drawn later covers a text but the panels that stand
// over a level on purpose, and everything that takes a press is a finger wide both ways on
// a 6.5-inch 2400×1080 phone held in landscape.
//
// The widths come from SDL_ttf, as the window's: the library is opened at run time (these
// tests link no SDL), the faces from the build's asset folder. A text is measured at the
// room size the game lays out with and at the sizes a window draws it at, the widest kept:
// glyphs rounded to whole pixels are not quite proportional.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "achievements/awards.h"
#include "build_config.h"
#include "common/global_state.h"
#include "common/quiz_controller.h"
#include "common/style.h"
#include "game/navigation.h"
#include "host/dialog_look.h"
#include "levels/level_buttons.h"
#include "quiz/level_header.h"
#include "runtime/world.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;
using lq::DrawCommand;
using lq::Rect;

// ---- a finger's width -------------------------------------------------------------------

// 48 dp, the least a touch target should be, on the phone: 2400×1080 pixels over 6.5
// inches, the room fitted to its height.
double finger() {
  const double ppi = std::hypot(2400.0, 1080.0) / 6.5;
  const double room_scale = std::min(2400.0 / lq::kRoomWidth, 1080.0 / lq::kRoomHeight);
  return 48 * (ppi / 160) / room_scale;
}

// ---- the fonts, as the window measures them ---------------------------------------------

struct TtfFont;
class TtfLibrary {
 public:
  TtfLibrary() {
    lib_ = dlopen("libSDL2_ttf-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib_) return;
    init_ = reinterpret_cast<int (*)()>(dlsym(lib_, "TTF_Init"));
    open_ = reinterpret_cast<TtfFont* (*)(const char*, int)>(dlsym(lib_, "TTF_OpenFont"));
    close_ = reinterpret_cast<void (*)(TtfFont*)>(dlsym(lib_, "TTF_CloseFont"));
    size_ = reinterpret_cast<int (*)(TtfFont*, const char*, int*, int*)>(dlsym(lib_, "TTF_SizeUTF8"));
    skip_ = reinterpret_cast<int (*)(const TtfFont*)>(dlsym(lib_, "TTF_FontLineSkip"));
    ascent_ = reinterpret_cast<int (*)(const TtfFont*)>(dlsym(lib_, "TTF_FontAscent"));
    descent_ = reinterpret_cast<int (*)(const TtfFont*)>(dlsym(lib_, "TTF_FontDescent"));
    ok_ = init_ && open_ && close_ && size_ && skip_ && ascent_ && descent_ && init_() == 0;
  }
  ~TtfLibrary() {
    for (auto& [key, f] : fonts_)
      if (f) close_(f);
  }
  bool ok() const { return ok_; }
  // A named face at `px` pixels, opened once.
  TtfFont* font(const std::string& name, int px) {
    const lq::FontFace& face = lq::game_fonts().face(name);
    auto key = std::make_pair(face.file, px);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    std::string path = (fs::path(lq::build_config::kBuildAssets) / "fonts" / face.file).string();
    return fonts_[key] = open_(path.c_str(), px);
  }
  int width(TtfFont* f, const std::string& text) {
    int w = 0, h = 0;
    size_(f, text.c_str(), &w, &h);
    return w;
  }
  int line_skip(TtfFont* f) { return skip_(f); }
  int ascent(TtfFont* f) { return ascent_(f); }
  int descent(TtfFont* f) { return descent_(f); }

 private:
  void* lib_ = nullptr;
  bool ok_ = false;
  int (*init_)() = nullptr;
  TtfFont* (*open_)(const char*, int) = nullptr;
  void (*close_)(TtfFont*) = nullptr;
  int (*size_)(TtfFont*, const char*, int*, int*) = nullptr;
  int (*skip_)(const TtfFont*) = nullptr;
  int (*ascent_)(const TtfFont*) = nullptr;
  int (*descent_)(const TtfFont*) = nullptr;
  std::map<std::pair<std::string, int>, TtfFont*> fonts_;
};

TtfLibrary& ttf() {
  static TtfLibrary library;
  return library;
}

// The output scales a text is drawn at: 1024×576, 1280×720, 1920×1080 (and the 2400×1080
// phone), 2560×1440.
constexpr double kScales[] = {1.0, 1.25, 1.875, 2.5};

int pixel_size(const std::string& font, double scale) {
  return std::max(1, int(std::lround(lq::game_fonts().face(font).size * scale)));
}

// What the game lays out with: the faces at their room sizes.
class RoomMetrics : public lq::TextMetrics {
 public:
  double text_width(std::string_view font, std::string_view line) override {
    std::string f(font);
    return ttf().width(ttf().font(f, pixel_size(f, 1)), std::string(line));
  }
  double line_height(std::string_view font) override {
    std::string f(font);
    return ttf().line_skip(ttf().font(f, pixel_size(f, 1)));
  }
};

// How wide a line comes out on the screen, in room units: the widest of the output scales.
double drawn_width(const std::string& font, const std::string& line) {
  double widest = 0;
  for (double s : kScales)
    widest = std::max(widest, ttf().width(ttf().font(font, pixel_size(font, s)), line) / s);
  return widest;
}
// Where the ink of a line lies below the top of its drawn text, in room units: from the
// height of a capital (taken as three quarters of the size) over the baseline down to the
// face's descent under it. The room above the capitals, which the faces keep for accents,
// may overhang a frame.
struct InkBand {
  double top = 1e9, bottom = 0;
};
InkBand ink_band(const std::string& font) {
  InkBand band;
  for (double s : kScales) {
    TtfFont* f = ttf().font(font, pixel_size(font, s));
    double baseline = ttf().ascent(f) / s, size = pixel_size(font, s) / s;
    band.top = std::min(band.top, baseline - 0.75 * size);
    band.bottom = std::max(band.bottom, baseline - ttf().descent(f) / s);
  }
  return band;
}

// ---- what a frame shows -----------------------------------------------------------------

// Where text may go on a picture, in the picture's own units (docs/style.md, "Where text
// goes"); a picture not listed keeps its text 4 units inside its edges.
struct Calm {
  double left, top, right, bottom;
};
const std::map<std::string, Calm>& calm_areas() {
  static const std::map<std::string, Calm> areas = {
      {"s_bg", {30, 30, 994, 546}},
      {"s_bg_menu", {380, 30, 1000, 546}},
      {"s_button", {46, 0, 334, 76}},
      {"s_button_half", {46, 0, 258, 76}},
      {"s_dalee", {12, 0, 186, 72}},
      {"s_dalee2", {14, 0, 186, 999}},
      {"s_clock", {48, 0, 112, 64}},
      {"s_board", {20, 18, 860, 192}},
      {"s_answer", {16, 0, 424, 76}},
      {"s_table3", {16, 16, 604, 304}},
      {"s_table8", {16, 16, 544, 224}},
      {"s_paper", {24, 26, 520, 212}},
      {"s_popup", {20, 24, 800, 236}},
      {"s_dialog", {20, 24, 660, 276}},
      {"s_mode_quiz", {20, 186, 300, 254}},
      {"s_mode_typed", {20, 186, 300, 254}},
      {"s_mode_poem", {20, 186, 300, 254}},
      {"s_mode_portrait", {20, 186, 300, 254}},
      {"s_slip", {20, 0, 400, 64}},
      {"s_count", {3, 2, 33, 32}},
      {"s_count_wide", {3, 2, 61, 32}},
      // The shop's cards: the name and the price inside the double rule (inset 11).
      {"s_live", {14, 4, 158, 160}},
      {"s_stime", {14, 4, 158, 160}},
      {"s_podsk", {14, 4, 158, 160}},
      {"s_snext", {14, 4, 158, 160}},
      {"s_smoney", {14, 4, 158, 160}},
      {"s_timedel", {14, 4, 158, 160}},
  };
  return areas;
}

struct Shape {
  std::string name;  // the picture, or "rect"
  Rect box;          // on the room
  Rect calm;         // where its text may go
  size_t order;      // its place in the frame's drawing
};

struct Line {
  std::string font, text;
  Rect box;
  size_t order;
};

// The pictures and filled rectangles of a frame, and every line of text, in drawing order.
struct Frame {
  std::vector<Shape> shapes;
  std::vector<Line> lines;
};

Frame read_frame(const lq::DrawList& list, const lq::PictureCatalog& pictures, lq::TextMetrics& metrics) {
  Frame f;
  const auto& commands = list.commands();
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    if (c.alpha <= 0.05) continue;
    if (c.kind == DrawCommand::Picture) {
      const lq::PictureInfo* info = pictures.find(c.name);
      if (!info) continue;
      double left = c.x - info->origin_x * c.scale_x, top = c.y - info->origin_y * c.scale_y;
      Shape s{c.name, {left, top, left + info->width * c.scale_x, top + info->height * c.scale_y}, {}, i};
      std::string base = c.name;
      if (base.starts_with("s_toast")) base = "s_toast";
      Calm calm{4, 4, info->width - 4, info->height - 4};
      if (auto it = calm_areas().find(base); it != calm_areas().end()) calm = it->second;
      if (base == "s_toast") calm = {110, 12, 385, 84};  // inside the banner's inner rule
      s.calm = {left + calm.left * c.scale_x, top + calm.top * c.scale_y,
                left + std::min(calm.right, info->width) * c.scale_x,
                top + std::min(calm.bottom, info->height) * c.scale_y};
      f.shapes.push_back(s);
    } else if (c.kind == DrawCommand::Rect) {
      Rect r{c.x, c.y, c.x2, c.y2};
      f.shapes.push_back({"rect", r, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, i});
    } else if (c.kind == DrawCommand::Text) {
      double lh = metrics.line_height(c.name);
      InkBand ink = ink_band(c.name);
      std::string line;
      int index = 0;
      for (size_t start = 0; start <= c.text.size();) {
        size_t hash = c.text.find('#', start);
        line = c.text.substr(start, hash == std::string::npos ? std::string::npos : hash - start);
        if (index > 0 && !line.empty() && line.front() == ' ') line.erase(0, 1);
        if (!line.empty()) {
          double w = drawn_width(c.name, line);
          double left = c.align == lq::Align::Center ? c.x - w / 2 : c.x;
          double top = c.y + index * lh;
          f.lines.push_back({c.name, line, {left, top + ink.top, left + w, top + ink.bottom}, i});
        }
        if (hash == std::string::npos) break;
        start = hash + 1;
        ++index;
      }
    }
  }
  return f;
}

bool inside(const Rect& inner, const Rect& outer, double slack = 0.5) {
  return inner.left >= outer.left - slack && inner.right <= outer.right + slack &&
         inner.top >= outer.top - slack && inner.bottom <= outer.bottom + slack;
}

double overlap_area(const Rect& a, const Rect& b) {
  double w = std::min(a.right, b.right) - std::max(a.left, b.left);
  double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

std::string show(const Rect& r) {
  std::ostringstream s;
  s << "[" << r.left << ".." << r.right << " x " << r.top << ".." << r.bottom << "]";
  return s.str();
}

// Pictures that stand over a screen on purpose and may hide what is below them: the panels
// and notes, the verdict seals, the dialog, the description popups, the dimming, the gilt
// frame round the card bought (hollow, the card reads through it). An award's
// toast passes over a menu's heading for its moment; on a level it covers nothing, the
// level's name least of all.
bool is_overlay(const std::string& picture, bool on_level) {
  static const char* overlays[] = {"rect",     "s_popup", "s_paper", "s_dalee2", "s_table3",     "s_table4",
                                   "s_table8", "s_true",  "s_false", "s_dialog", "s_dialog_btn", "s_table6"};
  for (const char* o : overlays)
    if (picture == o) return true;
  return !on_level && picture.starts_with("s_toast");
}

// Each line lies in the calm area of the topmost shape drawn before it under its middle,
// and no later picture but an overlay covers it.
std::vector<std::string> text_faults(const Frame& f, bool on_level = false) {
  std::vector<std::string> faults;
  for (const Line& line : f.lines) {
    // The topmost picture under the line's middle; or, drawn over that picture, the largest
    // filled rectangle there (a key's body, not the lit band across it).
    const Shape* frame = nullptr;
    auto under = [&](const Shape& s) {
      return s.order < line.order && s.box.contains(line.box.centre_x(), line.box.centre_y());
    };
    for (const Shape& s : f.shapes)
      if (under(s) && s.name != "rect") frame = &s;
    const Shape* body = nullptr;
    auto size = [](const Rect& r) { return (r.right - r.left) * (r.bottom - r.top); };
    for (const Shape& s : f.shapes)
      if (under(s) && s.name == "rect" && (!frame || s.order > frame->order) &&
          (!body || size(s.box) > size(body->box)))
        body = &s;
    if (body) frame = body;
    if (!frame) {
      faults.push_back("\"" + line.text + "\" stands on nothing");
      continue;
    }
    if (!inside(line.box, frame->calm))
      faults.push_back("\"" + line.text + "\" (" + line.font + ") " + show(line.box) + " leaves " +
                       frame->name + " " + show(frame->calm));
    for (const Shape& s : f.shapes)
      if (s.order > line.order && !is_overlay(s.name, on_level) && overlap_area(s.box, line.box) > 4)
        faults.push_back("\"" + line.text + "\" " + show(line.box) + " is covered by " + s.name + " " +
                         show(s.box));
  }
  return faults;
}

// Small pictures that take no press. And the house banner: it stands for the advertising
// service's, which that service sizes (50 dp high on a phone, more than a finger).
bool is_decoration(const std::string& kind) {
  static const char* decorations[] = {"o_time",   "o_pero1",    "o_pero2",     "o_pero3",
                                      "o_pero4",  "o_eng",      "o_but",       "o_money",
                                      "o_table6", "o_locknote", "o_house_ads", "o_systemdost"};
  for (const char* d : decorations)
    if (kind == d) return true;
  return false;
}

// Everything standing in view that takes presses, narrower or lower than a finger, or not
// wholly on the screen.
std::vector<std::string> reach_faults(lq::World& w) {
  std::vector<std::string> faults;
  const Rect room{0, 0, double(lq::kRoomWidth), double(lq::kRoomHeight)};
  for (const auto& e : w.elements()) {
    if (e->removed || !e->visible || e->alpha <= 0.05 || is_decoration(e->kind)) continue;
    Rect r;
    if (!e->area(w.pictures(), r) || overlap_area(r, room) <= 0) continue;
    if (!inside(r, room)) faults.push_back(e->kind + " " + show(r) + " is partly off the screen");
    if (r.right - r.left < finger() || r.bottom - r.top < finger())
      faults.push_back(e->kind + " " + show(r) + " is " + std::to_string(int(r.right - r.left)) + "×" +
                       std::to_string(int(r.bottom - r.top)));
  }
  return faults;
}

// ---- a game measured with the real fonts --------------------------------------------------

class MeasuredGame {
 public:
  MeasuredGame() {
    lq::Settings settings = lq::build_settings();
    settings.debug_keys = 1;
    lq::SessionPlatform platform{&dialogs_, &display_, &metrics_, services_.services()};
    session_ = std::make_unique<lq::Session>(lq::test::source_assets(), dir_.path(), platform, settings, 1);
    session_->start();
    for (int i = 0; i < 600 && world().screen() != "r_menu"; ++i) frame();
    global().money = 999999;  // six digits wherever the balance shows
  }
  lq::World& world() { return session_->world(); }
  lq::GlobalState& global() { return lq::global(world()); }
  lq::TextMetrics& metrics() { return metrics_; }
  void frame(const lq::FrameInput& in = {}) { world().run_frame(in); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void show(const std::string& screen) {
    world().goto_screen(screen);
    world().apply_screen_change();
    frames(2);
  }
  void click(const std::string& kind, int index = 0) {
    lq::Element* e = world().find_nth(kind, index);
    ASSERT_NE(e, nullptr) << kind;
    Rect r;
    lq::FrameInput in;
    in.presses.push_back(
        {e->area(world().pictures(), r) ? lq::Point{r.centre_x(), r.centre_y()} : lq::Point{e->x, e->y}});
    frame(in);
    frame();
  }
  // An award toast at full strength, where the screen lets one show.
  void toast() {
    world().context<lq::ToastQueue>().waiting.push_back({127, 100});
    lq::show_waiting_toast(world());
    if (lq::Element* t = world().find("o_steam2")) t->alpha = 1;
    frame();
    if (lq::Element* t = world().find("o_steam2")) t->alpha = 1;
    frame();
  }
  Frame read() { return read_frame(world().draw_list(), world().pictures(), metrics_); }

 private:
  lq::test::TempDir dir_;
  lq::test::StubDialogs dialogs_;
  lq::test::StubDisplay display_;
  lq::RecordingServices services_;
  RoomMetrics metrics_;
  std::unique_ptr<lq::Session> session_;
};

// Every fault of the frame now showing, each named with where the player is.
void expect_fits(MeasuredGame& g, const std::string& where, bool reach = true) {
  Frame f = g.read();
  EXPECT_FALSE(f.lines.empty()) << where << ": no text drawn";
  lq::Mode mode;
  int level;
  bool on_level = lq::parse_level_screen(g.world().screen(), mode, level);
  for (const auto& fault : text_faults(f, on_level)) ADD_FAILURE() << where << ": " << fault;
  if (reach)
    for (const auto& fault : reach_faults(g.world())) ADD_FAILURE() << where << ": " << fault;
}

class Layout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ttf().ok()) << "SDL_ttf cannot be opened";
    ASSERT_TRUE(fs::exists(fs::path(lq::build_config::kBuildAssets) / "fonts" / "PTF55F.ttf"))
        << "the build's fonts are missing";
  }
};

// ---- the walk ---------------------------------------------------------------------------

// Every screen as it first shows, and with a toast over it.
TEST_F(Layout, EveryScreenFitsWithAndWithoutAToast) {
  for (const auto& screen : lq::test::source_assets().registry().screen_names()) {
    if (screen == "r_init") continue;
    MeasuredGame g;
    g.show(screen);
    expect_fits(g, screen);
    g.toast();
    expect_fits(g, screen + " with a toast", false);
  }
}

// The states a screen passes through: popups, notes, verdicts, the panels that end a level.
TEST_F(Layout, EveryStateOfTheScreensFits) {
  struct Scene {
    const char* name;
    const char* screen;
    std::function<void(MeasuredGame&)> act;
  };
  auto click = [](const char* kind) { return [=](MeasuredGame& g) { g.click(kind); }; };
  auto complete = [](const char* controller, int otvet) {
    return [=](MeasuredGame& g) {
      auto* sys = g.world().find<lq::QuizController>(controller);
      ASSERT_NE(sys, nullptr);
      sys->otvet = otvet;
      sys->money_click = 9999;
      g.frames(2);
    };
  };
  auto lose = [](const char* controller) {
    return [=](MeasuredGame& g) {
      g.world().find<lq::QuizController>(controller)->net = 3;
      g.frames(2);
    };
  };
  const Scene scenes[] = {
      {"the quiz description", "r_choose", click("o_v1")},
      {"the typed-answer description", "r_choose", click("o_v2")},
      {"the portrait description", "r_choose2", click("o_v3")},
      {"the poem description", "r_choose2", click("o_v4")},
      {"a right poem answer", "r_vopros", click("o_button")},
      {"a wrong poem answer", "r_vopros", click("o_button2")},
      {"the poem fifty-fifty", "r_vopros", click("o_pod1")},
      {"the poem reveal", "r_vopros", click("o_50")},
      {"poem level 1 complete", "r_vopros", complete("o_sys", 10)},
      {"poem level 18 complete", "r_vopros18", complete("o_sys", 10)},
      {"poem game over", "r_vopros", lose("o_sys")},
      {"a right portrait answer", "r_portret", click("o_button2")},
      {"the portrait reveal", "r_portret", click("o_50")},
      {"portrait level 1 complete", "r_portret", complete("o_sys3", 5)},
      {"portrait level 18 complete", "r_portret18", complete("o_sys3", 5)},
      {"portrait game over", "r_portret", lose("o_sys3")},
      {"the typed reveal", "r_input", click("o_50")},
      {"a wrong typed word", "r_input",
       [](MeasuredGame& g) {
         g.click("o_a");
         g.click("o_gotovo");
       }},
      {"a right typed word on the keys", "r_input",
       [](MeasuredGame& g) {
         for (const char* key : {"o_p", "o_y", "o_iii", "o_k", "o_i", "o_n"}) g.click(key);
         g.click("o_gotovo");
       }},
      {"a long word and a long line typed", "r_input",
       [](MeasuredGame& g) {
         for (int i = 0; i < 30; ++i) g.click("o_iii2");
         g.world().typed_text += "достопримечательность достопримечательность";
         g.frames(2);
       }},
      {"the alphabet page", "r_input", click("o_klava_levo")},
      {"a poem question timed out", "r_vopros",
       [](MeasuredGame& g) {
         g.world().find<lq::QuizController>("o_sys")->time = 0;
         g.frames(2);
       }},
      {"a locked tile tapped", "r_rejim3", click("o_lvl18")},
      {"done levels", "r_prejim2",
       [](MeasuredGame& g) {
         for (int level = 2; level <= 18; ++level) *lq::unlock_flag(g.world(), lq::Mode::Portrait, level) = 1;
         g.frames(2);
       }},
      {"a purchase made", "r_shop", click("o_stime")},
      {"typed level 1 complete", "r_input", complete("o_sys2", 16)},
      {"typed level 18 complete", "r_input18", complete("o_sys2", 16)},
  };
  for (const auto& scene : scenes) {
    MeasuredGame g;
    g.show(scene.screen);
    scene.act(g);
    expect_fits(g, scene.name);
  }
}

// Every description popup of the shop and the achievements screen, each on its own.
TEST_F(Layout, EveryDescriptionFitsItsPopup) {
  const struct {
    const char* screen;
    std::vector<const char*> buttons;
  } screens[] = {
      {"r_shop", {"o_vlive", "o_vtime", "o_podsk2", "o_vnext", "o_vmoney", "o_vnoone"}},
      {"r_dostijenie",
       {"o_dm", "o_dt", "o_dt2", "o_bv1", "o_bv2", "o_bv3", "o_vtalmin", "o_vbrimzov", "o_vliventsov",
        "o_vgoransky", "o_bv4", "o_vl"}},
  };
  for (const auto& s : screens)
    for (const char* button : s.buttons) {
      MeasuredGame g;
      g.show(s.screen);
      g.click(button);
      expect_fits(g, std::string(s.screen) + " " + button, false);
    }
}

// Every question of every level on its board or with its face, and its choices on the
// answer slips; in the two modes with slips, the verdict, its source and its next button
// once answered right.
TEST_F(Layout, EveryQuestionFitsItsBoardAndSlips) {
  for (lq::Mode mode : {lq::Mode::Poem, lq::Mode::Portrait, lq::Mode::Typed})
    for (int level = 1; level <= 18; ++level) {
      MeasuredGame g;
      std::string screen = lq::level_screen(mode, level);
      g.show(screen);
      int count = lq::question_count(screen);
      ASSERT_GT(count, 0) << screen;
      for (int q = 0; q < count; ++q) {
        std::string where = screen + " question " + std::to_string(q + 1);
        lq::QuizController* sys = lq::quiz_controller(g.world());
        sys->otvet = q;
        sys->time = 20;
        sys->net = 0;
        g.frames(2);
        expect_fits(g, where, false);
        if (mode == lq::Mode::Typed) continue;
        const char* buttons[] = {"o_button", "o_button2", "o_button3", "o_button4"};
        for (int k = 1; k <= 4; ++k)
          if (sys->choice(k) == sys->true_text) g.click(buttons[k - 1]);
        expect_fits(g, where + " answered", false);
        g.world().remove_all("o_true");
        g.world().remove_all("o_dalee");
      }
    }
}

// The game's own dialog: its questions inside the panel, its buttons a finger wide.
TEST_F(Layout, DialogsFitAndTheirButtonsAreAFingerWide) {
  RoomMetrics metrics;
  const char* texts[] = {
      "Вы уверены, что хотите выйти? Все результаты будут утеряны!",
      "Оставьте отзыв в Google Play, если Вам понравилась игра. Вы делаете нас лучше!",
      lq::kLeaveQuestion,
  };
  for (const char* text : texts)
    for (bool question : {true, false}) {
      lq::DrawList list(metrics);
      lq::DialogLook::draw(list, text, question);
      Frame f = read_frame(list, lq::test::source_assets().pictures(), metrics);
      for (const auto& fault : text_faults(f)) ADD_FAILURE() << text << ": " << fault;
    }
  // The press test of a button, walked across it: how wide and how high it answers.
  double wide = 0, high = 0;
  for (double d = -200; d <= 200; d += 0.25) {
    if (lq::DialogLook::on_button({lq::DialogLook::kYesX + d, lq::DialogLook::kButtonsY},
                                  lq::DialogLook::kYesX))
      wide += 0.25;
    if (lq::DialogLook::on_button({lq::DialogLook::kYesX, lq::DialogLook::kButtonsY + d},
                                  lq::DialogLook::kYesX))
      high += 0.25;
  }
  EXPECT_GE(wide, finger());
  EXPECT_GE(high, finger());
}

}  // namespace
