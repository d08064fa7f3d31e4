#include "content/portrait_bank.h"

namespace lq {

namespace {
#include "content/portrait_bank_data.inc"
}  // namespace

std::span<const PortraitLevel> portrait_bank() { return kPortraitLevels; }

const PortraitLevel* portrait_level_for_screen(const std::string& screen) {
  for (const auto& level : kPortraitLevels)
    if (screen == level.screen) return &level;
  return nullptr;
}

std::span<const PortraitKind> portrait_kinds() { return kPortraitKinds; }

const PortraitKind* portrait_kind(const std::string& kind) {
  for (const auto& k : kPortraitKinds)
    if (kind == k.kind) return &k;
  return nullptr;
}

}  // namespace lq
