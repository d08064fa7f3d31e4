#include "runtime/value.h"

#include <cstdio>

namespace lq {

std::string to_text(const Value& v) {
  if (!is_number(v)) return std::get<std::string>(v);
  double d = std::get<double>(v);
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(d));
    return buf;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", d);
  return buf;
}

}  // namespace lq
