#include "runtime/draw_list.h"

#include <algorithm>

namespace lq {

double Canvas::text_width(std::string_view font, std::string_view text) {
  double widest = 0;
  size_t start = 0;
  while (true) {
    size_t hash = text.find('#', start);
    std::string_view line = text.substr(start, hash == std::string_view::npos ? text.npos : hash - start);
    widest = std::max(widest, metrics().text_width(font, line));
    if (hash == std::string_view::npos) break;
    start = hash + 1;
  }
  return widest;
}

double ApproxMetrics::text_width(std::string_view font, std::string_view line) {
  size_t code_points = 0;
  for (unsigned char c : line)
    if ((c & 0xC0) != 0x80) ++code_points;
  return code_points * fonts_->face(font).size * 0.5;
}

double ApproxMetrics::line_height(std::string_view font) { return fonts_->face(font).size * 1.25; }

void DrawList::picture(std::string_view name, int frame, double x, double y, double scale_x, double scale_y,
                       double alpha) {
  DrawCommand c;
  c.kind = DrawCommand::Picture;
  c.name = name;
  c.frame = frame;
  c.x = x;
  c.y = y;
  c.scale_x = scale_x;
  c.scale_y = scale_y;
  c.alpha = alpha;
  commands_.push_back(std::move(c));
}

void DrawList::text(std::string_view font, double x, double y, std::string_view text, Align align,
                    Color color, double alpha) {
  DrawCommand c;
  c.kind = DrawCommand::Text;
  c.name = font;
  c.text = text;
  c.x = x;
  c.y = y;
  c.align = align;
  c.color = color;
  c.alpha = alpha;
  commands_.push_back(std::move(c));
}

void DrawList::line(double x1, double y1, double x2, double y2, double width, Color color) {
  DrawCommand c;
  c.kind = DrawCommand::Line;
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.width = width;
  c.color = color;
  commands_.push_back(std::move(c));
}

void DrawList::rect(double x, double y, double w, double h, Color color, double alpha) {
  DrawCommand c;
  c.kind = DrawCommand::Rect;
  c.x = x;
  c.y = y;
  c.x2 = x + w;
  c.y2 = y + h;
  c.color = color;
  c.alpha = alpha;
  commands_.push_back(std::move(c));
}

bool DrawList::drew_text_part(const std::string& part) const {
  return std::any_of(commands_.begin(), commands_.end(), [&](const DrawCommand& c) {
    return c.kind == DrawCommand::Text && c.text.find(part) != std::string::npos;
  });
}

bool DrawList::drew_text(const std::string& text) const {
  return std::any_of(commands_.begin(), commands_.end(),
                     [&](const DrawCommand& c) { return c.kind == DrawCommand::Text && c.text == text; });
}

void DrawList::replay(Canvas& target) const {
  for (const auto& c : commands_) {
    switch (c.kind) {
      case DrawCommand::Picture:
        target.picture(c.name, c.frame, c.x, c.y, c.scale_x, c.scale_y, c.alpha);
        break;
      case DrawCommand::Text:
        target.text(c.name, c.x, c.y, c.text, c.align, c.color, c.alpha);
        break;
      case DrawCommand::Line:
        target.line(c.x, c.y, c.x2, c.y2, c.width, c.color);
        break;
      case DrawCommand::Rect:
        target.rect(c.x, c.y, c.x2 - c.x, c.y2 - c.y, c.color, c.alpha);
        break;
    }
  }
}

}  // namespace lq

namespace lq {

std::string wrap_text(TextMetrics& metrics, std::string_view font, std::string_view text, double width) {
  std::string out, line;
  auto flush_word = [&](const std::string& word) {
    std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && metrics.text_width(font, candidate) > width) {
      out += line + "#";
      line = word;
    } else {
      line = candidate;
    }
  };
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '#') {
      if (!word.empty()) flush_word(word);
      word.clear();
      if (c == '#') {
        out += line + "#";
        line.clear();
      }
    } else {
      word += c;
    }
  }
  if (!word.empty()) flush_word(word);
  out += line;
  return out;
}

}  // namespace lq
