#pragma once
// What the pause screen asks of the features built after it: the level
// session and its screens, the tutorial, the daily quests, the partner daily
// challenge, the community and streak popups, the festival, the chef events,
// the street kitchens, the reward tower and the settings screen.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<PauseRvfUiLink>(...)) while its
// manager or view exists; the pause screen looks a link up at the moment of
// the call and skips the call when there is none, as the game skips a manager
// that is not in the scene. A question asked of a missing link answers as
// noted on it. A link that carries a feature's statics has to be installed
// for the whole run.
//
// The partner's DailyChallengeManager is the exception: the game resolves it
// from its own registry, so the partner feature registers its manager under
// DailyChallengeManagerPauseLink in ::DependencyResolver.
//
// Links declared elsewhere that the pause screen also uses:
//   MenuCitySelectionLink::menuHUD, MenuCityMapStaticsLink::isPlayButtonClicked,
//   MenuSeasonalEventLink, MenuStarCollectStatusLink, MenuGameManagerLink
//   (coinsCollected, challangeLevelNumber), MenuInGameLink::inGameHUD,
//   MenuAnalyticsLink::SendFirebaseEvent, MenuVIZLink (app/menusystem/MenuSystemLinks.h);
//   MainMenuOnBoardingLink, MainMenuAchievementsLink (app/mainmenu/MainMenuLinks.h);
//   DailyChallengePopupLink::ShowPopup, StreakEventPopupLink (currentState,
//   ShowPopup), DailyQuestUIHandlerPopupLink::OnClickShowUIButton
//   (app/popups/PopupLinks.h); AnalyticsManagerLink (state/experience/PlayerExperienceLinks.h).

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

// --- The level session and its screens ---------------------------------------------

// The level screen's view (InGameState.instance.gamePlay), beyond
// MenuInGameLink. Null when the screen has none.
class PauseInGameLink {
 public:
  virtual ~PauseInGameLink() = default;
  virtual engine::GameObject* gamePlay() = 0;
};

// The level session (GameManager.instance), beyond MenuGameManagerLink.
class PauseGameManagerLink {
 public:
  virtual ~PauseGameManagerLink() = default;
  // Empties currentCustomerDetails when the level has that list.
  virtual void ClearCurrentCustomerDetails() = 0;
  // Resets the level HUD (earned label, progress bar, stars, labels).
  virtual void ResetCoinLabel() = 0;
};

// The result screen on the host's object (LevelResultState).
class PauseLevelResultLink {
 public:
  virtual ~PauseLevelResultLink() = default;
  // Replays the current level.
  virtual void Retry() = 0;
};

// The level map on the host's object (LevelSelection).
class PauseLevelSelectionLink {
 public:
  virtual ~PauseLevelSelectionLink() = default;
  // The quests panel, a view with a canvas of its own; null when unset.
  virtual engine::GameObject* dailyQuestSystemScreen() = 0;
};

// The in-level reward flights (GenerateCollectableCoins.instance).
class PauseCollectablesLink {
 public:
  virtual ~PauseCollectablesLink() = default;
  // The parent of the collectables in flight; null when unset.
  virtual engine::GameObject* parentObj() = 0;
};

// --- Tutorial --------------------------------------------------------------------------

// The tutorial (OnBoarding.instance), beyond MainMenuOnBoardingLink. Missing
// link: an empty name.
class PauseOnBoardingLink {
 public:
  virtual ~PauseOnBoardingLink() = default;
  // The InGameBoardingIDs member name of currentBoardingID ("dailyQuestTapHere" ...).
  virtual std::string currentBoardingIDName() = 0;
};

// --- Daily quests ---------------------------------------------------------------------

// The daily quests' statics (DailyQuestManager); installed for the whole run.
// Missing link: no refresh event to listen to and no refresh pending.
class PauseDailyQuestManagerLink {
 public:
  virtual ~PauseDailyQuestManagerLink() = default;
  // The static event showQuestUIOnRefresh, raised when the day's quests are refreshed.
  virtual engine::Event<>& showQuestUIOnRefresh() = 0;
  virtual bool isShowDailyQuestUIOnRefresh() = 0;
  virtual void set_isShowDailyQuestUIOnRefresh(bool value) = 0;
};

// The quests screen's handler (DailyQuestUIHandler.Instance), beyond
// DailyQuestUIHandlerPopupLink; installed while the handler exists.
class PauseDailyQuestUILink {
 public:
  virtual ~PauseDailyQuestUILink() = default;
  virtual bool isUIActive() = 0;
  virtual bool isInputEnabled() = 0;
  // The static isDailyQuestAnimationPlaying.
  virtual bool isDailyQuestAnimationPlaying() = 0;
  // The unclaimed-quest popup; null when unset.
  virtual engine::GameObject* go_UnClaimedQuestUI() = 0;
  virtual void OnBack() = 0;
  virtual void CloseUnlockedQuestUI() = 0;
  virtual void SetNotificationVisibility(bool visible) = 0;
  // Shows the next quests tutorial step when allowed; whether it did.
  virtual bool ShowOnBoardingForDailyQuest() = 0;
};

// --- Leagues ----------------------------------------------------------------------------

// --- Popups of other features that take the back key first ----------------------------------

// The partner daily challenge's views (DailyChallengeUIManager.Instance),
// beyond DailyChallengePopupLink. Missing link: nothing took the key.
class PauseDailyChallengeUILink {
 public:
  virtual ~PauseDailyChallengeUILink() = default;
  // True when the last shown popup took the key.
  virtual bool OnBack() = 0;
};

// The partner daily challenge's manager, resolved from ::DependencyResolver
// (the game's registry) under this type.
class DailyChallengeManagerPauseLink {
 public:
  virtual ~DailyChallengeManagerPauseLink() = default;
  virtual bool IsUnlockConditionMet() = 0;
  virtual bool IsBonusKcashWithdrawn() = 0;
  virtual bool isRestartCalledFromPause() = 0;
  virtual void set_isRestartCalledFromPause(bool value) = 0;
  virtual bool isQuitCalledFromPause() = 0;
  virtual void set_isQuitCalledFromPause(bool value) = 0;
};

// The streak event's views and saved progress, beyond StreakEventPopupLink.
// Missing link: nothing took the key; status None.
class PauseStreakEventLink {
 public:
  static constexpr int Lost = 2;  // StreakStatus.Lost
  virtual ~PauseStreakEventLink() = default;
  // StreakEventUiManager.Instance.OnBack(): true when a streak popup took the key.
  virtual bool OnBack() = 0;
  // streakEventProgressData.streakStatus as its StreakStatus number.
  virtual int streakStatus() = 0;
};

// --- Festival event ---------------------------------------------------------------------

// The festival's UI manager (RvfDependencies.RvfUiManager), beyond RvfPopupLink.
class PauseRvfUiLink {
 public:
  virtual ~PauseRvfUiLink() = default;
  // The out-of-energy, level-exit or restart popup is shown.
  virtual bool IsPauseMenuRVFPopUpActive() = 0;
  // Closes the topmost festival popup; true when handled.
  virtual bool OnBack() = 0;
  virtual void OpenLevelExitScreenPopup(bool fromETBooster) = 0;
  virtual void OpenRestartLevelScreenPopup() = 0;
};

// The festival truck's kitchen (RVFCaribbeanKitchenManager.instance).
class PauseRvfKitchenLink {
 public:
  virtual ~PauseRvfKitchenLink() = default;
  virtual void ResetProgress() = 0;
};

// The taco street's kitchen (TacoKitchenManager.instance).
class PauseTacoKitchenLink {
 public:
  virtual ~PauseTacoKitchenLink() = default;
  virtual void ResetProgress() = 0;
};

// --- Chef challenge events ------------------------------------------------------------------

// One chef event's master and its screen handler: SuperChefMaster.Instance
// with superChefUIHandler, or PelbinEventMaster.Instance with
// pelbinEventUIHandler. Missing link: leaving the pause is allowed.
class PauseChefEventLink {
 public:
  virtual ~PauseChefEventLink() = default;
  // Cleared for 0.2 s of real time after some of the event's popups close.
  virtual bool shoudShowPause() = 0;
  // The mode's restart confirmation (with its ticket cost).
  virtual void SetLevelRestartPopUp() = 0;
  // The mode's quit confirmation.
  virtual void SetGotoMainMenuPopUp() = 0;
};

// The super-chef event (SuperChefMaster.Instance).
class PauseSuperChefLink : public PauseChefEventLink {};
// The ticketed chef event (PelbinEventMaster.Instance).
class PausePelbinEventLink : public PauseChefEventLink {};

// --- Timed events -------------------------------------------------------------------------

// The reward tower (ZadudUvAruziraDependency: its manager and analytics manager).
// Missing link: nothing is tracked.
class PauseTowerLink {
 public:
  static constexpr int LevelAbandoned = 1;  // AttemptResult.LevelAbandoned
  virtual ~PauseTowerLink() = default;
  virtual bool CanTrackTOFAnalytics() = 0;
  virtual int tofID() = 0;
  virtual int CurrentStageIndex() = 0;
  virtual void TrackTOFLevelAttempt(int boosterSourced, int coinsSourced, int gemsSourced, int attemptResult, int tofID,
                                    int isReplayed, int stageNum) = 0;
};

// --- The settings screen ---------------------------------------------------------------

// The settings screen (the SettingScript component on the host's object).
// Enabling the component opens the screen over the pause screen; closing it
// during a level shows the pause screen's pauseMenu again (the settings do
// that themselves). Missing link: the settings are closed and cannot open.
class PauseSettingsLink {
 public:
  virtual ~PauseSettingsLink() = default;
  // The component is enabled: the screen is open.
  virtual bool enabled() = 0;
  virtual void set_enabled(bool value) = 0;
  // The back key while the screen is open: its topmost popup or the screen closes.
  virtual void OnSettingsBack() = 0;
};
