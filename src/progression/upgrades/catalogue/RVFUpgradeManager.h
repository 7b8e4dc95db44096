#pragma once
// The festival truck's catalogue (street 24): one record per ingredient, dish
// and appliance of the truck's kitchen, read from the packaged "RVFServerData"
// when the game data is parsed at start-up. The festival sells no upgrades:
// the truck's appliances play at a level that follows from the festival level
// (ApplianceLevelFor), its trays and sweets at the festival phase, so the
// costs, rewards and timers of the records are read and kept but unused.
//
// Layout: the game data's (UpgradeCatalogueData) under the key prefix
// "RVFCaribbean_": "RVFCaribbean_Product_ID", "RVFCaribbean_Ingredient_ID",
// "RVFCaribbean_Appliance_ID". Records are used by their position:
//   ingredients 0 oxtail, 1 mannish water, 2 callaloo, 3 butter beans,
//               4 jerk sauce, 5 rice, 6 fish tea
//   dishes      0 sorrel, 1 jerk-fish roast, 2 barbie fry, 3 gummy fish,
//               4 ackee, 5 candy sticks, 6 cherimoya
//   appliances  0 frying pans, 1 main-dish plates, 2 plate base price,
//               3 bowls, 4 sorrel juicer taps, 5 jerk-fish roaster,
//               6 barbie fryer
//
// A catalogue that does not read (a value that is not a number, an
// ingredient id past the festival's experience table, a list short of a
// record) is refused whole, with a log line naming the file: the truck's
// levels then do not start, and the rest of the game data reads as before.

#include <string_view>
#include <vector>

#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

class RVFUpgradeManager {
 public:
  static constexpr std::string_view kFileName = "RVFServerData";
  static constexpr std::string_view kKeyPrefix = "RVFCaribbean_";
  // The festival has one street.
  static constexpr int kStreet = 24;
  // Every list needs a record for each of the seven items.
  static constexpr int kItems = 7;
  // And a per-level list needs an entry for the highest appliance level or phase.
  static constexpr int kLevels = 4;

  // Reads the three lists and the ingredients' earned experience; false (and
  // nothing held) when the text does not read as the catalogue.
  static bool RVFParseUpgradeData(std::string_view json);
  // Whether a catalogue is held (the truck's levels can start).
  static bool IsRead();

  static const IngredientUpgrade* Ingredient(int entry);
  static const ProductUpgrade* Product(int entry);
  static const ApplianceUpgrade* Appliance(int entry);

  // The truck's appliance level at a festival level: 0 for levels 1 to 4, 2
  // for 5 to 10, 3 for 11 to 15, 0 for a number outside 1 to 15.
  static int ApplianceLevelFor(int festivalLevel);

  // Drops the catalogue (the truck's levels then do not start).
  static void Clear();
  static void ResetForTests() { Clear(); }

  // Street 24's records (index = street id - 24; the festival has one street).
  static inline std::vector<IngredientUpgrade> rvfIngredientUpgrade;
  static inline std::vector<ProductUpgrade> rvfProductUpgrade;
  static inline std::vector<ApplianceUpgrade> rvfApplianceUpgrade;
};
