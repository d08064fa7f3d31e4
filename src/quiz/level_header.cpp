#include "quiz/level_header.h"

#include "common/modes.h"
#include "common/quiz_controller.h"
#include "common/style.h"
#include "quiz/panels.h"
#include "runtime/world.h"

namespace lq {

int question_count(const std::string& screen) {
  Mode mode;
  int level;
  if (!parse_level_screen(screen, mode, level)) return 0;
  return mode_info(mode).question_count(screen);
}

void QuestionProgress::on_draw(World& world, Canvas& canvas) {
  QuizController* sys = quiz_controller(world);
  int count = question_count(world.screen());
  if (!sys || sys->otvet < 0 || sys->otvet >= count || world.exists<LevelCompletePanel>()) return;
  std::string s = "Вопрос " + std::to_string(sys->otvet + 1) + " из " + std::to_string(count);
  constexpr const char* kFont = "f_pod2";
  double h = world.metrics().line_height(kFont);
  double left = right ? x - world.metrics().text_width(kFont, s) : x;
  canvas.text(kFont, left, y - h / 2, s, right ? Align::Left : Align::Center, colors::kSepia, alpha);
}

void QuestionProgress::own_fields(ElementFields& f) const {
  f.push_back(field<Element>("right", &QuestionProgress::right));
}

}  // namespace lq
