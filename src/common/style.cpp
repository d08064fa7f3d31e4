#include "common/style.h"

namespace lq {

// PT Serif for reading (PTF55F regular, PTF75F bold), PT Sans for figures and captions
// (PTS55F regular, PTS75F bold). The first row is the body font, and the default.
const FontTable& game_fonts() {
  static const FontTable table({
      {"font0", "PTF55F.ttf", 26},
      {"f_dost", "PTF75F.ttf", 34},
      {"f_time", "PTS75F.ttf", 34},
      {"f_table_lvl", "PTF75F.ttf", 96},
      {"f_table_text", "PTS55F.ttf", 28},
      {"f_pod", "PTF75F.ttf", 36},
      {"f_pod2", "PTS55F.ttf", 24},
      {"f_shop", "PTS75F.ttf", 26},
      {"f_title", "PTF75F.ttf", 48},
      {"f_small", "PTS55F.ttf", 22},
      {"f_card", "PTF75F.ttf", 24},
      {"f_half", "PTF75F.ttf", 30},
      {"f_shop_name", "PTS75F.ttf", 22},
  });
  return table;
}

void set_picture_origins(PictureCatalog& pictures) {
  pictures.set_origin("s_popup", 410, 40);
  pictures.set_origin("s_table8", 280, 70);
}

}  // namespace lq
