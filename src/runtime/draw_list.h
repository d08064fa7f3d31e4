// A frame's drawing kept as a list: the window replays it, the headless runner reads the
// texts drawn and replays it for screenshots, and a dialog shows it frozen underneath.
#pragma once
#include <string>
#include <vector>

#include "runtime/canvas.h"

namespace lq {

struct DrawCommand {
  enum Kind { Picture, Text, Line, Rect } kind = Picture;
  std::string name;  // picture name, or font name for text
  std::string text;
  int frame = 0;
  double x = 0, y = 0, x2 = 0, y2 = 0;
  double scale_x = 1, scale_y = 1, alpha = 1, width = 1;
  Align align = Align::Left;
  Color color{};
};

class DrawList : public Canvas {
 public:
  explicit DrawList(TextMetrics& metrics) : metrics_(&metrics) {}
  void picture(std::string_view name, int frame, double x, double y, double scale_x, double scale_y,
               double alpha) override;
  void text(std::string_view font, double x, double y, std::string_view text, Align align, Color color,
            double alpha) override;
  void line(double x1, double y1, double x2, double y2, double width, Color color) override;
  void rect(double x, double y, double w, double h, Color color, double alpha) override;
  TextMetrics& metrics() override { return *metrics_; }

  void clear() { commands_.clear(); }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  bool drew_text(const std::string& text) const;       // exactly this text
  bool drew_text_part(const std::string& part) const;  // a text holding this
  void set_metrics(TextMetrics& metrics) { metrics_ = &metrics; }
  void replay(Canvas& target) const;

 private:
  TextMetrics* metrics_;
  std::vector<DrawCommand> commands_;
};

}  // namespace lq
