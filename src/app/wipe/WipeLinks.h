#pragma once
// What the progress wipe and the profile deletion ask of the features built
// after them. Each is installed as an engine service by its feature
// (engine::Engine::Current().SetService<AdManagerWipeLink>(...)) while the
// feature exists; the wipe looks a link up when it needs it and skips the call
// (and, for a kept value, the keeping) while it is absent, as the game skips a
// manager that is not in the scene.
//
// Links declared elsewhere that the wipe also uses: PopUpManagerLink
// (ui/genericui/GenericUiLinks.h), UpgradeManagerLink and
// CustomAchievementsLink (state/experience/ProgressionLinks.h),
// MissionSystemManagerLink (state/reset/ResetLinks.h) and GlobalSessionLink
// (state/global/GlobalLinks.h).

#include <string>

#include "engine/text/DateTime.h"
#include "state/global/GlobalTypes.h"
#include "state/snapshot/PBGameData.h"

// --- The settings screen and the screen host -----------------------------------------

// SettingScript.SetLanguage() (static): the language rule of the device language.
class SettingScriptLanguageLink {
 public:
  virtual ~SettingScriptLanguageLink() = default;
  virtual void SetLanguage() = 0;
};

// MenuSystem.gameTimer.
class MenuSystemTimerLink {
 public:
  virtual ~MenuSystemTimerLink() = default;
  virtual void set_gameTimer(float seconds) = 0;
};

// PauseMenuState.isGamePause (static).
class PauseMenuStateLink {
 public:
  virtual ~PauseMenuStateLink() = default;
  virtual void set_isGamePause(bool value) = 0;
};

// CitySelectionState.isChallengeTimerEnd (static).
class CitySelectionStateWipeLink {
 public:
  virtual ~CitySelectionStateWipeLink() = default;
  virtual void set_isChallengeTimerEnd(bool value) = 0;
};

// --- Values kept across the wipe ------------------------------------------------------------

// The ad manager's four ad timers (AdManager).
struct AdManagerTimers {
  bool isTimerStartedForCruseRoyalFreeSpin = false;
  bool isTimerStartedForCappedTV = false;
  std::string startTimeForResetFreeSpinAdStr;
  std::string startTimeForCappedTVAdStr;
};

class AdManagerWipeLink {
 public:
  virtual ~AdManagerWipeLink() = default;
  virtual AdManagerTimers adTimers() = 0;
  virtual void set_adTimers(const AdManagerTimers& timers) = 0;
  virtual int TotalAdsViewedCount() = 0;
  virtual void set_TotalAdsViewedCount(int count) = 0;
};

// ServerDataHandler.OpenDemoLevel (saved flag "OpenDemoLevel").
class ServerDataHandlerDemoLink {
 public:
  virtual ~ServerDataHandlerDemoLink() = default;
  virtual bool OpenDemoLevel() = 0;
  virtual void set_OpenDemoLevel(bool value) = 0;
};

// The analytics player properties' purchase record (SwrveManager.propertiesData.iapData).
class SwrvePurchaseRecordLink {
 public:
  virtual ~SwrvePurchaseRecordLink() = default;
  virtual IapData iapData() = 0;
  virtual void set_iapData(const IapData& data) = 0;
};

// Promotion.IsDownloaded.
class PromotionDownloadLink {
 public:
  virtual ~PromotionDownloadLink() = default;
  virtual bool IsDownloaded() = 0;
  virtual void set_IsDownloaded(bool value) = 0;
};

// The persistent starter pack's saved values (PersistentStarterPackSystem);
// the texts default to "-1".
struct PersistentStarterPackValues {
  std::string StarterPackDailySurfacingShownDate = "-1";
  int PersistentStarterPackCycleNumber = 0;
  bool IsPersistentStarterPackShownOnce = false;
  bool IsPersistentOfferAvailable = false;
  bool IsPersistentStarterPackTimerStarted = false;
  bool IsPersistentStarterPackTimerEnded = false;
  std::string PersistentStarterPackStartTime = "-1";
  std::string PersistentStarterPackEndTime = "-1";
  bool IsPurchasedPersistentStarterPack = false;
  std::string NextPersistentStarterOfferDate = "-1";
  bool IsStarterPackShownAfterSixthLevel = false;
};

class PersistentStarterPackLink {
 public:
  virtual ~PersistentStarterPackLink() = default;
  virtual PersistentStarterPackValues savedValues() = 0;
  virtual void set_savedValues(const PersistentStarterPackValues& values) = 0;
};

// --- Features reset by the wipe ----------------------------------------------------------------

// The old street-unlock offer (ResturantUnlockOfferScript.isResturantOfferShownForCity):
// every entry false, when the list exists.
class ResturantUnlockOfferLink {
 public:
  virtual ~ResturantUnlockOfferLink() = default;
  virtual void ClearOfferShownForCities() = 0;
};

// PelbinEventMaster.e_pelbinEvent_MilestoneRunning, as its number (Milestone_1 is 0).
class PelbinEventMasterLink {
 public:
  virtual ~PelbinEventMasterLink() = default;
  virtual void set_e_pelbinEvent_MilestoneRunning(int milestone) = 0;
};

// DailyQuestServerHandler.Instance; installed while the handler exists.
class DailyQuestServerHandlerLink {
 public:
  virtual ~DailyQuestServerHandlerLink() = default;
  virtual void DeleteDatasOnResetGame() = 0;
};

// The upgrade catalogue's resets and saves (UpgradeManager).
class UpgradeManagerWipeLink {
 public:
  virtual ~UpgradeManagerWipeLink() = default;
  virtual void ResetUpgradeLevel() = 0;
  virtual void ResetInteriorUpgradeTimer() = 0;
  virtual void ResetObject() = 0;
  virtual void SaveUpgradeLevel() = 0;
  virtual void SaveObject() = 0;
  virtual void set_extraTipAmount(int amount) = 0;
};

// The two mission lists' loaded flags.
class MissionListLoadedLink {
 public:
  virtual ~MissionListLoadedLink() = default;
  // MissionSystemManager.isMissionLoaded.
  virtual void set_MissionSystemManagerIsMissionLoaded(bool value) = 0;
  // NewMissionManager.isMissionLoaded.
  virtual void set_NewMissionManagerIsMissionLoaded(bool value) = 0;
};

// PiggyBankMaster.Instance.ResetPiggyBank().
class PiggyBankMasterLink {
 public:
  virtual ~PiggyBankMasterLink() = default;
  virtual void ResetPiggyBank() = 0;
};

// CustomAchievementsManager's in-memory state, beyond CustomAchievementsLink.
class CustomAchievementsWipeLink {
 public:
  virtual ~CustomAchievementsWipeLink() = default;
  virtual void set_isAchievementsLoaded(bool value) = 0;
  // Every custom achievement's isUnlocked, isClaimed and currentProgress cleared.
  virtual void ClearAchievementProgress() = 0;
};

// NotificationManager.firedChallengeNotification1.
class NotificationManagerLink {
 public:
  virtual ~NotificationManagerLink() = default;
  virtual void set_firedChallengeNotification1(bool value) = 0;
};

// The pitch offers' session switches (PitchSystem): canShowStarterPack,
// CanShowCityUnlockedPitch, IsStarterPackTimerEnded and IsStarterPackShown, all false.
class PitchSystemWipeLink {
 public:
  virtual ~PitchSystemWipeLink() = default;
  virtual void ClearPitchSwitches() = 0;
};

// The seasonal event (SeasonalEventManager).
class SeasonalEventManagerLink {
 public:
  virtual ~SeasonalEventManagerLink() = default;
  virtual void set_isSeasonalEventRunning(bool value) = 0;
  virtual void set_IsSeasonalEventClicked(int value) = 0;
  // Only when the manager exists; the link's owner skips it otherwise.
  virtual void ResetSeasonalVariable() = 0;
};

// DailyRewardSystem.firstLaunchDate.
class DailyRewardSystemWipeLink {
 public:
  virtual ~DailyRewardSystemWipeLink() = default;
  virtual void set_firstLaunchDate(engine::DateTime date) = 0;
};

// --- The delete mail ------------------------------------------------------------------------------

// AnalyticsManager.CalculateTrackerID(): fills Global.udidForAmazonaPart1 to Part4.
class AnalyticsTrackerIdLink {
 public:
  virtual ~AnalyticsTrackerIdLink() = default;
  virtual void CalculateTrackerID() = 0;
};

// FirebaseMessagingHandler.pushMessageToken (empty when none).
class FirebaseMessagingTokenLink {
 public:
  virtual ~FirebaseMessagingTokenLink() = default;
  virtual std::string pushMessageToken() = 0;
};
