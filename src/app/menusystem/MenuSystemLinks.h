#pragma once
// What the screen host asks of features built on top of it.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) while it exists. The host
// looks the link up at the moment of the call and skips the call when there is
// none, as the game skips a manager that is not in the scene. A link that
// carries a feature's statics (noted below) has to be installed for the whole
// run, not only while the feature's scene object lives.
//
// The host also uses links that other layers declared for the same features:
// AnalyticsManagerLink (SendAnalyticsEvent), UpgradeManagerLink (the XP table),
// PitchSystemLink (IsOfferAvailable), GlobalPlayerPropertiesLink
// (SetHighestCityUnlocked), contracts::Leagues (the leagues clock's now)
// and CitySelectionStateDownloadLink (SetCurrentCityMapScreen).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "state/snapshot/PBGameData.h"

// The numbers of AnalyticsManager.AnalyticsEventName that the host sends.
struct MenuAnalyticsEvent {
  static constexpr int ftue_l1_app_start = 2;
  static constexpr int app_launch = 68;
  static constexpr int level_attempt = 69;
  static constexpr int challenge_level_attempt = 78;
  static constexpr int Seg_deviceType_tablet = 118;
  static constexpr int Seg_deviceType_phone = 119;
  static constexpr int Seg_deviceType_unknown = 120;
  static constexpr int Seg_retention_d1_passed = 154;
  static constexpr int Seg_retention_d3_passed = 155;
  static constexpr int Seg_retention_d7_passed = 156;
  static constexpr int Seg_retention_d14_passed = 157;
  static constexpr int Seg_retention_d30_passed = 158;
  static constexpr int Seg_retention_d60_passed = 159;
  static constexpr int Seg_retention_d90_passed = 160;
  static constexpr int Seg_retention_d180_passed = 161;
  static constexpr int Seg_retention_d360_passed = 162;
  static constexpr int swrve_Level_Abandoned = 168;
  static constexpr int n_level = 255;
  static constexpr int n_limited_time_event = 256;
};

// AdManager placements (AdPlacement).
struct MenuAdPlacement {
  static constexpr int Level_Earning_Booster = 0;
  static constexpr int Free_Coins = 1;
  static constexpr int Exterior_Upgrade_Speedup = 2;
  static constexpr int Capped_TV = 3;
};

// --- Screens of the scene -------------------------------------------------------

// The limited-time-deal popup (LTDPopupHandler.instance).
class MenuLTDPopupLink {
 public:
  virtual ~MenuLTDPopupLink() = default;
  // Whether the popup's object exists and is shown.
  virtual bool IsPopupShown() = 0;
  virtual void DisablePopup() = 0;
};

// The city map (CitySelectionState.instance); installed while it exists.
class MenuCitySelectionLink {
 public:
  virtual ~MenuCitySelectionLink() = default;
  // Loads "City" + (id + 1) for streets 0 to 23, "RVF" + (id - 23) above.
  virtual void LoadNextScene(int cityIndex) = 0;
  virtual void EnableOfferButton() = 0;
  virtual void CheckChallengeTrigger() = 0;
  virtual void settingChallengeUI() = 0;
  // Null when the screen has none.
  virtual engine::GameObject* menuHUD() = 0;
  virtual engine::GameObject* allLevelsCompletedPopUp() = 0;
};

// The city map's static CitySelectionState.isPlayButtonClicked; installed for
// the whole run (street scenes read and write it too). Missing: false.
class MenuCityMapStaticsLink {
 public:
  virtual ~MenuCityMapStaticsLink() = default;
  virtual bool isPlayButtonClicked() = 0;
  virtual void set_isPlayButtonClicked(bool value) = 0;
};

// The level map of a street scene (LevelSelection, a component of the host's
// object); installed while it exists.
class MenuLevelSelectionLink {
 public:
  virtual ~MenuLevelSelectionLink() = default;
  // Selects level levelNo (0-based) of the current street.
  virtual void SelectLevel(int levelNo) = 0;
  virtual void EnableOfferButton() = 0;
  // Null when the screen has none.
  virtual engine::GameObject* menuHUD() = 0;
  virtual engine::GameObject* levelSelectScreen() = 0;
  virtual engine::GameObject* levelSelectChallangeScreen() = 0;
  // The static LevelSelection.fromLevelResultState.
  virtual void set_fromLevelResultState(bool value) = 0;
};

// The level screen (InGameState.instance); installed while it exists.
class MenuInGameLink {
 public:
  virtual ~MenuInGameLink() = default;
  virtual engine::GameObject* inGameHUD() = 0;
  virtual engine::GameObject* bgOverlay() = 0;
  // The level's pause button: pauses the level and opens the pause screen.
  virtual void OnClickPauseButton() = 0;
};

// The store screen (the host's StoreMenuState); installed while it exists.
class MenuStoreLink {
 public:
  virtual ~MenuStoreLink() = default;
  virtual void CheckTwitterFollowed() = 0;
};

// The settings screen's sound marks (the host's SettingScript). Null marks are
// skipped.
class MenuSettingScriptLink {
 public:
  virtual ~MenuSettingScriptLink() = default;
  virtual engine::GameObject* bgMusicOn() = 0;
  virtual engine::GameObject* bgMusicOff() = 0;
  virtual engine::GameObject* sfxOn() = 0;
  virtual engine::GameObject* sfxOff() = 0;
};

// --- The level session and its popups --------------------------------------------

// The level session (GameManager.instance and its statics).
class MenuGameManagerLink {
 public:
  virtual ~MenuGameManagerLink() = default;
  virtual bool isInterruptable() = 0;
  // Statics: coins collected in the level, the challenge level being played.
  virtual int coinsCollected() = 0;
  virtual int challangeLevelNumber() = 0;
};

// The extra-time booster of a level (ExtraTimeBooster.Instance).
class MenuExtraTimeBoosterLink {
 public:
  virtual ~MenuExtraTimeBoosterLink() = default;
  // extraTimeBoosterUI.boosterMainPopUp.
  virtual engine::GameObject* boosterMainPopUp() = 0;
};

// The partner daily challenge's views (DailyChallengeUIManager.Instance).
class MenuDailyChallengeLink {
 public:
  virtual ~MenuDailyChallengeLink() = default;
  virtual bool IsAnyPopupActive() = 0;
};

// The super-chef event (SuperChefMaster.Instance.superChefUIHandler).
class MenuSuperChefLink {
 public:
  virtual ~MenuSuperChefLink() = default;
  virtual void set_tapped(bool value) = 0;
  virtual engine::GameObject* superChef_ExtraLifePurchasePopUp() = 0;
};

// The ticketed chef event (PelbinEventMaster.Instance.pelbinEventUIHandler).
class MenuPelbinEventLink {
 public:
  virtual ~MenuPelbinEventLink() = default;
  virtual void set_tapped(bool value) = 0;
  virtual engine::GameObject* pelbinEvent_ExtraLifePurchasePopUp() = 0;
};

// The in-game tutorial (OnBoarding.instance).
class MenuOnBoardingLink {
 public:
  virtual ~MenuOnBoardingLink() = default;
  virtual bool onBoardingPlaying() = 0;
  virtual void set_onBoardingPlaying(bool value) = 0;
};

// --- Events ------------------------------------------------------------------------

// The star-collect event system (StarCollectEventSystem.Instance).
class MenuStarCollectLink {
 public:
  virtual ~MenuStarCollectLink() = default;
  virtual void CheckStateForButtonDisplay() = 0;
};

// The star-collect event's static timer flag and saved milestone flags;
// installed for the whole run. Missing: all false.
class MenuStarCollectStatusLink {
 public:
  virtual ~MenuStarCollectStatusLink() = default;
  virtual bool IsStarCollectEventTimerStarted() = 0;
  // Milestone1RewardCollected .. Milestone3RewardCollected (milestone 1 to 3).
  virtual bool MilestoneRewardCollected(int milestone) = 0;
};

// The seasonal event (SeasonalEventManager); installed while the manager
// exists. Missing: not participated, not running, not clicked.
class MenuSeasonalEventLink {
 public:
  virtual ~MenuSeasonalEventLink() = default;
  virtual bool EventParticipated() = 0;
  virtual bool isSeasonalEventRunning() = 0;
  virtual int IsSeasonalEventClicked() = 0;
  // Runs the check the manager makes when its object starts once more.
  virtual void RunStartCheck() = 0;
};

// The race event's views (RaceEventUIManager.Instance).
class MenuRaceEventLink {
 public:
  virtual ~MenuRaceEventLink() = default;
  // GetPopUp(mainScreen): the loaded main screen, null when not loaded.
  virtual engine::GameObject* mainScreen() = 0;
};

// The merge event module's sound manager (its SoundManager singleton).
class MenuMergeSoundLink {
 public:
  virtual ~MenuMergeSoundLink() = default;
  static constexpr int OneShot = 0;
  static constexpr int BG = 1;
  virtual void SetMuteValue(int soundType, bool isMute) = 0;
};

// --- Offers, store and ads -------------------------------------------------------------

// The ad manager (AdManager.instance and its statics).
class MenuAdLink {
 public:
  virtual ~MenuAdLink() = default;
  // cappTVAdState = CheckAdStatus(Capped_TV).
  virtual void RefreshCappedTVAdState() = 0;
  // CheckAdStatus(placement), which updates the placement's button; its
  // result is not used by the host.
  virtual void CheckAdStatus(int placement) = 0;
  virtual bool isAdShownOnResultScreen() = 0;
  // The static itemSelectedForExterior, -1 when none.
  virtual int itemSelectedForExterior() = 0;
  // cappedTVObjects.adEnabledButtton, null when there is none.
  virtual engine::GameObject* adEnabledButtton() = 0;
  // A rewarded ad or the offer wall is in flight: any of the statics
  // isAdForExteriorUpgradeClicked, isAdForFreeCoinClicked,
  // isAdForLevelEarningClicked, offerWallButtonClicked.
  virtual bool IsAdOrOfferWallInFlight() = 0;
};

// The pitch offers' controller (PitchSystem.instance).
class MenuPitchSystemLink {
 public:
  virtual ~MenuPitchSystemLink() = default;
  virtual void CheckOfferPackTriggerCondition() = 0;
};

// The store's controller (InAppPurchaseScript.instance).
class MenuInAppPurchaseLink {
 public:
  virtual ~MenuInAppPurchaseLink() = default;
  // iAPMenuUIElements.offerStackList.
  virtual std::vector<engine::Ref<engine::GameObject>>& offerStackList() = 0;
  // thanksGivingEvent.loadingScreen, null when there is none.
  virtual engine::GameObject* thanksGivingLoadingScreen() = 0;
  virtual void set_isOperationTimerStart(bool value) = 0;
};

// The kitchen and exterior upgrades (UpgradeManager's tables).
class MenuUpgradeLink {
 public:
  virtual ~MenuUpgradeLink() = default;
  // exteriorUpgradePerCity[city].interiorUpgrade[item].isUpgradeStarted;
  // false for an entry that does not exist.
  virtual bool isExteriorUpgradeStarted(int city, int item) = 0;
};

// The remote A/B variants (SwrveManager.GetInstance()), by their numbers.
class MenuSwrveLink {
 public:
  virtual ~MenuSwrveLink() = default;
  // StarterPackType.
  static constexpr int var_no_starter_pack = 0;
  static constexpr int var_old_starter_pack = 1;
  // LevelCompleteAdBoosterType.
  static constexpr int var_trv_50percentcoin_ad_onforall = 0;
  static constexpr int var_trv_50percentcoin_ad_offforall = 2;
  // StarterPackSkuSet.
  static constexpr int var_large_combo_pack = 1;

  virtual void SetStarHaul(bool enabled) = 0;
  virtual void set_levelCompleteAdBoosterType(int value) = 0;
  virtual int starterPackType() = 0;
  virtual void set_starterPackType(int value) = 0;
  virtual void set_starterPackSkuSet(int value) = 0;
};

// The server offer configuration (ServerDataConfigHandler).
class MenuServerDataConfigLink {
 public:
  virtual ~MenuServerDataConfigLink() = default;
  // The saved start of the current starter-pack window, as date text.
  virtual std::string NewStarterPackStartTime() = 0;
};

// --- Services --------------------------------------------------------------------------------

// The session handler (SessionHandler.instance and its statics). Missing: no
// request runs, no offer, the device's local time.
class MenuSessionLink {
 public:
  virtual ~MenuSessionLink() = default;
  // The server-time request, run as a routine on the host.
  virtual engine::Routine GetServerTime() = 0;
  // The static isRunning: a server-time request is under way.
  virtual bool isRunning() = 0;
  virtual bool IsOfferAvailable() = 0;
  virtual engine::DateTime CurrentTimeFromServerViaTimestamp() = 0;
};

// The daily reward's saved first launch date (DailyRewardSystem.firstLaunchDate);
// installed for the whole run. Missing: the launch steps that count from it
// are skipped.
class MenuDailyRewardLink {
 public:
  virtual ~MenuDailyRewardLink() = default;
  virtual engine::DateTime firstLaunchDate() = 0;
  virtual void set_firstLaunchDate(engine::DateTime date) = 0;
};

// The custom and Facebook app events of the analytics front
// (AnalyticsManager.TrackEvent, SendFacebookEvents, SendFirebaseEvent). The
// catalogue events go through AnalyticsManagerLink.
class MenuAnalyticsLink {
 public:
  virtual ~MenuAnalyticsLink() = default;
  using CustomData = std::map<std::string, std::string>;
  // customData nothing: an event without data.
  virtual void TrackEvent(const std::string& eventName, const std::optional<CustomData>& customData,
                          bool isCrmEvent) = 0;
  // Without parameters and without a value to sum.
  virtual void SendFacebookEvents(const std::string& eventName) = 0;
  // SendFirebaseEvent(event, 0, 0, none, none, "", ""): the parameters come
  // from Global's analytics fields, which the caller writes first.
  virtual void SendFirebaseEvent(int eventName) = 0;
};

// The in-house level report (VIZManager.Me).
class MenuVIZLink {
 public:
  virtual ~MenuVIZLink() = default;
  virtual void Track_LevelComplete_Event() = 0;
};

// The analytics player properties (PropertiesManager.GetInstance()), beyond
// GlobalPlayerPropertiesLink's SetHighestCityUnlocked.
class MenuPlayerPropertiesLink {
 public:
  virtual ~MenuPlayerPropertiesLink() = default;
  virtual void SetPlayerTotalSessions(int sessions) = 0;
  virtual void SetPlayerMaxAge(int days) = 0;
  virtual void SetPlayerSessionFrequency(float frequency) = 0;
  virtual void Settotalcallenderdays(int days) = 0;
  virtual void SetplayerLastactiveday(int days) = 0;
};

// The daily quests' back-end switch (the static DailyQuestServerHandler.isWriteToPB).
class MenuDailyQuestServerLink {
 public:
  virtual ~MenuDailyQuestServerLink() = default;
  virtual void set_isWriteToPB(bool value) = 0;
};

// The plug-in starter (InitPlugins.instance).
class MenuInitPluginsLink {
 public:
  virtual ~MenuInitPluginsLink() = default;
  // initFB: the social SDK is wanted.
  virtual bool initFB() = 0;
};

// The automatic popup queue (PopUpManager.Instance).
class MenuPopUpLink {
 public:
  virtual ~MenuPopUpLink() = default;
  virtual void UpdatePopupState() = 0;
  // Names of the queue's previous and current view of the screen, for the log.
  virtual std::string PreviousStateName() = 0;
  virtual std::string CurrentStateName() = 0;
};
