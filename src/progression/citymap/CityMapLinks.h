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
//   MainMenuOnBoardingLink, contracts::DailyReward, contracts::Social
//     (app/mainmenu/MainMenuLinks.h)
//   SplashSessionLink::SaveSessionData (app/splash/SplashLinks.h)
//   contracts::Social, contracts::Festival (content/bundles/ContentLinks.h)

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// --- The map's own later features -------------------------------------------------------------

// The operations of the city map that its later features add: the enter
// sequence and its popup checks, the back-key order, the carnival challenge,
// the early unlock of the Brazil street, the shortcut buttons, the venues,
// the all-levels-complete popups and the map's onboarding. Until they are
// built the map calls them here; missing link: nothing happens, checks
// answer false, objects are null.
class CityMapFeaturesLink {
 public:
  virtual ~CityMapFeaturesLink() = default;
  // The rest of the enter sequence, after the map has been restored.
  virtual void OnEnterSequence() = 0;
  // The league listeners and the rest of leaving the map.
  virtual void OnExitSequence() = 0;
  // The back key over the popups of the later features, before the map's
  // own popups; true when one was closed.
  virtual bool OnBack() = 0;
  // The map has no popup open (IsAnyPopUpActive). Missing link: true.
  virtual bool IsAnyPopUpActive() = 0;

  // Carnival challenge.
  virtual void LocalizeChallangeText(int cityID) = 0;
  virtual void CheckChallengeTrigger() = 0;
  virtual void GetCityIDForEnableChallenge() = 0;
  virtual void settingChallengeUI() = 0;
  virtual void CarnivalShortcut() = 0;
  virtual void ChallengeTimerEnd() = 0;
  virtual engine::GameObject* ChallangeModeFineshPopup() = 0;
  virtual void CheckNextCarnivalOnSameSession() = 0;
  virtual void CheckForCarnivalStartCondition() = 0;

  // Early unlock of the Brazil street.
  virtual bool ConditionCheck() = 0;
  virtual bool EarlyUnlockPromotionTime() = 0;
  virtual void CheckEarlyUnlockCondition(bool enableIcon) = 0;
  // Starts the countdown (stopping a running one first) / stops it.
  virtual void StartEarlyUnlockTimer() = 0;
  virtual void StopEarlyUnlockTimer() = 0;
  virtual void OpenEarlyUnlockPopup(bool isSound) = 0;
  virtual void CloseEarlyUnlockPopup(bool isSound) = 0;

  // Popup checks, venues, onboarding, leagues.
  virtual void EnableCustomerSupportPopup() = 0;
  virtual void EnableOfferButton() = 0;
  virtual void OnClickCloseCruiseRoyale() = 0;
  virtual void ShowCruiseRoyaleOnBoarding() = 0;
  virtual void ShowAllLevelsCompletePopUp() = 0;
  virtual void ShowAllLevelsCompletedPopup(bool showNewPopup) = 0;
  virtual void UIFlowInfoPopup() = 0;
  virtual void SpaceStreetOnBoarding(bool enable) = 0;
  virtual void ShowMapArrivalTutorial() = 0;
  virtual void SyncProfileNameToLeaderboard() = 0;
};

// The back key's feature managers on the city map, asked in the map's order
// after its own popups. Missing link: none takes the key.
enum class CityMapBackHandler {
  ZuzePopup = 0,
  Announcement = 1,
  StreakEvent = 2,
  RaceEvent = 3,
  VoredEvent = 4,
  MergeEvent = 5,
  Festival = 6,
  LevelReplay = 7,
  RewardTower = 8,
};

class CityMapBackHandlersLink {
 public:
  virtual ~CityMapBackHandlersLink() = default;
  // True when the manager consumed the key; false when it did not or is absent.
  virtual bool OnBack(CityMapBackHandler handler) = 0;
};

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
