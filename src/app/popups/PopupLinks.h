#pragma once
// What the popup queue, its show steps and the permission popup ask of the
// features built on top of them.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<DailyRewardSystemLink>(...)) while its
// manager or view exists. The queue looks a link up at the moment of the call
// and skips the call when there is none, as the game skips a manager that is
// not in the scene; a question asked of a missing link answers as noted.
//
// Links reused from elsewhere: the tutorial (TutorialSoundLink,
// ui/sound/SoundLinks.h), the session clock (GlobalSessionLink) and the
// carnival switch (GlobalCarnivalLink, state/global/GlobalLinks.h), and the
// cloud curtain's closing transition (MenuSystemMapLink,
// content/islands/NewMapLinks.h).
//
// Popup ids handed to feature managers are the numbers of the features' own
// enumerations; each link names the ones the queue uses.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class PopUp;

// Fired by the level-replay feature when its event bundle or a postcard bundle
// has been loaded or updated; the queue then runs its scene set-up again.
struct LRAssetUpdated {};

// --- City map and level selection ---------------------------------------------

// The city map (CitySelectionState.instance), while it exists.
class CitySelectionStatePopupLink {
 public:
  virtual ~CitySelectionStatePopupLink() = default;
  virtual void EnableCustomerSupportPopup() = 0;
  virtual void CarnivalShortcut() = 0;
  virtual void ChallengeTimerEnd() = 0;
  // The carnival-over popup view (ChallangeModeFineshPopup); null when unset.
  virtual engine::GameObject* ChallangeModeFineshPopup() = 0;
  virtual void OnClickCloseCruiseRoyale() = 0;
  virtual void ShowAllLevelsCompletedPopup(bool showNewPopup) = 0;
  virtual void CheckNextCarnivalOnSameSession() = 0;
  // Early-unlock eligibility; it raises or clears the early-unlock flag itself.
  virtual bool ConditionCheck() = 0;
  virtual void CheckForCarnivalStartCondition() = 0;
};

// --- Daily rewards and quests -----------------------------------------------------

// DailyRewardSystem.instance.
class DailyRewardSystemLink {
 public:
  virtual ~DailyRewardSystemLink() = default;
  virtual void ShowDailyRewardPopup() = 0;
};

// DailyQuestUIHandler.Instance.
class DailyQuestUIHandlerPopupLink {
 public:
  virtual ~DailyQuestUIHandlerPopupLink() = default;
  virtual void OnClickShowUIButton() = 0;
};

// --- Leagues and level replay ---------------------------------------------------------

// LeaderBoardUIManager.Instance and its two static flags. Missing link: both
// flags read false.
class LeaderBoardUIManagerPopupLink {
 public:
  virtual ~LeaderBoardUIManagerPopupLink() = default;
  virtual void ShowLLStatus() = 0;
  virtual void OpenMainScreenPopup() = 0;
  virtual void OpenEntryscreenPopup() = 0;
  virtual bool displayOvertakeAnim() = 0;
  virtual void set_displayOvertakeAnim(bool value) = 0;
  virtual bool autoTriggerEntryQuestPopup() = 0;
  virtual void set_autoTriggerEntryQuestPopup(bool value) = 0;
};

// The level-replay event (LevelReplayabilityDependency: its manager, its asset
// data and its UI manager). Missing link: the event is off and nothing is loaded.
class LevelReplayabilityPopupLink {
 public:
  virtual ~LevelReplayabilityPopupLink() = default;
  virtual bool IsEventEnabled() = 0;
  virtual bool IsEventAssetLoaded() = 0;
  virtual bool IsPostCardAssetLoaded(int cityId) = 0;
  virtual bool HasUnclaimedPostCard(int cityId) = 0;
  // The street of the first record with an unclaimed postcard (its cityIdx).
  virtual std::optional<int> GetUnclaimedPostCardInAllCities() = 0;
  // Creates the event's self-opening screens, hidden, and returns their
  // entries; empty when the event assets are not loaded.
  virtual std::vector<PopUp*> LoadLevelReplayabilityAutoPopPrefabsToScene() = 0;
  virtual void OpenComingSoonAnnouncementScreen() = 0;
  virtual void OpenStarLevelAnnouncementScreen() = 0;
  virtual void OpenPostCardEarnScreen(int cityId) = 0;
};

// --- Chef challenge events ----------------------------------------------------------------

// The star-haul remote configuration (DataDependencies.StarHaulFirebaseDataHandler).
// Missing link: the event is switched off.
class StarHaulFirebaseDataLink {
 public:
  virtual ~StarHaulFirebaseDataLink() = default;
  virtual bool enableFeature() = 0;
};

// StarCollectEventSystem.Instance.
class StarCollectEventSystemPopupLink {
 public:
  virtual ~StarCollectEventSystemPopupLink() = default;
  virtual void AssignValuesAsPerDataDownloaded() = 0;
  virtual void OpenEventEndPopup() = 0;
  virtual void CheckTriggerCondition() = 0;
};

// SuperChefUIHandler.Instance.
class SuperChefUIHandlerPopupLink {
 public:
  virtual ~SuperChefUIHandlerPopupLink() = default;
  virtual void TapOnGetStart() = 0;
};

// SuperChefMaster.Instance.
class SuperChefMasterPopupLink {
 public:
  virtual ~SuperChefMasterPopupLink() = default;
  virtual void ShowSuperChefEventEndPopUp() = 0;
  virtual void CheckForSuperChefEvent() = 0;
};

// --- Offers and special sales ---------------------------------------------------------------

// The persistent starter pack's saved values (PersistentStarterPackSystem).
// Missing link: no level lost twice and no level played.
class PersistentStarterPackPopupLink {
 public:
  virtual ~PersistentStarterPackPopupLink() = default;
  virtual bool IsLevelLostTwoTimes() = 0;
  virtual void set_IsLevelLostTwoTimes(bool value) = 0;
  virtual int TotalLevelsPlayed() = 0;
  // The saved "ScLastLostLevel", through the property's own setter.
  virtual void set_LastLostLevel(int value) = 0;
};

// StarterPackPopupHandler.instance.
class StarterPackPopupHandlerLink {
 public:
  virtual ~StarterPackPopupHandlerLink() = default;
  virtual std::vector<PopUp*> GetPopUpsForAutoPopup() = 0;
  virtual bool HasEligibleOffersForGameStart() = 0;
  virtual bool IsPopUpEligibleForGameStart(PopUp* popUp) = 0;
};

// PiggyBankMaster.Instance.
class PiggyBankMasterPopupLink {
 public:
  virtual ~PiggyBankMasterPopupLink() = default;
  virtual void ShowPiggyBankAutoPopUp() = 0;
};

// The limited-time deal's offer handler (LTDOfferHandler.Instance).
class LTDOfferHandlerLink {
 public:
  virtual ~LTDOfferHandlerLink() = default;
  // Its remote data (firebaseData) has arrived.
  virtual bool hasFirebaseData() = 0;
  virtual bool IsOfferActive() = 0;
};

// The limited-time deal's popup handler (LTDPopupHandler.instance).
class LTDPopupHandlerPopupLink {
 public:
  virtual ~LTDPopupHandlerPopupLink() = default;
  virtual void OpenOfferPopup() = 0;
};

// The old restaurant-unlock offer (ResturantUnlockOfferScript.Instance).
class ResturantUnlockOfferPopupLink {
 public:
  virtual ~ResturantUnlockOfferPopupLink() = default;
  virtual void CheckRestUnlockCondition() = 0;
};

// GooglePlayPointsUiManager.
class GooglePlayPointsUiManagerLink {
 public:
  virtual ~GooglePlayPointsUiManagerLink() = default;
  virtual void LoadGooglePlayPointsAutoPopPrefabsToScene() = 0;
  virtual void OpenGooglePlayPointsAnnouncementScreen() = 0;
};

// The rolling offers (RollingOffersUIManager and its progression handler).
class RollingOffersPopupLink {
 public:
  static constexpr int MainScreen = 0;  // RollingOffersPopup.MainScreen
  virtual ~RollingOffersPopupLink() = default;
  virtual std::vector<PopUp*> GetPopUpForAutoPopup() = 0;
  virtual void ShowPopup(int popup) = 0;
  // ProgressionData.isAutoPopupShownOnEventStart = true, then SaveData(true).
  virtual void MarkAutoPopupShownOnEventStart() = 0;
};

// The web shop's views (XsollaUIManager).
class XsollaUIManagerLink {
 public:
  static constexpr int RewardScreen = 0;  // XsollaPopup.RewardScreen
  virtual ~XsollaUIManagerLink() = default;
  virtual void PreLoadAutoPopup() = 0;
  virtual std::vector<PopUp*> GetPopUpForAutoPopup() = 0;
  virtual void ShowPopup(int popup) = 0;
};

// The no-ads offer (NoAdsUIManager and NoAdsManager).
class NoAdsPopupLink {
 public:
  static constexpr int MainPopup = 0;  // NoAdsPopups.MainPopup
  virtual ~NoAdsPopupLink() = default;
  // The no-ads auto-popup view (noAdsAutoPopupObj); null when unset.
  virtual engine::GameObject* noAdsAutoPopupObj() = 0;
  virtual void ShowPopup(int popup, std::function<void()> onDone) = 0;
  virtual void set_isAutoPopupShownForSession(bool value) = 0;
};

// --- Live-ops, notifications, accounts ------------------------------------------------------

// AnnouncementUiManager.Instance.
class AnnouncementUiManagerLink {
 public:
  virtual ~AnnouncementUiManagerLink() = default;
  // The announcement view (announcementObj); null when unset.
  virtual engine::GameObject* announcementObj() = 0;
  virtual void EnablePopup() = 0;
};

// LocalNotificationManager.Instance.
class LocalNotificationManagerLink {
 public:
  virtual ~LocalNotificationManagerLink() = default;
  // The platform's notification permission request as a routine for the
  // caller to run: it waits while the answer is pending and then passes the
  // final status (a NotificationPermissionStatus number) to callback.
  virtual engine::Routine CheckForLocalPushPermissions(std::function<void(int)> callback) = 0;
};

// The account module's views (CVUIManager).
class CVUIManagerPopupLink {
 public:
  static constexpr int RewardScreen = 8;  // CvLoginScreen.RewardScreen
  virtual ~CVUIManagerPopupLink() = default;
  virtual void ShowPopup(int popup, std::function<void()> onDone) = 0;
};

// --- Festival event -------------------------------------------------------------------------

// The festival's services (RvfDependencies.RvfManager and RvfUiManager).
class RvfPopupLink {
 public:
  static constexpr int Running = 2;  // RvfManager eventState
  virtual ~RvfPopupLink() = default;
  virtual void LoadRVFAutoPopPrefabsToScene() = 0;
  virtual void DisplayRewardScreen() = 0;
  virtual void DisplayUnclaimedRewardScreen() = 0;
  virtual void OpenMainScreen() = 0;
  // With the manager's reward table (rewardData.goldenFridgeRewards).
  virtual void OpenGoldenFridgeRewardScreen(std::function<void()> onCollect) = 0;
  virtual void OpenEventCompletedScreen(std::function<void()> onClose) = 0;
  virtual void OpenEventEndScreenPopup(std::function<void()> onClose) = 0;
  virtual void OpenEventOverScreen(int phaseId, std::function<void()> onClose) = 0;
  virtual void CheckEventTimings() = 0;
  virtual int GetCurrentActivePhase() = 0;
  virtual int eventState() = 0;
  // In the saved progress (GameData), the selected phase's
  // isPhaseCompletedShown / isEvenEndedShown = true, saved back.
  virtual void MarkPhaseCompletedShown() = 0;
  virtual void MarkEventEndedShown() = 0;
};

// --- Timed events ----------------------------------------------------------------------------

// The reward tower (ZadudUvAruziraDependency.ZadudUvAruziraUiManager).
class ZadudUvAruziraUiManagerLink {
 public:
  virtual ~ZadudUvAruziraUiManagerLink() = default;
  virtual void LoadTOFAutoPopupToScene() = 0;
  virtual std::vector<PopUp*> GetPopupsForTOF() = 0;
  virtual void OpenAnnouncmentPopupScreen() = 0;
  virtual void OpenEntryPopupScreen() = 0;
};

// The streak event (its manager, bundle handler and UI manager). Missing link:
// not loaded, state Locked.
class StreakEventPopupLink {
 public:
  static constexpr int mainScreen = 0;  // StreakEventPopup.mainScreen
  static constexpr int Running = 1;     // StreakEventManager.EventStates.Running
  virtual ~StreakEventPopupLink() = default;
  // The streak bundle's data is loaded.
  virtual bool IsBundleLoaded() = 0;
  virtual int currentState() = 0;
  virtual void ShowPopup(int popup, std::function<void()> onDone) = 0;
};

// The race event (RaceEventUIManager.Instance and its manager). Missing link:
// nothing loaded or active.
class RaceEventPopupLink {
 public:
  // RaceEventPopup values.
  static constexpr int mainScreen = 0;
  static constexpr int announcementScreen = 2;
  static constexpr int lostScreen = 4;
  static constexpr int eventOverScreen = 6;
  virtual ~RaceEventPopupLink() = default;
  virtual void PreLoadAutoPopups() = 0;
  virtual std::vector<PopUp*> GetPopUpForAutoPopup() = 0;
  virtual void ShowPopup(int popup, std::function<void()> onDone) = 0;
  virtual bool IsActiveAndBundleLoadedAndStarted() = 0;
  virtual bool IsActiveAndBundleLoaded() = 0;
  virtual bool IsBundleLoaded() = 0;
};

// The delivery event's views (VoredEventUiManager.Instance).
class VoredEventUiManagerLink {
 public:
  static constexpr int announcementScreen = 2;  // VoredEventPopup.announcementScreen
  virtual ~VoredEventUiManagerLink() = default;
  virtual std::vector<PopUp*> GetPopUpForAutoPopup() = 0;
  virtual void ShowPopup(int popup, std::function<void()> onDone) = 0;
};

// --- Merge event module ------------------------------------------------------------------------

// MergeEventAutoPopupHandler.Instance.
class MergeEventAutoPopupHandlerLink {
 public:
  virtual ~MergeEventAutoPopupHandlerLink() = default;
  virtual void ShowPopup() = 0;
};

// --- Social and community ------------------------------------------------------------------------

// The character announcement's view holder (ZuzePopupUiManager).
class ZuzePopupUiManagerLink {
 public:
  virtual ~ZuzePopupUiManagerLink() = default;
  virtual void EnableZuzePopup() = 0;
};

// DataDependencies.DiscordPopupManager. Missing link: never due.
class DiscordPopupManagerLink {
 public:
  virtual ~DiscordPopupManagerLink() = default;
  virtual bool CanShowAutoPopup() = 0;
  virtual void SetLastShownPopup() = 0;
};

// DiscordPopupUIHandler.Instance.
class DiscordPopupUIHandlerLink {
 public:
  virtual ~DiscordPopupUIHandlerLink() = default;
  virtual void EnableDiscordPopup() = 0;
  virtual void EnableRewardPopup() = 0;
};

// FriendRefShare.Instance.
class FriendRefSharePopupLink {
 public:
  virtual ~FriendRefSharePopupLink() = default;
  virtual void OpenPopUp() = 0;
};

// FriendReferFeature.
class FriendReferFeaturePopupLink {
 public:
  virtual ~FriendReferFeaturePopupLink() = default;
  // The saved flag "FrDisplayRewardPopupForReceiver".
  virtual bool DisplayRewardPopupForReceiver() = 0;
  virtual void OpenFriendReferReceiverRewardPopup() = 0;
  virtual void DisplayRewardPopup() = 0;
};

// The player profile (PlayerProfileUIManager.Instance and the profile
// manager's progression handler).
class PlayerProfilePopupLink {
 public:
  static constexpr int ProfileSelectionScreen = 0;  // PlayerProfilePopup.ProfileSelectionScreen
  virtual ~PlayerProfilePopupLink() = default;
  virtual std::vector<PopUp*> GetPopUpForAutoPopup() = 0;
  virtual void ShowPopup(int popup) = 0;
  virtual void SetAutoPopupShown(bool value) = 0;
};

// --- Partner reward platforms ---------------------------------------------------------------------

// The partner daily challenge (DailyChallengeUIManager.Instance and its
// progression manager).
class DailyChallengePopupLink {
 public:
  static constexpr int AnnouncementScreen = 0;  // DailyChallengePopup.AnnouncementScreen
  virtual ~DailyChallengePopupLink() = default;
  // The announcement view (dailyChallengeAutoPopupObj); null when unset.
  virtual engine::GameObject* dailyChallengeAutoPopupObj() = 0;
  virtual void ShowPopup(int popup, std::function<void()> onDone) = 0;
  // ProgressionData.isMonthlyAnnouncementShown = true, then SaveData(true).
  virtual void MarkMonthlyAnnouncementShown() = 0;
};

// --- Generic popups ----------------------------------------------------------------------------------

// GenericUiDependencies.GenericUi.
class GenericUiPopupLink {
 public:
  virtual ~GenericUiPopupLink() = default;
  virtual void PreloadUiPopup() = 0;
  virtual void PreloadRewardPopup() = 0;
  virtual void DisplayRewardPopup() = 0;
};
