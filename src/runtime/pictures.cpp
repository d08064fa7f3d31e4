#include "runtime/pictures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace lq {

namespace {

double attribute_number(const std::string& tag, const std::string& attr) {
  size_t pos = 0;
  while ((pos = tag.find(attr, pos)) != std::string::npos) {
    bool starts_word = pos == 0 || tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                       tag[pos - 1] == '\r';
    size_t eq = pos + attr.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (starts_word && eq < tag.size() && tag[eq] == '=') {
      size_t q = tag.find_first_of("\"'", eq);
      if (q == std::string::npos) return 0;
      return std::atof(tag.c_str() + q + 1);
    }
    pos = eq;
  }
  return 0;
}

// The start of an SVG file, up to the end of its root element's tag: all the size needs,
// without reading a whole picture at start-up.
std::string svg_head(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head;
  char buf[1024];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    head.append(buf, size_t(in.gcount()));
    size_t root = head.find("<svg");
    if (root != std::string::npos && head.find('>', root) != std::string::npos) break;
    if (head.size() > (1u << 20)) break;
  }
  return head;
}

}  // namespace

bool read_svg_size(const std::string& svg_text, double& width, double& height) {
  size_t start = svg_text.find("<svg");
  if (start == std::string::npos) return false;
  size_t end = svg_text.find('>', start);
  std::string tag = svg_text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  width = attribute_number(tag, "width");
  height = attribute_number(tag, "height");
  return width > 0 && height > 0;
}

void PictureCatalog::add(const std::string& name, PictureInfo info) {
  if (auto o = origins_.find(name); o != origins_.end()) {
    info.origin_x = o->second.first;
    info.origin_y = o->second.second;
  }
  pictures_[name] = std::move(info);
}

void PictureCatalog::set_origin(const std::string& name, double x, double y) {
  origins_[name] = {x, y};
  if (auto it = pictures_.find(name); it != pictures_.end()) {
    it->second.origin_x = x;
    it->second.origin_y = y;
  }
}

const PictureInfo* PictureCatalog::find(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

bool PictureCatalog::load_dir(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return false;
  dir_ = dir;
  std::vector<std::string> stems;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".svg") stems.push_back(entry.path().stem().string());
  std::sort(stems.begin(), stems.end());
  auto has = [&](const std::string& s) { return std::binary_search(stems.begin(), stems.end(), s); };
  std::map<std::string, std::vector<std::pair<int, std::string>>> frames;
  for (const auto& stem : stems) {
    size_t us = stem.rfind('_');
    bool is_frame = false;
    if (us != std::string::npos && us + 1 < stem.size() &&
        std::all_of(stem.begin() + us + 1, stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      std::string base = stem.substr(0, us);
      if (has(base + "_0")) {
        frames[base].push_back({std::atoi(stem.c_str() + us + 1), stem});
        is_frame = true;
      }
    }
    if (!is_frame) frames[stem].push_back({0, stem});
  }
  for (auto& [name, list] : frames) {
    std::sort(list.begin(), list.end());
    PictureInfo info;
    for (const auto& [n, stem] : list) info.frame_files.push_back((fs::path(dir) / (stem + ".svg")).string());
    read_svg_size(svg_head(info.frame_files.front()), info.width, info.height);
    info.origin_x = info.width / 2;
    info.origin_y = info.height / 2;
    add(name, std::move(info));
  }
  return true;
}

}  // namespace lq
