#include "services/desktop.h"

namespace lq {

// Every size code gets the standard banner: code 1 is the only one the game asks for.
void HouseAdverts::add_banner(const std::string& unit, int /*size code*/) {
  int number = banner_.number + 1;
  banner_ = Banner{true, unit, 0, 0, kBannerWidth, kBannerHeight, number};
}

void HouseAdverts::move_banner(int x, int y) {
  if (!banner_.added) return;
  banner_.x = x;
  banner_.y = y;
}

void HouseAdverts::start_interstitials(const std::string& unit) {
  started_ = true;
  interstitial_unit_ = unit;
}

// A load before the service is started, or while the house adverts are off, brings nothing;
// a second load while one is on its way or waiting changes nothing.
void HouseAdverts::load_interstitial() {
  if (!started_ || !enabled || loading_) return;
  loading_ = true;
  loaded_at_ = frames_;
}

std::string HouseAdverts::interstitial_status() {
  if (!loading_) return "Not loaded";
  return frames_ - loaded_at_ >= load_frames ? "Ready" : "Loading";
}

// Only a ready card is shown, and each load gives one showing.
void HouseAdverts::show_interstitial() {
  if (interstitial_status() != "Ready") return;
  loading_ = false;
  int number = cards_shown_++;
  if (present_card) present_card(number);
}

void HouseAdverts::reset() {
  banner_ = Banner{};
  interstitial_unit_.clear();
  started_ = false;
  loading_ = false;
  cards_shown_ = 0;
}

}  // namespace lq
