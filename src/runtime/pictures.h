// The catalogue of named pictures: size, origin and frames of every SVG in the asset folder.
// The runtime needs it without a window too (click areas come from picture sizes).
#pragma once
#include <map>
#include <string>
#include <vector>

namespace lq {

struct PictureInfo {
  double width = 0, height = 0;
  double origin_x = 0, origin_y = 0;     // the point placed at the element's position
  std::vector<std::string> frame_files;  // one SVG file per still frame
};

class PictureCatalog {
 public:
  // Reads every *.svg in dir: "NAME.svg" is a one-frame picture, "NAME_0.svg", "NAME_1.svg" ...
  // are the frames of NAME. Sizes come from the svg width/height. Returns false if dir is unreadable.
  bool load_dir(const std::string& dir);
  void add(const std::string& name, PictureInfo info);
  // The point of the picture placed at an element's position, when it is not the centre;
  // kept for pictures added later too.
  void set_origin(const std::string& name, double x, double y);
  const PictureInfo* find(const std::string& name) const;
  const std::map<std::string, PictureInfo>& all() const { return pictures_; }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  std::map<std::string, PictureInfo> pictures_;
  std::map<std::string, std::pair<double, double>> origins_;
};

// Width and height of an SVG document, read from its root element (0 when absent).
bool read_svg_size(const std::string& svg_text, double& width, double& height);

}  // namespace lq
