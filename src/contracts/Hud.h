#pragma once
// The HUD behaviours (ui/hud): the new-street banner's static street index
// (EnableCityBanner.index), which the level-up code sets before it asks the
// main menu to show the banner.
//
// Without them no index is kept, so the banner shows no street.

#include "contracts/Defaults.h"

namespace contracts {

class Hud {
 public:
  virtual ~Hud() = default;
  // EnableCityBanner.index = cityId: the street whose banner shows next.
  virtual void set_index(int /*cityId*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
