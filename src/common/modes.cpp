#include "common/modes.h"

#include <cstring>

#include "content/poem_bank.h"
#include "content/portrait_bank.h"
#include "content/typed_bank.h"

namespace lq {

namespace {

template <class Level, const Level* (*find)(const std::string&)>
int count_of(const std::string& screen) {
  const Level* l = find(screen);
  return l ? int(l->items.size()) : 0;
}

// The board's first line heads a poem level: the question, the level and how far into it
// the player is; the right end of the line stays free for the verdict's seal. A portrait
// level has all three left of the face, clear of the seal beside the frame. On both the
// middle of the top edge stays free for an award's toast.
constexpr ModeInfo kModes[] = {
    {Mode::Poem,
     "poem",
     "Стихотворный режим",
     "r_vopros",
     "o_sys",
     count_of<PoemLevel, poem_level_for_screen>,
     Answering::Choices,
     {true, 378, 474, "Кто автор этих строк?", 82, 103, "f_card", false, 512, 103, 790, 119, true},
     "r_rejim3",
     "r_choose2",
     "o_lvl",
     "o_visibles1",
     true,
     "closed",
     nullptr,
     "level1.ini",
     "lvl",
     "o_ini2",
     false,
     {{10, "liventsov"}, {18, "goransky"}}},
    {Mode::Typed,
     "typed",
     "Аркадный режим",
     "r_input",
     "o_sys2",
     count_of<TypedLevel, typed_level_for_screen>,
     Answering::Typed,
     {},
     "r_rejim",
     "r_choose",
     "o_level",
     "o_visibles",
     true,
     "vclosed",
     nullptr,
     "level2.ini",
     "llvl",
     "o_ini3",
     true,
     {}},
    {Mode::Portrait,
     "portrait",
     "Портретный режим",
     "r_portret",
     "o_sys3",
     count_of<PortraitLevel, portrait_level_for_screen>,
     Answering::Choices,
     {false, 388, 482, "Кто это?", 160, 92, "f_dost", true, 160, 148, 160, 198, false},
     "r_prejim2",
     "r_choose2",
     "o_portret",
     "o_visibles2",
     false,
     "vclosed",
     "vvclosed1",
     "level3.ini",
     "lllvl",
     "o_ini4",
     true,
     {{5, "talmin"}, {18, "brimzov"}}},
};

}  // namespace

std::span<const ModeInfo> modes() { return kModes; }

const ModeInfo& mode_info(Mode mode) {
  for (const ModeInfo& m : kModes)
    if (m.mode == mode) return m;
  return kModes[0];
}

std::string level_screen(Mode mode, int level) {
  std::string s = mode_info(mode).level_screen;
  return level == 1 ? s : s + std::to_string(level);
}

std::string level_button_kind(Mode mode, int level) {
  return mode_info(mode).button_prefix + std::to_string(level);
}

std::string unlock_flag_name(Mode mode, int level) {
  const ModeInfo& m = mode_info(mode);
  if (level == 2 && m.first_flag) return m.first_flag;
  return m.flag_prefix + std::to_string(level - 1);
}

bool parse_level_screen(const std::string& screen, Mode& mode, int& level) {
  for (const ModeInfo& m : kModes) {
    size_t n = std::strlen(m.level_screen);
    if (screen.compare(0, n, m.level_screen) != 0) continue;
    std::string rest = screen.substr(n);
    if (rest.empty()) {
      level = 1;
    } else {
      if (rest.size() > 2 || rest.find_first_not_of("0123456789") != std::string::npos) continue;
      level = std::stoi(rest);
      if (level < 2 || level > kLevels) continue;
    }
    mode = m.mode;
    return true;
  }
  return false;
}

const ModeInfo* mode_of_grid(const std::string& screen) {
  for (const ModeInfo& m : kModes)
    if (screen == m.grid_screen) return &m;
  return nullptr;
}

}  // namespace lq
