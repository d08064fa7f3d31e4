// The outside services as the game reaches them (interfaces.h), the desktop's stand-ins
// (desktop.h), and recording ones that keep every call as a line of text for the scenario
// scripts and the tests, passing each call on to the service they stand before.
#pragma once
#include <string>
#include <vector>

#include "services/desktop.h"
#include "services/interfaces.h"

namespace lq {

// Every call, written as its name and arguments separated by single blanks
// ("start_analytics UA-000000-1 0").
class ServiceLog {
 public:
  void add(std::string call) { calls_.push_back(std::move(call)); }
  const std::vector<std::string>& calls() const { return calls_; }
  bool has(const std::string& call) const;
  int count(const std::string& name) const;  // calls of that name, whatever their arguments
  void clear() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
};

class RecordingStore : public Store {
 public:
  RecordingStore(ServiceLog& log, Store& inner) : log_(log), inner_(inner) {}
  void start_store() override {
    log_.add("start_store");
    inner_.start_store();
  }
  void open_url(const std::string& address) override {
    log_.add("open_url " + address);
    inner_.open_url(address);
  }

 private:
  ServiceLog& log_;
  Store& inner_;
};

class RecordingAnalytics : public Analytics {
 public:
  RecordingAnalytics(ServiceLog& log, Analytics& inner) : log_(log), inner_(inner) {}
  void start_analytics(const std::string& id, int value) override {
    log_.add("start_analytics " + id + " " + std::to_string(value));
    inner_.start_analytics(id, value);
  }

 private:
  ServiceLog& log_;
  Analytics& inner_;
};

class RecordingAdverts : public Adverts {
 public:
  RecordingAdverts(ServiceLog& log, Adverts& inner) : log_(log), inner_(inner) {}
  void add_banner(const std::string& unit, int size) override;
  void move_banner(int x, int y) override;
  int banner_width() override;
  int banner_height() override;
  void start_interstitials(const std::string& unit) override;
  void load_interstitial() override;
  std::string interstitial_status() override;
  void show_interstitial() override;
  HouseAdverts* house() override { return inner_.house(); }

 private:
  ServiceLog& log_;
  Adverts& inner_;
};

// The game as the desktop runs it, every call recorded into one log: the house adverts,
// analytics that sends nothing, a store that opens nothing.
struct RecordingServices {
  ServiceLog log;
  Store quiet_store;
  LocalAnalytics local_analytics;
  HouseAdverts house_adverts;
  RecordingStore store{log, quiet_store};
  RecordingAnalytics analytics{log, local_analytics};
  RecordingAdverts adverts{log, house_adverts};
  Services services() { return {&store, &analytics, &adverts}; }
};

// The null ones, for a game that talks to nothing.
struct NullServices {
  Store store;
  Analytics analytics;
  Adverts adverts;
  Services services() { return {&store, &analytics, &adverts}; }
};

}  // namespace lq

#include "runtime/world.h"

namespace lq {
inline Services& services(World& world) { return world.context<Services>(); }
}  // namespace lq
