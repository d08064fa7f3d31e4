// The outside services the game calls: the store, analytics and adverts. Each is an
// interface whose base does nothing (the null service).
#pragma once
#include <string>

namespace lq {

class HouseAdverts;

class Store {
 public:
  virtual ~Store() = default;
  virtual void start_store() {}
  virtual void open_url(const std::string& /*address*/) {}
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void start_analytics(const std::string& /*tracking id*/, int /*second value*/) {}
};

class Adverts {
 public:
  virtual ~Adverts() = default;
  virtual void add_banner(const std::string& /*unit*/, int /*size code*/) {}
  virtual void move_banner(int /*x*/, int /*y*/) {}
  virtual int banner_width() { return 0; }
  virtual int banner_height() { return 0; }
  virtual void start_interstitials(const std::string& /*unit*/) {}
  virtual void load_interstitial() {}
  virtual std::string interstitial_status() { return ""; }
  virtual void show_interstitial() {}
  // The game's own stand-in behind these calls, when it is one: the game then draws its
  // banner itself. Not a call to the service.
  virtual HouseAdverts* house() { return nullptr; }
};

// The three, as the game reaches them. None is ever null: absent services are the null ones.
struct Services {
  Store* store;
  Analytics* analytics;
  Adverts* adverts;
};

}  // namespace lq
