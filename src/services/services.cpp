#include "services/services.h"

#include <algorithm>

namespace lq {

bool ServiceLog::has(const std::string& call) const {
  return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
}

int ServiceLog::count(const std::string& name) const {
  return int(std::count_if(calls_.begin(), calls_.end(), [&](const std::string& c) {
    return c == name ||
           (c.size() > name.size() && c.compare(0, name.size(), name) == 0 && c[name.size()] == ' ');
  }));
}

void RecordingAdverts::add_banner(const std::string& unit, int size) {
  log_.add("add_banner " + unit + " " + std::to_string(size));
  inner_.add_banner(unit, size);
}

void RecordingAdverts::move_banner(int x, int y) {
  log_.add("move_banner " + std::to_string(x) + " " + std::to_string(y));
  inner_.move_banner(x, y);
}

int RecordingAdverts::banner_width() {
  log_.add("banner_width");
  return inner_.banner_width();
}

int RecordingAdverts::banner_height() {
  log_.add("banner_height");
  return inner_.banner_height();
}

void RecordingAdverts::start_interstitials(const std::string& unit) {
  log_.add("start_interstitials " + unit);
  inner_.start_interstitials(unit);
}

void RecordingAdverts::load_interstitial() {
  log_.add("load_interstitial");
  inner_.load_interstitial();
}

std::string RecordingAdverts::interstitial_status() {
  log_.add("interstitial_status");
  return inner_.interstitial_status();
}

// Recorded before the card shows: in a window the call returns only once it is closed.
void RecordingAdverts::show_interstitial() {
  log_.add("show_interstitial");
  inner_.show_interstitial();
}

}  // namespace lq
