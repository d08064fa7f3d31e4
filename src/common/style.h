// The game's look in code: the palette and the named fonts (docs/style.md lists both).
#pragma once
#include "runtime/canvas.h"
#include "runtime/fonts.h"
#include "runtime/pictures.h"

namespace lq {

namespace colors {
constexpr Color kInk{0x2b, 0x21, 0x18};
constexpr Color kPaper{0xf4, 0xea, 0xd5};
constexpr Color kSepia{0x6b, 0x4f, 0x32};
constexpr Color kRed{0x9e, 0x2b, 0x25};
constexpr Color kGreen{0x2f, 0x6b, 0x3a};
constexpr Color kGold{0xb8, 0x86, 0x2b};
constexpr Color kBars{0xd9, 0xc5, 0x9a};  // paper edge: the bars beside the room
}  // namespace colors

// Every named font: face file and size in room units.
const FontTable& game_fonts();

// Pictures whose origin is not their centre: panels that place their text at their own
// position put the origin near the top, where the title line goes.
void set_picture_origins(PictureCatalog& pictures);

}  // namespace lq
