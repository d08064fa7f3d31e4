// Named fonts: each name stands for a face file and a size in room units. The game supplies
// its table; the window opens the faces from it and the headless runs measure by it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lq {

struct FontFace {
  std::string name;  // font0, f_dost ...
  std::string file;  // the face's file in the asset folder's fonts/
  int size = 26;     // room units
};

class FontTable {
 public:
  FontTable() = default;
  explicit FontTable(std::vector<FontFace> faces) : faces_(std::move(faces)) {}
  // The face of a name; an unknown name gets the first face (or a bare default).
  const FontFace& face(std::string_view name) const;
  const std::vector<FontFace>& faces() const { return faces_; }

 private:
  std::vector<FontFace> faces_;
  FontFace fallback_{"", "", 26};
};

}  // namespace lq
