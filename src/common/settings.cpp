/*
 * Names the run's settings in a list built once, and fills a fresh record from the build's
 * constants.
 */
#include "common/settings.h"

#include "build_config.h"

namespace lq {

const FieldList<Settings>& Settings::fields() {
  static const FieldList<Settings> list = {
      field<Settings>("debug_keys", &Settings::debug_keys),
      field<Settings>("today", &Settings::today),
      field<Settings>("store_url", &Settings::store_url),
      field<Settings>("analytics_id", &Settings::analytics_id),
      field<Settings>("banner_unit", &Settings::banner_unit),
      field<Settings>("interstitial_unit", &Settings::interstitial_unit),
  };
  return list;
}

// Only the four strings are set here; debug_keys and today keep their defaults of 0, so the date
// is the local one.
Settings build_settings() {
  Settings s;
  s.store_url = build_config::kStoreUrl;
  s.analytics_id = build_config::kAnalyticsId;
  s.banner_unit = build_config::kBannerUnit;
  s.interstitial_unit = build_config::kInterstitialUnit;
  return s;
}

}  // namespace lq
