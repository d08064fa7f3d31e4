// Settings of a run: the debug keys, and the addresses and identifiers of the build.
#pragma once
#include <string>

#include "runtime/fields.h"
#include "runtime/world.h"

namespace lq {

struct Settings {
  int debug_keys = 0;  // Space skips, Down arrow unlocks, Space opens every badge
  int today = 0;       // the calendar day taken as today, YYYYMMDD; 0 (or no date): the local date
  std::string store_url;
  std::string analytics_id;
  std::string banner_unit;  // the advert units
  std::string interstitial_unit;

  static const FieldList<Settings>& fields();
};

// The build's own settings (the store page, the identifiers), with the debug keys off.
Settings build_settings();

inline Settings& settings(World& world) { return world.context<Settings>(); }

}  // namespace lq
