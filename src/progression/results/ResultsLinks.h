#pragma once
// What the result screen asks of features built elsewhere or later. Each link
// is installed as an engine service by its owner while it exists, looked up
// at the moment of the call (engine::FindCurrentService) and skipped when
// absent, as the game skips a manager that is not in the scene; what a
// missing link counts as is noted on each. Links other layers already
// declared for the same feature are reused, not copied (grep src/ first).
//
// One section per file of the result screen; add links only to your own.

#include <string>
#include <utility>
#include <vector>

#include "contracts/Analytics.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

// ===== Entry, records and progress (LevelResultState.cpp) =====================================
// Also used by the entry: AnalyticsManagerLink (state/experience),
// contracts::LevelReplay, contracts::SeasonalEvent and
// MenuSessionLink (app/menusystem), InGameMissionLink (gameplay/level/ingame).

// The street kitchens whose leftover activity outlives the level (the ice
// cream street's audio, the taco street's timers). Missing: nothing to stop.
class ResultStreetKitchenLink {
 public:
  virtual ~ResultStreetKitchenLink() = default;
  // IcecreamKitchenManager.ResetIcecreamAudio.
  virtual void ResetIcecreamAudio() = 0;
  // TacoCooking.StopTimers on children 1 and 2 of the auto-cooker object.
  virtual void StopTacoAutoCookerTimers() = 0;
  // TacoCooking.StopTimers on hard-shell maker `maker`, then on bowl maker `maker`.
  virtual void StopTacoMakerTimers(int maker) = 0;
};

// The city map's carnival-challenge operations (CitySelectionState.instance
// and its static IsChallengeForCurrentWeekCompleted). Missing: skipped.
class ResultCityMapLink {
 public:
  virtual ~ResultCityMapLink() = default;
  virtual void GetCityIDForEnableChallenge() = 0;
  virtual void set_IsChallengeForCurrentWeekCompleted(bool value) = 0;
};

// The level map's completion particles (the LevelSelection component beside
// the result). Missing: no particles.
class ResultLevelMapLink {
 public:
  virtual ~ResultLevelMapLink() = default;
  virtual void CallSeasonalEventParticleCoroutine() = 0;
  virtual void CallChallengeParticleCoroutine() = 0;
};

// ===== Feeds (LevelResultFeeds.cpp) ===========================================================
//
// The feeds also use links other layers declared: AnalyticsManagerLink,
// GPAchievementManagerLink and contracts::CloudSave,
// CustomAchievementsLink (state/experience/ProgressionLinks.h),
// LevelMissionsLink (gameplay/level/handover), MenuAnalyticsLink, MenuVIZLink,
// MenuOnBoardingLink and contracts::StarCollectEvent (app/menusystem), GlobalSessionLink
// (state/global), contracts::TowerEvent (app/pause), contracts::Leagues, CustomersDailyQuestLink
// (gameplay/customers/handler: OnEventForQuest), contracts::StarCollectEvent (app/popups:
// CheckTriggerCondition), MainMenuSwrveLink and contracts::Social, and the exits'
// contracts::StarCollectEvent, contracts::StarCollectEvent and the replay's
// contracts::StarCollectEvent.

// The catalogue events the feeds send.
using ResultsFeedEvent = contracts::AnalyticsEventName;

// The current street's kitchen (MaxiconKitchenManager, BakeryKitchenManager,
// SpaceStreetKitchenManager): food left on its stations at the level's end.
// Missing: the flag keeps its value.
class ResultsLeftoverFoodLink {
 public:
  virtual ~ResultsLeftoverFoodLink() = default;
  virtual bool CheckForDishRemainAtLevelEnd() = 0;
};

// ===== Display (LevelResultDisplay.cpp) =======================================================
// Also used by the display: contracts::Leagues, contracts::LevelReplay, MainMenuOnBoardingLink
// (app/mainmenu), InGameAchievementsLink and contracts::SeasonalEvent
// (gameplay/level/ingame), GlobalQuestManagerLink (state/global) and
// MainMenuStateLink (state/experience).

// ===== Exits (LevelResultExits.cpp) ===========================================================
//
// The exits also use links other layers declared: LevelStreetKitchenLink
// (ResetProgress) and LevelMissionsLink (gameplay/level/handover),
// LevelMapAnalyticsLink (Track_LevelAttempt_Event, progression/levelmap),
// contracts::StreakEvent (app/popups) and contracts::StreakEvent (app/pause),
// MainMenuOnBoardingLink and MainMenuSwrveLink (app/mainmenu),
// CityMapUpgradeLink and contracts::LevelReplay, contracts::LevelReplay, contracts::SeasonalEvent
// and
// MenuOnBoardingLink (app/menusystem), AnalyticsManagerLink
// (state/experience) and contracts::CloudSave.

// The current street's kitchen, beside its LevelStreetKitchenLink. Missing:
// nothing is unlocked.
class ResultsKitchenUnlockLink {
 public:
  virtual ~ResultsKitchenUnlockLink() = default;
  // The street's items that unlock at level levelNo (1-based).
  virtual void CheckForItemUnlocking(int levelNo) = 0;
};

// The automatic popup queue's per-user switches (PopUpManager.Instance).
// Missing: the switches stay as they are.
class ResultsPopUpSwitchesLink {
 public:
  virtual ~ResultsPopUpSwitchesLink() = default;
  virtual void set_IsStreakEventPopupEnableForUser(bool value) = 0;
  virtual void set_IsPostCardPieceEarnEnabledForUser(bool value) = 0;
};

// The event reward popups of the level map (LevelSelection) that the next
// button claims instead of leaving. Missing: none is shown.
class ResultsLevelMapRewardsLink {
 public:
  virtual ~ResultsLevelMapRewardsLink() = default;
  // challengeRewardPopup is shown.
  virtual bool IsChallengeRewardPopupShown() = 0;
  virtual void ClaimChallangeReward() = 0;
  // SeasonalEventRewardPopup is shown.
  virtual bool IsSeasonalEventRewardPopupShown() = 0;
  virtual void ClaimSeasonalReward() = 0;
};

// A product upgrade record of the street (UpgradeManager.productUpgradePerCity).
struct ResultsProductUpgrade {
  int productID = 0;
  int upgradeLevel = 0;
  int maxUpgradeLevel = 0;
};

// The upgrade catalogue's product records, beyond CityMapUpgradeLink (the
// upgrade screen's machine check is contracts::UpgradeScreens). Missing: the
// street has no product records.
class ResultsUpgradeLink {
 public:
  virtual ~ResultsUpgradeLink() = default;
  virtual std::vector<ResultsProductUpgrade> productUpgrades(int street) = 0;
};

// The other popups that take the back key first. Missing: none takes it.
class ResultsBackKeyPopupsLink {
 public:
  virtual ~ResultsBackKeyPopupsLink() = default;
  // StarterPackPopupHandler.OnBack: true when a starter-pack popup took the key.
  virtual bool StarterPackOnBack() = 0;
};

// ===== Star levels and street completion (LevelResultReplay.cpp) ==============================
//
// Also used: contracts::LevelReplay, MenuAnalyticsLink (app/menusystem: TrackEvent,
// SendFacebookEvents), MenuSessionLink (GetServerTime), contracts::StarCollectEvent, and the exits'
// contracts::StarCollectEvent, contracts::StarCollectEvent and ResultsPopUpSwitchesLink.
