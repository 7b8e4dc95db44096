#pragma once
// What the upgrade catalogue, the kitchen upgrade screen and the upgrade
// timers choose per street, in one table: whether the street's missions count
// an ingredient upgrade bought, the appliance rows the totals leave out, and
// whether its exterior installs resume while the street is still locked. A
// street the table leaves out takes the defaults.

#include <cstddef>

namespace upgradestreets {

struct UpgradeStreet {
  int street = -1;
  // An ingredient upgrade bought (or its install ended) asks the missions again.
  bool missionsCountIngredientBuys = false;
  // The appliance rows first..last are left out of the upgrade totals.
  int firstUncountedAppliance = -1;
  int lastUncountedAppliance = -1;
  // The exterior installs under way resume on entering the street even before
  // it is unlocked.
  bool installsResumeLocked = false;
  // The street's mission of an upgrade worth kPriceMissionCost coins
  // (Mission9): this exterior row bought past its first level, or this
  // appliance row bought to level 2 or more; -1: none.
  int priceMissionExteriorRow = -1;
  int priceMissionApplianceRow = -1;
};

// The price-mission's cost and the mission's index.
inline constexpr int kPriceMissionCost = 4000;
inline constexpr int kPriceMission = 8;

inline const UpgradeStreet& UpgradeStreetOf(int street) {
  static constexpr UpgradeStreet kDefaults{};
  static constexpr UpgradeStreet kTable[] = {
      // The pizza street is entered before it counts as unlocked.
      {.street = 1, .installsResumeLocked = true, .priceMissionExteriorRow = 9, .priceMissionApplianceRow = 3},
      // Only the bakery street has missions for its ingredient upgrades.
      {.street = 3, .missionsCountIngredientBuys = true},
      // The barbecue street's appliance rows 1 to 3 stand outside the totals.
      {.street = 6, .firstUncountedAppliance = 1, .lastUncountedAppliance = 3},
  };
  for (const UpgradeStreet& s : kTable)
    if (s.street == street) return s;
  return kDefaults;
}

// Whether appliance row `index` of `street` counts in the upgrade totals.
inline bool CountsAppliance(int street, std::size_t index) {
  const UpgradeStreet& s = UpgradeStreetOf(street);
  const int row = static_cast<int>(index);
  return s.firstUncountedAppliance < 0 || row < s.firstUncountedAppliance || row > s.lastUncountedAppliance;
}

}  // namespace upgradestreets
