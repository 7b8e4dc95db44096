#pragma once
// The exterior items of the upgrade catalogue (decorations of the truck that
// draw more customers, make them wait longer and tip more) and the per-street
// holders of every kind of item. The kitchen records (ProductUpgrade,
// IngredientUpgrade, ApplianceUpgrade) live with the kitchens in
// gameplay/kitchen/catalogue/UpgradeRecords.h; this adds what only the upgrade
// catalogue keeps.

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

// One exterior item of a street. The name keeps the game's word "interior":
// saved records and the cloud snapshot are written in this record's form,
// one member per field, named as the field.
struct InteriorUpgrade {
  TRV_JSON_FIELDS(InteriorUpgrade, name, id, upgradeLevel, maxUpgradeLevel, upgradeCostCoins, upgradeCostGolds,
                  xpRewarded, extraCustomer, customerWaitTime, tipTime, tipValue, installTime, speedUpCostGems,
                  timeRemaining, isUpgradeStarted, startDate, timeProgress)
  std::string name;  // also the item's id in analytics
  int id = 0;
  int upgradeLevel = 0;
  int maxUpgradeLevel = 0;
  // By the level being bought (entry 0 is never read).
  std::vector<int> upgradeCostCoins;
  std::vector<int> upgradeCostGolds;
  std::vector<int> xpRewarded;
  // By the item's current level.
  std::vector<int> extraCustomer;       // customers added to every level of the street
  std::vector<float> customerWaitTime;  // seconds of extra patience
  std::vector<float> tipTime;           // seconds of extra tip time
  std::vector<int> tipValue;            // coins added to every tip
  std::vector<float> installTime;       // minutes, by the level being installed
  std::vector<int> speedUpCostGems;     // gems to finish the install at once, by the level being installed
  std::string timeRemaining;            // nothing reads it; a reset empties it
  bool isUpgradeStarted = false;
  std::string startDate;  // the device's local date and time as text; empty = no timer
  float timeProgress = 0.0f;
};

// Entry `level` of a per-level decimal list, clamped to the list; 0 for an
// empty list (the int form is ValueAtLevel in UpgradeRecords.h).
inline float DecimalAtLevel(const std::vector<float>& values, int level) {
  if (values.empty()) return 0.0f;
  if (level < 0) level = 0;
  if (level >= static_cast<int>(values.size())) level = static_cast<int>(values.size()) - 1;
  return values[static_cast<size_t>(level)];
}

// One street's slot of each table. A slot of a street without catalogue data
// (above Global::totalCitiesImplemented) holds no list at all, which readers
// tell apart from an empty list.
struct ProductUpgradePerCity {
  std::optional<std::vector<ProductUpgrade>> productUpgrade;
};
struct IngredientUpgardePerCity {
  std::optional<std::vector<IngredientUpgrade>> ingredientUpgrade;
};
struct ApplianceUpgradePerCity {
  std::optional<std::vector<ApplianceUpgrade>> applianceUpgrade;
};
struct ExteriorUpgradePerCity {
  std::optional<std::vector<InteriorUpgrade>> interiorUpgrade;
};
