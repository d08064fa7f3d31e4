// The stand-ins the game uses where none of the real services exists (the desktop, the
// scripts): the game's own house adverts and an analytics service that sends nothing.
#pragma once
#include <functional>
#include <string>

#include "services/interfaces.h"

namespace lq {

// The advertising service played by the game itself. The banner is the standard one of
// 320 x 50 display pixels, wherever the calls put it; the game draws it. An interstitial is
// ready three seconds (of the game's frames) after its load; shown, it is the game's house
// card, once.
class HouseAdverts : public Adverts {
 public:
  static constexpr int kBannerWidth = 320, kBannerHeight = 50;
  static constexpr int kLoadFrames = 180;

  struct Banner {
    bool added = false;
    std::string unit;
    int x = 0, y = 0;  // display pixels, top left
    int width = 0, height = 0;
    int number = 0;  // banners added so far, this one included: the game varies them by it
  };

  void add_banner(const std::string& unit, int size_code) override;
  void move_banner(int x, int y) override;
  int banner_width() override { return banner_.width; }
  int banner_height() override { return banner_.height; }
  void start_interstitials(const std::string& unit) override;
  void load_interstitial() override;
  std::string interstitial_status() override;
  void show_interstitial() override;
  HouseAdverts* house() override { return this; }

  // ---- the stand-in's own side ----------------------------------------------------------
  void tick() { ++frames_; }  // one frame of the game has run
  // A new run: no banner and nothing loaded; the switches below stay.
  void reset();
  const Banner& banner() const { return banner_; }
  int cards_shown() const { return cards_shown_; }

  // Off (--no-ads): the calls are taken as before, but no banner is drawn and no card ever
  // gets ready.
  bool enabled = true;
  // Frames from a load to "Ready".
  int load_frames = kLoadFrames;
  // Shows the house card number N (from 0) and returns when the player has closed it. With
  // none (headless), the card closes at once.
  std::function<void(int)> present_card;

 private:
  Banner banner_;
  std::string interstitial_unit_;
  bool started_ = false;
  bool loading_ = false;
  long long loaded_at_ = 0;
  long long frames_ = 0;
  int cards_shown_ = 0;
};

// Analytics that only notes that it was started.
class LocalAnalytics : public Analytics {
 public:
  void start_analytics(const std::string& id, int value) override {
    ++starts;
    tracking_id = id;
    second_value = value;
  }
  int starts = 0;
  std::string tracking_id;
  int second_value = 0;
};

}  // namespace lq
