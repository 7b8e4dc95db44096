#pragma once
// What the main menu asks of the screens and services built on top of it.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<MainMenuPitchLink>(...)) while it
// exists. The main menu looks a link up at the moment of the call and skips
// the call when there is none, as the game skips a manager or screen that is
// not in the scene; a missing link answers as noted on it.
//
// Links declared elsewhere that the main menu also uses:
//   CitySelectionStateDownloadLink::SetCurrentCityMapScreen (content/bundles/ContentLinks.h)
//   CitySelectionStateLink::CheckEarlyUnlockCondition, AnalyticsManagerLink
//     (state/experience/PlayerExperienceLinks.h)

#include <string>

#include "engine/core/Routine.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

// The scene's screen host (MenuSystem.instance): its cloud curtain.
class MainMenuHostLink {
 public:
  virtual ~MainMenuHostLink() = default;
  // cloudAnimator.SetTrigger(trigger).
  virtual void SetCloudTrigger(const std::string& trigger) = 0;
  // Hides cloudObject and its parent.
  virtual void HideCloud() = 0;
};

// The settings screen (SettingScript): the reset flag and its closing curtain.
// Missing link: no reset happened.
class MainMenuSettingsLink {
 public:
  virtual ~MainMenuSettingsLink() = default;
  // The static SettingScript.isReset: the game was just reset from the settings.
  virtual bool isReset() = 0;
  virtual void set_isReset(bool value) = 0;
  // The settings screen's closedClouds; null when it has none.
  virtual engine::GameObject* closedClouds() = 0;
};

// The city map (CitySelectionState), beyond what the downloads and the
// experience already reach. Installed while the city map state exists.
class MainMenuCitySelectionLink {
 public:
  virtual ~MainMenuCitySelectionLink() = default;
  // The state's OnEnter, which re-initialises the map.
  virtual void OnEnter() = 0;
  virtual void ShowAllLevelsCompletePopUp() = 0;
  // The static CitySelectionState.challengeOfflinePopupActive.
  virtual bool challengeOfflinePopupActive() = 0;
  virtual void set_challengeOfflinePopupActive(bool value) = 0;
  // The map's loading overlay; null when it has none.
  virtual engine::GameObject* loadingScreen() = 0;
};

// The level map (LevelSelection).
class MainMenuLevelSelectionLink {
 public:
  virtual ~MainMenuLevelSelectionLink() = default;
  // The level map's buttons by index.
  virtual void OnClickLevelSelectionEvents(int index) = 0;
};

// The result screen held by the screen host (LevelResultState).
class MainMenuLevelResultLink {
 public:
  virtual ~MainMenuLevelResultLink() = default;
  // Null when the screen has none.
  virtual engine::GameObject* bgOverlay() = 0;
  // Shown under a parent object.
  virtual engine::GameObject* resultScreen() = 0;
  // The first-quest tutorial step, when due.
  virtual void ShowQuestOnboarding() = 0;
};

// The store screen (StoreMenuState.instance).
class MainMenuStoreLink {
 public:
  virtual ~MainMenuStoreLink() = default;
  // The store's tab buttons by index; 1 is the in-app tab.
  virtual void OnClickChooseInApp(int buttonIndex) = 0;
};

// The mini store (MiniStoreScript). Missing link: the mini store is not enabled.
class MainMenuMiniStoreLink {
 public:
  virtual ~MainMenuMiniStoreLink() = default;
  // The mini store's live-ops kill switch is off.
  virtual bool IsMiniStoreEnabled() = 0;
  virtual void DisplayMiniStore() = 0;
};

// The session handler (SessionHandler). Missing link: the variant is off.
class MainMenuSessionLink {
 public:
  virtual ~MainMenuSessionLink() = default;
  // The static SessionHandler.isMiniStoreEnabled: the mini store A/B variant.
  virtual bool isMiniStoreEnabled() = 0;
};

// The scene's Thanksgiving and Cyber Monday offer controller
// (MainMenuState.thanksGivingEvent, a ThanksGivingEvent).
class MainMenuThanksGivingLink {
 public:
  virtual ~MainMenuThanksGivingLink() = default;
  // Whether each offer is live; once an offer is over these also hide its views.
  virtual bool IsTriggerConditionReachedForThanksGivingEvent() = 0;
  virtual bool IsTriggerConditionReachedForCyberMondayEvent() = 0;
  virtual void DisplayThanksGivingPopUp() = 0;
  virtual void DisplayCyberMondayPopUp() = 0;
};

// The Christmas offer (ChristmasOffer.instance).
class MainMenuChristmasOfferLink {
 public:
  virtual ~MainMenuChristmasOfferLink() = default;
  // The offer's day index; -1 while the offer does not run.
  virtual int GetOfferDay() = 0;
  virtual void DisplayChristmasOfferPopUp() = 0;
};

// The Chinese New Year offer (ChineseNewYearEvent.instance).
class MainMenuChineseNewYearLink {
 public:
  virtual ~MainMenuChineseNewYearLink() = default;
  // The offer's day index; -1 while the offer does not run.
  virtual int GetOfferDay() = 0;
  virtual void DisplayChineseOfferPopUp() = 0;
};

// The pitch offers (PitchSystem). Missing link: the offer timer has not ended.
class MainMenuPitchLink {
 public:
  virtual ~MainMenuPitchLink() = default;
  // The static PitchSystem.isOfferTimerEnded.
  virtual bool isOfferTimerEnded() = 0;
  // PitchSystem.instance.CheckOfferPackTriggerCondition().
  virtual void CheckOfferPackTriggerCondition() = 0;
};

// The in-game tutorial (OnBoarding.instance). Missing link: no step runs and
// none is shown. Step ids are InGameBoardingIDs numbers.
class MainMenuOnBoardingLink {
 public:
  virtual ~MainMenuOnBoardingLink() = default;
  virtual bool onBoardingPlaying() = 0;
  virtual void set_onBoardingPlaying(bool value) = 0;
  // The shown (or last shown) step.
  virtual int currentBoardingID() = 0;
  virtual void DisplayInGameOnBoarding(int id) = 0;
  // Ends the step and records it done.
  virtual void HideInGameOnBoarding(int id) = 0;
  // The routine that shows the step after delay seconds; the caller runs it.
  virtual engine::Routine DisplayOnBoardingAfterDelay(int id, float delay) = 0;
};

// The daily reward (DailyRewardSystem.instance).
class MainMenuDailyRewardLink {
 public:
  virtual ~MainMenuDailyRewardLink() = default;
  // Null when the system has none.
  virtual engine::GameObject* dailyRewardPopUp() = 0;
};

// The in-game achievements (CustomAchievementsManager.customAchievements).
// Missing link: nothing is unlocked.
class MainMenuAchievementsLink {
 public:
  virtual ~MainMenuAchievementsLink() = default;
  // customAchievements[id].isUnlocked; false for an id outside the table.
  virtual bool isUnlocked(int id) = 0;
};

// The upgrade catalogue's coin prices (UpgradeManager.applianceUpgradePerCity).
class MainMenuUpgradeCostLink {
 public:
  virtual ~MainMenuUpgradeCostLink() = default;
  // applianceUpgradePerCity[city].applianceUpgrade[appliance].upgradeCostCoins[level];
  // -1 when the catalogue has no such entry.
  virtual int applianceUpgradeCostCoins(int city, int appliance, int level) = 0;
};

// The social-network manager (FacebookManager.instance).
class MainMenuFacebookLink {
 public:
  virtual ~MainMenuFacebookLink() = default;
  virtual void CheckFacebookLikedPopup() = 0;
};

// The game-services sign-in (GooglePlayServices).
class MainMenuGooglePlayLink {
 public:
  virtual ~MainMenuGooglePlayLink() = default;
  // GooglePlayServices.instance.LogIn().
  virtual void LogIn() = 0;
  // The static GooglePlayServices.clickNoInternet.
  virtual void set_clickNoInternet(bool value) = 0;
};

// The rate-us configuration record (rateUsFirebaseData).
struct RateUsFirebaseData {
  bool enableFeature = false;
  // A player level.
  int requiredXP = 0;
  int levelsPlayed = 0;
};

// The rate-us remote configuration (DataDependencies.RateUsFirebaseDataHandler)
// with its saved level counter. Missing link: the feature is off.
class MainMenuRateUsDataLink {
 public:
  virtual ~MainMenuRateUsDataLink() = default;
  virtual RateUsFirebaseData rateUsFirebaseData() = 0;
  // Levels are being counted since the popup was first due.
  virtual bool CanTrackLevelsPlayed() = 0;
  // Levels played since counting started or was last reset.
  virtual int LevelsPlayedDynamicData() = 0;
  virtual void EnableLevelFrequencyTracking() = 0;
  virtual void ResetLevelsPlayed() = 0;
};

// The remote A/B variants (SwrveManager.GetInstance()). Missing link: 0.
class MainMenuSwrveLink {
 public:
  virtual ~MainMenuSwrveLink() = default;
  // rateUsVariant as its RateUsVariantNew number: var_rate_us_old_flow 0,
  // var_rate_us_no_reward 1, var_rate_us_with_reward 2.
  virtual int rateUsVariant() = 0;
};

// The platform's in-app review (RateUsNativeManager.instance).
class MainMenuRateUsNativeLink {
 public:
  virtual ~MainMenuRateUsNativeLink() = default;
  // Starts the review attempt on host; the manager decides whether it shows.
  virtual void CoTryShow(engine::Behaviour* host) = 0;
};

// Implemented by the street banner component of the new-street screen
// (EnableCityBanner), which MainMenuState.enablecityBanner holds.
class MainMenuCityBanner {
 public:
  virtual ~MainMenuCityBanner() = default;
  virtual void OnEnableCustom() = 0;
  virtual void OnDisableCustom() = 0;
};

// Implemented by the restaurant-unlock offer component (ResturantUnlockOfferScript)
// on the scene object "Canvas_ResturantOffer".
class MainMenuRestaurantOffer {
 public:
  virtual ~MainMenuRestaurantOffer() = default;
  // The check the offer runs when its object starts, run again.
  virtual void RunStartCheck() = 0;
};
