#pragma once
// The kitchen items of the upgrade catalogue, one record per product,
// ingredient and appliance of a street, in the street's item order (the
// item's place in the game data's list is its index everywhere). Every list
// is indexed by upgrade level: price, capacity and preprationTime are read at
// the item's current level, the costs and rewards at the level being bought,
// installTime and adboostTime at the level upgraded from.
//
// The plates read prices, capacities and preparation times through
// contracts::UpgradeCatalogue; the upgrade catalogue owns the tables. The records are
// written to saved data and the cloud snapshot in the JSON writer's form, one
// member per field, named as the field.

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

struct ProductUpgrade {
  TRV_JSON_FIELDS(ProductUpgrade, productName, productID, upgradeLevel, maxUpgradeLevel, unlockLevel, price,
                  upgradeCostCoins, upgradeCostGolds, xpRewarded, installTime, adboostTime, timeRemaining,
                  isUpgradeStarted, startDate, timeProgress, currentUpgradeLevel)
  std::string productName;
  int productID = 0;     // id within the street's data
  int upgradeLevel = 0;  // 0 to maxUpgradeLevel
  int maxUpgradeLevel = 0;
  int unlockLevel = 0;     // first street level number at which the item exists
  std::vector<int> price;  // coins one served item earns, by level
  std::vector<int> upgradeCostCoins;
  std::vector<int> upgradeCostGolds;
  std::vector<int> xpRewarded;
  std::vector<int> installTime;  // minutes, by the level upgraded from
  std::vector<int> adboostTime;  // minutes one rewarded ad takes off, by the level upgraded from
  int timeRemaining = 0;         // seconds left on a running install timer
  bool isUpgradeStarted = false;
  int startDate = 0;          // whole seconds since 1970 on the server clock; 0 = none
  float timeProgress = 0.0f;  // 0 to 1
  int currentUpgradeLevel = 0;
};

struct IngredientUpgrade {
  TRV_JSON_FIELDS(IngredientUpgrade, ingredientName, ingredientID, upgradeLevel, maxUpgradeLevel, unlockLevel, price,
                  upgradeCostCoins, upgradeCostGolds, xpRewarded, installTime, adboostTime, timeRemaining,
                  isUpgradeStarted, startDate, timeProgress, currentUpgradeLevel)
  std::string ingredientName;
  int ingredientID = 0;  // the ingredient id (Ingredients)
  int upgradeLevel = 0;
  int maxUpgradeLevel = 0;
  int unlockLevel = 0;
  std::vector<int> price;  // coins one piece on a served plate earns, by level
  std::vector<int> upgradeCostCoins;
  std::vector<int> upgradeCostGolds;
  std::vector<int> xpRewarded;
  std::vector<int> installTime;
  std::vector<int> adboostTime;
  int timeRemaining = 0;
  bool isUpgradeStarted = false;
  int startDate = 0;
  float timeProgress = 0.0f;
  int currentUpgradeLevel = 0;
};

struct ApplianceUpgrade {
  TRV_JSON_FIELDS(ApplianceUpgrade, applianceName, applianceID, upgradeLevel, maxUpgradeLevel, unlockLevel,
                  preprationTime, capacity, upgradeCostCoins, upgradeCostGolds, xpRewarded, installTime, adboostTime,
                  timeRemaining, isUpgradeStarted, startDate, timeProgress, currentUpgradeLevel)
  std::string applianceName;
  int applianceID = 0;
  int upgradeLevel = 0;
  int maxUpgradeLevel = 0;
  int unlockLevel = 0;
  std::vector<int> preprationTime;  // in the unit the street's kitchen uses, by level
  std::vector<int> capacity;        // how many items the appliance holds, by level
  std::vector<int> upgradeCostCoins;
  std::vector<int> upgradeCostGolds;
  std::vector<int> xpRewarded;
  std::vector<int> installTime;
  std::vector<int> adboostTime;
  int timeRemaining = 0;
  bool isUpgradeStarted = false;
  int startDate = 0;
  float timeProgress = 0.0f;
  int currentUpgradeLevel = 0;
};

// Entry `level` of a per-level list, the level clamped to the list; 0 for an
// empty list. Catalogue data is required to cover every level it uses, but a
// short list must not read past its end.
inline int ValueAtLevel(const std::vector<int>& values, int level) {
  if (values.empty()) return 0;
  if (level < 0) level = 0;
  if (level >= static_cast<int>(values.size())) level = static_cast<int>(values.size()) - 1;
  return values[static_cast<size_t>(level)];
}
