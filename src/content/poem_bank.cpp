#include "content/poem_bank.h"

namespace lq {

namespace {
#include "content/poem_bank_data.inc"
}  // namespace

std::span<const PoemLevel> poem_bank() { return kPoemLevels; }

const PoemLevel* poem_level_for_screen(const std::string& screen) {
  for (const auto& level : kPoemLevels)
    if (screen == level.screen) return &level;
  return nullptr;
}

}  // namespace lq
