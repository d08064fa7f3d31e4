#include "runtime/fonts.h"

namespace lq {

const FontFace& FontTable::face(std::string_view name) const {
  for (const auto& f : faces_)
    if (f.name == name) return f;
  return faces_.empty() ? fallback_ : faces_.front();
}

}  // namespace lq
