#pragma once
// What the city map asks of features that are built after it, or that live
// in other folders. Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<CityMapStoreLink>(...)) while it
// exists; the map looks the link up at the moment of the call and skips the
// call while it is absent, answering as noted on the link.
//
// Links declared elsewhere that the map also uses:
//   AnalyticsManagerLink (SendAnalyticsEvent), SwrveManagerLink (ramenEnabled,
//     tacoEnabled), GPAchievementManagerLink, CustomAchievementsLink
//     (LoadCustomAchievements) (state/experience/*Links.h)
//   MenuAnalyticsLink::SendFirebaseEvent, MenuSeasonalEventLink
//     (app/menusystem/MenuSystemLinks.h)
//   MainMenuOnBoardingLink, MainMenuStoreLink::OnClickChooseInApp,
//     MainMenuMiniStoreLink, MainMenuDailyRewardLink, contracts::Social
//     (app/mainmenu/MainMenuLinks.h)
//   SplashSessionLink::SaveSessionData (app/splash/SplashLinks.h)
//   contracts::Social, RvfManagerLink (content/bundles/ContentLinks.h)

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

// The store screen (StoreMenuState.instance) and the store's controller
// (InAppPurchaseScript.instance), beyond MainMenuStoreLink.
class CityMapStoreLink {
 public:
  virtual ~CityMapStoreLink() = default;
  virtual void OnClickStoreState() = 0;
  // Where flying coins end on the HUD; nothing when unknown.
  virtual std::optional<engine::Vector3> coinTargetPos() = 0;
};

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

// The missions (MissionSystemManager and NewMissionManager). Missing link:
// nothing loaded, progress 0.
class CityMapMissionsLink {
 public:
  virtual ~CityMapMissionsLink() = default;
  virtual void LoadMission(int street) = 0;
  virtual void CheckMissions() = 0;
  virtual float missionCompletedProgress() = 0;
};

// The in-game achievements' completion (CustomAchievementsManager). Missing link: 0.
class CityMapAchievementsLink {
 public:
  virtual ~CityMapAchievementsLink() = default;
  virtual float achievementCompletedProgress() = 0;
};

// The analytics front's helpers beyond AnalyticsManagerLink
// (AnalyticsManager). Missing link: names are empty, nothing is sent.
class CityMapAnalyticsLink {
 public:
  virtual ~CityMapAnalyticsLink() = default;
  virtual std::string GetCityNameBasedOnID(int street) = 0;
  // Sets Global::sinkType from item_cost_coin and item_cost_gem.
  virtual void CheckSunktypeforItemPurchase() = 0;
  // The GameStateLabs event "street_unlock".
  virtual void Track_Street_Unlock_VIZ_Event() = 0;
};

// The pitch offers' saved switches and best-value label (PitchSystem).
// Missing link: both switches false, no label.
class CityMapPitchLink {
 public:
  virtual ~CityMapPitchLink() = default;
  virtual bool CanShowCityUnlockedPitch() = 0;
  virtual bool LockedCityTappedNotEnoughCurrency() = 0;
  virtual void set_LockedCityTappedNotEnoughCurrency(bool value) = 0;
  // PitchSystem.instance.bestoffertext shows the localised "bestValue";
  // nothing when the offer system or its text is absent.
  virtual void LocalizeBestOfferText() = 0;
};

// The street-unlock offer on the object "Canvas_ResturantOffer"
// (ResturantUnlockOfferScript): its start-up once more.
class CityMapRestaurantOfferLink {
 public:
  virtual ~CityMapRestaurantOfferLink() = default;
  virtual void RunStartUp() = 0;
};

// The seasonal event's parts beyond MenuSeasonalEventLink
// (SeasonalEventManager, BundleScript). Missing link: no conflict, nothing downloaded.
class CityMapSeasonalLink {
 public:
  virtual ~CityMapSeasonalLink() = default;
  virtual bool isConflictsWithChallenge() = 0;
  virtual void SeasonalAssetsDownload() = 0;
};

// Local notifications (NotificationManager.CancelAllNotification).
class CityMapNotificationLink {
 public:
  virtual ~CityMapNotificationLink() = default;
  virtual void CancelAllNotification() = 0;
};

// The web shop (DataDependencies.XsollaManager). Missing link: nothing asked.
class CityMapWebShopLink {
 public:
  virtual ~CityMapWebShopLink() = default;
  virtual bool IsGetPurchaseDataApiInitiated() = 0;
  virtual void set_IsGetPurchaseDataApiInitiated(bool value) = 0;
  virtual void InvokeGetPurchaseAPI() = 0;
};
