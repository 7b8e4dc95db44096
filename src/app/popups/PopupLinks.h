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
// carnival switch (contracts::Carnival, state/global/GlobalLinks.h), and the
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

// --- Kitchen upgrades -----------------------------------------------------------

// The upgrade screen (UpgradeMenuState) on the screen host's object; installed
// only while the host carries it.
class UpgradeMenuStatePopupLink {
 public:
  virtual ~UpgradeMenuStatePopupLink() = default;
  // upgradeItemDeliveryPopUp.OpenPopup().
  virtual void OpenItemDeliveryPopup() = 0;
};

// --- Daily rewards and quests -----------------------------------------------------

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

// --- Offers and special sales ---------------------------------------------------------------

// --- Live-ops, notifications, accounts ------------------------------------------------------

// The account module's views (CVUIManager).
class CVUIManagerPopupLink {
 public:
  static constexpr int RewardScreen = 8;  // CvLoginScreen.RewardScreen
  virtual ~CVUIManagerPopupLink() = default;
  virtual void ShowPopup(int popup, std::function<void()> onDone) = 0;
};

// --- Festival event -------------------------------------------------------------------------

// --- Timed events ----------------------------------------------------------------------------

// --- Merge event module ------------------------------------------------------------------------

// --- Social and community ------------------------------------------------------------------------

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

// --- Generic popups ----------------------------------------------------------------------------------

// GenericUiDependencies.GenericUi.
class GenericUiPopupLink {
 public:
  virtual ~GenericUiPopupLink() = default;
  virtual void PreloadUiPopup() = 0;
  virtual void PreloadRewardPopup() = 0;
  virtual void DisplayRewardPopup() = 0;
};
