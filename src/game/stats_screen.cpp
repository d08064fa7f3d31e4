// The statistics screen (r_stats): what the player has done in play, mode by mode, with a
// bar a level for the share answered right; the review deck; the writers missed most. And
// the two menu buttons that lead to it and to the review round.
#include "game/stats_screen.h"

#include <algorithm>
#include <string>

#include "common/adverts.h"
#include "common/modes.h"
#include "common/style.h"
#include "common/ui.h"
#include "quiz/learning.h"
#include "quiz/review_round.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace lq {

namespace {

using namespace layout;

constexpr Color kPaperLight{0xfb, 0xf5, 0xe8};
constexpr Color kTrack{0xe8, 0xd9, 0xb5};

// Where the pieces stand: three mode cards across the top, the deck and the writers below.
constexpr double kCardTop = 84, kCardHeight = 242, kCardWidth = 300, kCardGap = 14;
constexpr double kLeft = (kRoomWidth - 3 * kCardWidth - 2 * kCardGap) / 2;
constexpr double kLowerTop = kCardTop + kCardHeight + kCardGap, kLowerBottom = 538;
constexpr const char* kRowFont = "f_small";
constexpr double kPad = 14;

// "1 234": thousands apart, as Russian prints them.
std::string figures(long long n) {
  const std::string digits = std::to_string(n < 0 ? -n : n);
  std::string s = n < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) s += ' ';
    s += digits[i];
  }
  return s;
}

std::string percent(int part, int whole) {
  std::string s;
  if (whole <= 0) return s;
  s += " (";
  s += std::to_string((part * 100 + whole / 2) / whole);
  s += "%)";
  return s;
}

// A card of paper with a sepia rule inside its edge, as the source slips have: a soft shadow
// down and right, the sheet from paper light at the top to paper at the foot.
void card(Canvas& canvas, double x, double y, double w, double h) {
  canvas.rect(x + 4, y + 5, w, h, colors::kSepia, 0.10);
  canvas.rect(x + 2, y + 2, w, h, colors::kSepia, 0.14);
  constexpr int kBands = 12;
  for (int b = 0; b < kBands; ++b) {
    const double t = (b + 0.5) / kBands;
    auto mix = [t](uint8_t top, uint8_t foot) { return static_cast<uint8_t>(top + (foot - top) * t + 0.5); };
    const Color c{mix(kPaperLight.r, colors::kPaper.r), mix(kPaperLight.g, colors::kPaper.g),
                  mix(kPaperLight.b, colors::kPaper.b)};
    canvas.rect(x, y + h * b / kBands, w, h / kBands + 0.5, c, 1);
  }
  const double i = 5;
  canvas.line(x + i, y + i, x + w - i, y + i, 1, colors::kSepia);
  canvas.line(x + i, y + h - i, x + w - i, y + h - i, 1, colors::kSepia);
  canvas.line(x + i, y + i, x + i, y + h - i, 1, colors::kSepia);
  canvas.line(x + w - i, y + i, x + w - i, y + h - i, 1, colors::kSepia);
}

// A label on the left and its figure at the right edge, on one line.
void row(World& world, Canvas& canvas, double x, double right, double y, const std::string& label,
         const std::string& value) {
  canvas.text(kRowFont, x, y, label, Align::Left, colors::kInk, 1);
  double w = world.metrics().text_width(kRowFont, value);
  canvas.text(kRowFont, right - w, y, value, Align::Left, colors::kInk, 1);
}

const char* mode_heading(Mode m) {
  switch (m) {
    case Mode::Poem:
      return "Стихи";
    case Mode::Typed:
      return "Ответ словом";
    case Mode::Portrait:
      return "Портреты";
  }
  return "";
}

// The share answered right, level by level: a bar each, on a pale track; a level not yet
// played has a track and no bar. Levels 1 and 18 are marked under the ends.
void level_chart(Canvas& canvas, const ModeStats& s, double x, double y, double w, double h) {
  const double slot = w / kStatLevels, bar = slot - 4;
  for (int level = 0; level < kStatLevels; ++level) {
    double bx = x + level * slot + 2;
    canvas.rect(bx, y, bar, h, kTrack, 1);
    const int answered = s.answered[size_t(level)];
    if (answered <= 0) continue;
    double share = double(s.right[size_t(level)]) / answered;
    double top = y + h - std::max(2.0, h * share);
    canvas.rect(bx, top, bar, y + h - top, share >= 0.5 ? colors::kGreen : colors::kRed, 1);
  }
  const double label_y = y + h + 2;
  canvas.text("f_small", x + slot / 2, label_y, "1", Align::Center, colors::kSepia, 1);
  canvas.text("f_small", x + w - slot / 2, label_y, std::to_string(kStatLevels), Align::Center,
              colors::kSepia, 1);
  canvas.text("f_small", x + w / 2, label_y, "верно по уровням", Align::Center, colors::kSepia, 1);
}

}  // namespace

void StatsBoard::on_draw(World& world, Canvas& canvas) {
  Learning* l = learning(world);
  if (!l) return;
  TextMetrics& m = world.metrics();
  const double line = m.line_height(kRowFont);
  for (const ModeInfo& mode : modes()) {
    const double x = kLeft + int(mode.mode) * (kCardWidth + kCardGap);
    card(canvas, x, kCardTop, kCardWidth, kCardHeight);
    const ModeStats& s = l->stats.mode(mode.mode);
    const double left = x + kPad, right = x + kCardWidth - kPad;
    canvas.text("f_card", x + kCardWidth / 2, kCardTop + 12, mode_heading(mode.mode), Align::Center,
                colors::kRed, 1);
    double y = kCardTop + 12 + m.line_height("f_card") + 4;
    const int answered = s.total_answered(), right_answers = s.total_right();
    row(world, canvas, left, right, y, "Отвечено", figures(answered));
    y += line;
    row(world, canvas, left, right, y, "Верно", figures(right_answers) + percent(right_answers, answered));
    y += line;
    row(world, canvas, left, right, y, "Лучшая серия", figures(s.best_streak));
    y += line;
    row(world, canvas, left, right, y, "Пройдено уровней",
        std::to_string(s.levels_completed()) + " из " + std::to_string(kStatLevels));
    y += line + 8;
    const double chart_h = kCardTop + kCardHeight - 14 - m.line_height("f_small") - y;
    level_chart(canvas, s, left, y, right - left, chart_h);
  }

  // The deck.
  const double deck_w = (kRoomWidth - 2 * kLeft - kCardGap) * 0.42;
  card(canvas, kLeft, kLowerTop, deck_w, kLowerBottom - kLowerTop);
  const int today = learning_today(world);
  double y = kLowerTop + 12;
  canvas.text("f_card", kLeft + deck_w / 2, y, "Колода повторения", Align::Center, colors::kRed, 1);
  y += m.line_height("f_card") + 4;
  const double dl = kLeft + kPad, dr = kLeft + deck_w - kPad;
  row(world, canvas, dl, dr, y, "Вопросов в колоде", figures(l->deck.size()));
  y += line;
  row(world, canvas, dl, dr, y, "К повторению сегодня", figures(l->deck.due_count(today)));
  y += line;
  row(world, canvas, dl, dr, y, "Выучено", figures(l->deck.learned_count()));
  y += line;
  // How the cards stand in the five boxes, the first box first.
  int boxes[kBoxes] = {};
  for (const ReviewCard& c : l->deck.cards())
    if (!c.learned) boxes[std::clamp(c.box, 1, kBoxes) - 1] += 1;
  std::string spread;
  for (int b = 0; b < kBoxes; ++b) {
    if (b > 0) spread += " · ";
    spread += std::to_string(boxes[b]);
  }
  row(world, canvas, dl, dr, y, "По коробкам 1–5", spread);

  // The writers missed most.
  const double wx = kLeft + deck_w + kCardGap, ww = kRoomWidth - kLeft - wx;
  card(canvas, wx, kLowerTop, ww, kLowerBottom - kLowerTop);
  y = kLowerTop + 12;
  canvas.text("f_card", wx + ww / 2, y, "Чаще всего ошибки", Align::Center, colors::kRed, 1);
  y += m.line_height("f_card") + 4;
  const auto top = l->stats.most_missed(5);
  if (top.empty()) {
    canvas.text(kRowFont, wx + ww / 2, y, "Пока ни одной", Align::Center, colors::kSepia, 1);
    return;
  }
  const double small = m.line_height("f_small") - 1;  // five names inside the rule
  for (size_t i = 0; i < top.size(); ++i) {
    const std::string count = figures(top[i].count);
    const double count_w = m.text_width("f_small", count);
    const std::string& writer = top[i].writer;
    std::string name = std::to_string(i + 1);
    name += ". ";
    // A name too long for its line loses its middle names.
    const double room = ww - 2 * kPad - count_w - 12;
    size_t first = writer.find(' '), last = writer.rfind(' ');
    if (m.text_width("f_small", name + writer) > room && first != std::string::npos && last != first) {
      name.append(writer, 0, first);
      name.append(writer, last, std::string::npos);
    } else {
      name += writer;
    }
    canvas.text("f_small", wx + kPad, y, name, Align::Left, colors::kInk, 1);
    canvas.text("f_small", wx + ww - kPad - count_w, y, count, Align::Left, colors::kRed, 1);
    y += small;
  }
}

// Backspace, Android's back button, leaves as the arrow does.
void StatsBoard::on_key(World& world, int key) {
  if (key == keys::kBackspace) world.goto_screen("r_menu");
}

void ReviewMenuButton::on_draw(World& world, Canvas& canvas) {
  draw_self(canvas);
  Learning* l = learning(world);
  const int due = l ? l->deck.due_count(learning_today(world)) : 0;
  if (due > 0) {
    // The count on a seal at the top right corner, as a hint's stock is shown.
    draw_centred_label(world, canvas, *this, "Повторение", font, color, label_dy);
    Rect r;
    if (!area(world.pictures(), r)) return;
    const std::string n = due > 99 ? "99+" : std::to_string(due);
    const double sx = r.right - 16, sy = r.top + 4;
    canvas.picture(n.size() > 2 ? "s_count_wide" : "s_count", 0, sx, sy, 1, 1, alpha);
    canvas.text("f_small", sx, sy - world.metrics().line_height("f_small") / 2, n, Align::Center,
                colors::kPaper, alpha);
    return;
  }
  // Nothing due: the button says so, under its name.
  TextMetrics& m = world.metrics();
  const double name_h = m.line_height(font), note_h = m.line_height("f_small");
  draw_centred_label(world, canvas, *this, "Повторение", font, color, label_dy - note_h / 2);
  draw_centred_label(world, canvas, *this, "нечего повторять", "f_small", color, label_dy + name_h / 2 - 4);
}

void register_stats_kinds(Registry& r) {
  r.define<StatsBoard>("o_stats_board",
                       "the statistics: per mode, a bar a level; the review deck; the writers missed most");
  r.define_kind("o_review_btn", "«Повторение»: how many questions are due; goes to r_review", [] {
    auto b = std::make_unique<ReviewMenuButton>();
    b->to = "r_review";
    b->picture = "s_button_half";
    b->font = "f_half";
    b->color = colors::kPaper;
    return b;
  });
  r.define_kind("o_stats", "«Статистика»: goes to r_stats", [] {
    auto b = std::make_unique<NavButton>();
    b->to = "r_stats";
    b->picture = "s_button_half";
    b->label = "Статистика";
    b->font = "f_half";
    b->color = colors::kPaper;
    return b;
  });
}

void register_stats_screens(Registry& r) {
  r.add_screen("r_stats", [](World& w) {
    background(w);
    hide_adverts(w);
    title(w, "Статистика");
    back(w, "r_menu");
    w.create("o_stats_board");
  });
}

}  // namespace lq
