#include "services/services.h"

#include <algorithm>

namespace lq {

bool ServiceLog::has(const std::string& call) const {
  return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
}

int ServiceLog::count(const std::string& name) const {
  return int(std::count_if(calls_.begin(), calls_.end(), [&](const std::string& c) {
    return c == name || (c.size() > name.size() && c.compare(0, name.size(), name) == 0 && c[name.size()] == ' ');
  }));
}

}  // namespace lq
