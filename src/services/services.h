// The outside services the game calls: the store, analytics and adverts. Each is an
// interface whose base does nothing (the null service); the recording ones keep every call
// as a line of text, for the scenario scripts and the desktop.
#pragma once
#include <string>
#include <vector>

namespace lq {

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
};

// The three, as the game reaches them. None is ever null: absent services are the null ones.
struct Services {
  Store* store;
  Analytics* analytics;
  Adverts* adverts;
};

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
  explicit RecordingStore(ServiceLog& log) : log_(log) {}
  void start_store() override { log_.add("start_store"); }
  void open_url(const std::string& address) override { log_.add("open_url " + address); }

 private:
  ServiceLog& log_;
};

class RecordingAnalytics : public Analytics {
 public:
  explicit RecordingAnalytics(ServiceLog& log) : log_(log) {}
  void start_analytics(const std::string& id, int value) override {
    log_.add("start_analytics " + id + " " + std::to_string(value));
  }

 private:
  ServiceLog& log_;
};

class RecordingAdverts : public Adverts {
 public:
  explicit RecordingAdverts(ServiceLog& log) : log_(log) {}
  void add_banner(const std::string& unit, int size) override {
    log_.add("add_banner " + unit + " " + std::to_string(size));
  }
  void move_banner(int x, int y) override { log_.add("move_banner " + std::to_string(x) + " " + std::to_string(y)); }
  int banner_width() override {
    log_.add("banner_width");
    return 0;
  }
  int banner_height() override {
    log_.add("banner_height");
    return 0;
  }
  void start_interstitials(const std::string& unit) override { log_.add("start_interstitials " + unit); }
  void load_interstitial() override { log_.add("load_interstitial"); }
  std::string interstitial_status() override {
    log_.add("interstitial_status");
    return "";
  }
  void show_interstitial() override { log_.add("show_interstitial"); }

 private:
  ServiceLog& log_;
};

// One of each, recording into one log.
struct RecordingServices {
  ServiceLog log;
  RecordingStore store{log};
  RecordingAnalytics analytics{log};
  RecordingAdverts adverts{log};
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
