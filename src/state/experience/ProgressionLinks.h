#pragma once
// What the player state asks of the progression features built on top of it
// (the upgrade catalogue, the in-game achievements, the pitch offers). The
// experience, the cloud snapshot and the data reset share these links.
//
// As with GlobalLinks.h, each feature installs its link as an engine service
// when it comes up (Engine::Current().SetService<UpgradeManagerLink>(...)) and
// removes it when it goes; callers look the link up at the moment of the call
// (engine::FindCurrentService<T>()) and behave as the game does when the feature is not
// there.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

// The XP table of the upgrade catalogue (its "PlayerXP" entry). Row r of the
// three lists is the step from level r+1 to level r+2: target[r] XP needed,
// rewardedCoins[r] coins and rewardedGolds[r] gems granted.
struct PlayerXP {
  int initialTarget = 0;
  int variable = 0;
  std::vector<int> target;
  std::vector<int> rewardedCoins;
  std::vector<int> rewardedGolds;
};

// The upgrade catalogue (UpgradeManager's static tables).
class UpgradeManagerLink {
 public:
  virtual ~UpgradeManagerLink() = default;
  // UpgradeManager.playerXP; null until the catalogue is loaded.
  virtual const PlayerXP* playerXP() = 0;
  // Entries of street 0's lists applianceUpgradeLevel, productUpgradeLevel,
  // ingredientUpgradeLevel, interiorUpgradeLevel, applianceUpgradeStartime,
  // productUpgradeStartime and ingredientUpgradeStartime.
  virtual int applianceUpgradeLevelCount() = 0;
  virtual int productUpgradeLevelCount() = 0;
  virtual int ingredientUpgradeLevelCount() = 0;
  virtual int interiorUpgradeLevelCount() = 0;
  virtual int applianceUpgradeStartimeCount() = 0;
  virtual int productUpgradeStartimeCount() = 0;
  virtual int ingredientUpgradeStartimeCount() = 0;
  // Length of the second dimension (items) of newCitiesApplianceUpgradeLevel,
  // newCitiesProductUpgradeLevel and newCitiesIngredientUpgradeLevel.
  virtual int newCitiesApplianceItemCount() = 0;
  virtual int newCitiesProductItemCount() = 0;
  virtual int newCitiesIngredientItemCount() = 0;
  // Entries of a street's records in exteriorUpgradePerCity (interiorUpgrade),
  // applianceUpgradePerCity (applianceUpgrade), productUpgradePerCity
  // (productUpgrade) and ingredientUpgardePerCity (ingredientUpgrade); nothing
  // when the street has no such record.
  virtual std::optional<int> exteriorUpgradeCount(int street) = 0;
  virtual std::optional<int> applianceUpgradeCount(int street) = 0;
  virtual std::optional<int> productUpgradeCount(int street) = 0;
  virtual std::optional<int> ingredientUpgradeCount(int street) = 0;
};
