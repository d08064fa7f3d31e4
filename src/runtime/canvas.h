// The drawing interface game code draws through. Coordinates are room units (1024 x 576).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/fonts.h"

namespace lq {

constexpr int kRoomWidth = 1024;
constexpr int kRoomHeight = 576;

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Color&) const = default;
};

enum class Align { Left, Center };

// Size of text in a named font, in room units. Shared by the drawing and the headless runs,
// so layouts come out the same with and without a window.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual double text_width(std::string_view font, std::string_view line) = 0;
  virtual double line_height(std::string_view font) = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  // (x, y) is where the picture's origin goes; frame picks the still frame.
  virtual void picture(std::string_view name, int frame, double x, double y, double scale_x, double scale_y,
                       double alpha) = 0;
  // y is the top of the first line; "#" starts a new line; Center centres each line on x.
  virtual void text(std::string_view font, double x, double y, std::string_view text, Align align,
                    Color color, double alpha) = 0;
  virtual void line(double x1, double y1, double x2, double y2, double width, Color color) = 0;
  virtual void rect(double x, double y, double w, double h, Color color, double alpha) = 0;  // filled
  virtual TextMetrics& metrics() = 0;

  double text_width(std::string_view font, std::string_view text);  // widest line
};

// Rough metrics for runs without font files (unit tests): half the size per character.
class ApproxMetrics : public TextMetrics {
 public:
  explicit ApproxMetrics(const FontTable& fonts) : fonts_(&fonts) {}
  double text_width(std::string_view font, std::string_view line) override;
  double line_height(std::string_view font) override;

 private:
  const FontTable* fonts_;
};

}  // namespace lq

namespace lq {
// Breaks text into lines ("#") no wider than `width`, at blanks; existing "#" are kept.
std::string wrap_text(TextMetrics& metrics, std::string_view font, std::string_view text, double width);
}  // namespace lq
