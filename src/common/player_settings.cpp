/*
 * Pairs each player setting with the name it goes by, in one list built on first use.
 */
#include "common/player_settings.h"

namespace lq {

const FieldList<PlayerSettings>& PlayerSettings::fields() {
  using P = PlayerSettings;
  static const FieldList<PlayerSettings> list = {
      field<P>("volume", &P::volume),
      field<P>("fullscreen", &P::fullscreen),
      field<P>("keys_shown", &P::keys_shown),
  };
  return list;
}

}  // namespace lq
