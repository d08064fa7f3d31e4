#include "content/typed_bank.h"

namespace lq {

namespace {
#include "content/typed_bank_data.inc"
}  // namespace

std::span<const TypedLevel> typed_bank() { return kTypedLevels; }

const TypedLevel* typed_level_for_screen(const std::string& screen) {
  for (const auto& level : kTypedLevels)
    if (screen == level.screen) return &level;
  return nullptr;
}

}  // namespace lq
