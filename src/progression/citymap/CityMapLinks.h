#pragma once
// What the city map asks of features that are built after it, or that live
// in other folders. Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<contracts::LevelReplay>(...)) while it
// exists; the map looks the link up at the moment of the call and skips the
// call while it is absent, answering as noted on the link.
//
// Links declared elsewhere that the map also uses:
//   contracts::Analytics (SendAnalyticsEvent, ramenEnabled, tacoEnabled),
//     contracts::Achievements (LoadCustomAchievements)
//   contracts::Analytics::SendFirebaseEvent, contracts::SeasonalEvent
//     (app/menusystem/MenuSystemLinks.h)
//   contracts::Tutorial, contracts::DailyReward, contracts::Social
//     (app/mainmenu/MainMenuLinks.h)
//   contracts::Session::SaveSessionData
//   contracts::Social, contracts::Festival (content/bundles/ContentLinks.h)
//
// The map's own later features are contracts::CityMapLive; its back key asks
// the feature managers through their contracts' OnBack.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// --- Services of other subsystems -----------------------------------------------------------------

// One upgrade record of the catalogue, as the stat screen reads it.
struct CityMapUpgradeItem {
  int upgradeLevel = 0;
  int maxUpgradeLevel = 0;
  // By level.
  std::vector<int> upgradeCostCoins;
  std::vector<int> upgradeCostGolds;
};

// The street's upgrade progress (0 to 1 each) after a refresh.
struct CityMapUpgradeProgress {
  float currentFoodUpgradeProgress = 0;
  float currentPriceIncreasedProgress = 0;
  float currentTimeDecreasedProgress = 0;
  float interiorCurrentUpgradeProgress = 0;
  float currentWaitTimeProgress = 0;
  float currentExtraCustomerProgress = 0;
  float currentTipTimeProgress = 0;
  float currentTipAmountProgress = 0;
};

// The kitchen and exterior upgrade catalogue (UpgradeManager). Missing link:
// the street has no upgrade records and no progress.
class CityMapUpgradeLink {
 public:
  virtual ~CityMapUpgradeLink() = default;
  // UpdateUpgradeLevelAppliance, ...Ingredients, ...Product for the street,
  // then CalculateProgressForAll and CalculateUpgradeAffected.
  virtual void RefreshStreet(int street) = 0;
  virtual CityMapUpgradeProgress progress() = 0;
  // The street's records; an absent entry of a table is nothing.
  virtual std::vector<std::optional<CityMapUpgradeItem>> exteriorUpgrades(int street) = 0;
  virtual std::vector<std::optional<CityMapUpgradeItem>> ingredientUpgrades(int street) = 0;
  virtual std::vector<std::optional<CityMapUpgradeItem>> productUpgrades(int street) = 0;
  virtual std::vector<std::optional<CityMapUpgradeItem>> applianceUpgrades(int street) = 0;
};
