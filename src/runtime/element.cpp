#include "runtime/element.h"

#include <cmath>

#include "runtime/pictures.h"

namespace lq {

void Element::set_timer(double seconds) { timer = std::max(1, int(std::lround(seconds * 60.0))); }

ElementFields Element::all_fields() const {
  ElementFields f = {
      field<Element>("x", &Element::x),
      field<Element>("y", &Element::y),
      field<Element>("visible", &Element::visible),
      field<Element>("frame", &Element::frame),
      field<Element>("alpha", &Element::alpha),
      field<Element>("picture", &Element::picture),
      field<Element>("scale_x", &Element::scale_x),
      field<Element>("scale_y", &Element::scale_y),
      field<Element>("timer", &Element::timer),
  };
  own_fields(f);
  return f;
}

void Element::draw_self(Canvas& canvas) const {
  if (!picture.empty()) canvas.picture(picture, frame, x, y, scale_x, scale_y, alpha);
}

bool Element::area(const PictureCatalog& pictures, Rect& out) const {
  if (picture.empty()) return false;
  const PictureInfo* info = pictures.find(picture);
  if (!info) return false;
  out.left = x - info->origin_x * scale_x;
  out.top = y - info->origin_y * scale_y;
  out.right = out.left + info->width * scale_x;
  out.bottom = out.top + info->height * scale_y;
  if (out.left > out.right) std::swap(out.left, out.right);
  if (out.top > out.bottom) std::swap(out.top, out.bottom);
  return true;
}

}  // namespace lq
