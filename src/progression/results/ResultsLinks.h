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

#include "engine/core/Event.h"
#include <vector>

#include "engine/core/GameObject.h"

// ===== Entry, records and progress (LevelResultState.cpp) =====================================
// Also used by the entry: AnalyticsManagerLink (state/experience),
// LevelReplayabilityLink (gameplay/level/data), MenuSeasonalEventLink and
// MenuSessionLink (app/menusystem), InGameMissionLink (gameplay/level/ingame).

// The in-house ads module (AdsSystemManager), resolved from the in-house
// dependency registry when the result object is created; null when not
// registered (no ads: nothing to preload).
class ResultAdsSystemLink {
 public:
  virtual ~ResultAdsSystemLink() = default;
  virtual bool IsInterstitialAdReady(const std::string& placement) = 0;
  virtual void LoadInterstitialAd(const std::string& placement) = 0;
};

// The super-chef mode's master (SuperChefMaster.Instance and its
// superChefUIHandler); installed while the master exists. Missing: the
// result of that mode is not handed over and nothing is shown.
class ResultSuperChefLink {
 public:
  virtual ~ResultSuperChefLink() = default;
  virtual void ShowLevelResultScreen(bool fromRetry) = 0;
};

// The Pelbin event's master (PelbinEventMaster.Instance and its
// pelbinEventUIHandler); as ResultSuperChefLink.
class ResultPelbinEventLink {
 public:
  virtual ~ResultPelbinEventLink() = default;
  virtual void ShowLevelResultScreen(bool fromRetry) = 0;
};

// The daily-quest manager (DailyQuestManager.Instance). Missing: no quest
// listener is registered and isQuestPresent keeps its value.
class ResultDailyQuestLink {
 public:
  virtual ~ResultDailyQuestLink() = default;
  // Raised with true when a report moved a quest of the current set.
  virtual engine::Event<bool>& isQuestPresentInCurrentSet() = 0;
};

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

// The in-game tutorial (OnBoarding.instance). Missing: no step is shown, so
// nothing to hide.
class ResultOnBoardingLink {
 public:
  virtual ~ResultOnBoardingLink() = default;
  virtual void HideInGameOnBoarding(int id) = 0;
};

// AnalyticsManager's per-level attempt book. Missing: not counted.
class ResultAnalyticsLink {
 public:
  virtual ~ResultAnalyticsLink() = default;
  // Counts one attempt of the current slot and saves the slot data.
  virtual void SetAttemptNumberforEachlevel() = 0;
};

// PersistentStarterPackSystem's statics and saved values the result writes.
// Missing: not recorded.
class ResultStarterPackLink {
 public:
  virtual ~ResultStarterPackLink() = default;
  virtual void set_shouldShowDailySurfacingPopup(bool value) = 0;
  virtual void set_checkAfterSixthLevel(bool value) = 0;
  // The saved "ScLastLostLevel".
  virtual void set_LastLostLevel(int value) = 0;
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

// SeasonalEventManager beyond MenuSeasonalEventLink: its statics and, while
// its instance exists, ResetSeasonalVariable. Missing: skipped.
class ResultSeasonalEventLink {
 public:
  virtual ~ResultSeasonalEventLink() = default;
  // Skipped by the link's owner when the manager's instance is absent.
  virtual void ResetSeasonalVariable() = 0;
  virtual void set_isConflictsWithChallenge(bool value) = 0;
  virtual void set_UpdateSenarioConflits(bool value) = 0;
};


// ===== Feeds (LevelResultFeeds.cpp) ===========================================================
//
// The feeds also use links other layers declared: AnalyticsManagerLink,
// GPAchievementManagerLink and CloudDataManagerLink (state/experience),
// CustomAchievementsLink (state/experience/ProgressionLinks.h),
// LevelMissionsLink (gameplay/level/handover), MenuAnalyticsLink, MenuVIZLink,
// MenuAdLink, MenuOnBoardingLink and MenuStarCollectStatusLink
// (app/menusystem), GlobalSessionLink (state/global), PauseTowerLink
// (app/pause), GameManagerLeaderboardLink and GameManagerLeagueIconLink
// (gameplay/level/session), InGameLeaderboardLink (gameplay/level/ingame),
// CustomersDailyQuestLink (gameplay/customers/handler: OnEventForQuest),
// SessionStarterPackOfferLink (services/session: ProcessData),
// StarCollectEventSystemPopupLink (app/popups: CheckTriggerCondition),
// MainMenuSwrveLink and MainMenuRateUsDataLink (app/mainmenu), and the exits'
// ResultsPiggyBankLink, ResultsAdLink, ResultsStarCollectLink,
// ResultsStarEventAnimLink and the replay's ResultsStarCollectSwitchLink.

// AnalyticsManager.AnalyticsEventName numbers the feeds send.
struct ResultsFeedEvent {
  static constexpr int ftue_l1_level1_cleared = 15;
  static constexpr int ftue_l1_second_level_clear = 21;
  static constexpr int level_attempt = 69;
  static constexpr int challenge_level_attempt = 78;
  static constexpr int ow_engagement_1 = 142;
  static constexpr int ow_engagement_2 = 143;
  static constexpr int ow_engagement_3 = 144;
  static constexpr int swrve_Location_Completed = 179;
  static constexpr int superchef_tickets_earned = 246;
  static constexpr int pelbin_tickets_earned = 252;
  static constexpr int n_level = 255;
  static constexpr int n_limited_time_event = 256;
};

// GPAchievementID numbers the feeds check.
struct ResultsFeedAchievement {
  static constexpr int complete15LevelsWithoutBurningDishInARow = 0;
  static constexpr int complete5LevelsWithoutBurningDishInARow = 2;
  static constexpr int playFor1HourStraight = 6;
  static constexpr int completeEveryLevelInPastaStreetWith3Stars = 14;
  static constexpr int complete20LevelsInADay = 26;
  static constexpr int loseALevel3TimesInARow = 31;
  static constexpr int complete30LevelsWithoutBurningDishInARow = 32;
  static constexpr int completeAllLevelInPizzaStreetWith3Stars = 38;
  static constexpr int CompleteAllLevelsInTexMexStreetWith3Stars = 50;
  static constexpr int CompleteAllLevelsInBakerStreetWith3Stars = 51;
  static constexpr int Complete200Levels = 52;
  static constexpr int CompleteAllLevelsinSandwichStreetWith3Stars = 55;
  static constexpr int CompleteAllLevelsInAsianStreetWith3Stars = 56;
  static constexpr int Complete250LevelsWith3Stars = 57;
};

// DailyQuestManager's e_QUEST_TYPE and e_QUEST_SUB_TYPE numbers the feeds report.
struct ResultsQuestType {
  static constexpr int CompleteLevels = 4;
  static constexpr int StarsCollect = 8;
  static constexpr int CityLevels = 9;
  static constexpr int UniqueLevels = 10;
};
struct ResultsQuestSubType {
  static constexpr int None = 0;
  static constexpr int Levels = 1;
  static constexpr int Unique_Levels = 2;
  static constexpr int Levels_Without_Losing_Customers = 3;
  static constexpr int Stars = 11;
};

// The piggy bank's start on a screen (PiggyBankMaster.Instance.OnStartCustom),
// beside the exits' ResultsPiggyBankLink. Missing: not refreshed.
class ResultsPiggyBankStartLink {
 public:
  virtual ~ResultsPiggyBankStartLink() = default;
  virtual void OnStartCustom(bool showAutoPopup, bool letIconDisappear) = 0;
};

// The delivery event (VoredEventDependencies.VoredEventManager). Missing: no
// announcement.
class ResultsVoredEventLink {
 public:
  virtual ~ResultsVoredEventLink() = default;
  virtual void CheckAndEnableAnnouncementPopup() = 0;
};

// PersistentStarterPackSystem's saved "ScTotalLevelsPlayed". Missing: not counted.
class ResultsLevelsPlayedLink {
 public:
  virtual ~ResultsLevelsPlayedLink() = default;
  virtual int TotalLevelsPlayed() = 0;
  virtual void set_TotalLevelsPlayed(int value) = 0;
};

// The friend referral's saved level counters (FriendRefShare.playedLevel and
// LevelsPlayed). Missing: not counted.
class ResultsFriendRefShareLink {
 public:
  virtual ~ResultsFriendRefShareLink() = default;
  virtual void set_playedLevel(int value) = 0;
  virtual int LevelsPlayed() = 0;
  virtual void set_LevelsPlayed(int value) = 0;
};

// The analytics front's attribution and app events with parameters
// (AnalyticsManager.TrackEvent(name, toFacebook, args) and
// SendFacebookEvents(name, parameters, valueToSum)). Missing: not sent.
class ResultsFeedAnalyticsLink {
 public:
  virtual ~ResultsFeedAnalyticsLink() = default;
  // args: a flat list of key, value, key, value ...
  virtual void TrackEvent(const std::string& eventName, bool toFacebook, const std::vector<std::string>& args) = 0;
  virtual void SendFacebookEvents(const std::string& eventName,
                                  const std::vector<std::pair<std::string, std::string>>& parameters,
                                  float valueToSum) = 0;
};

// The race event's fuel (RaceEventDependencies.RaceEventManager). Missing: none.
class ResultsRaceEventLink {
 public:
  virtual ~ResultsRaceEventLink() = default;
  virtual void UpdateRaceScoreData(int stars) = 0;
};

// The reward tower's skillet (ZadudUvAruziraManager.UpdateSkilletData),
// beside PauseTowerLink. Missing: none.
class ResultsTowerSkilletLink {
 public:
  virtual ~ResultsTowerSkilletLink() = default;
  virtual void UpdateSkilletData(int stars) = 0;
};

// The streak event's progress (StreakEventManager.UpdateStreakData), beside
// the exits' ResultsStreakEventLink. Missing: the streak does not move.
class ResultsStreakDataLink {
 public:
  virtual ~ResultsStreakDataLink() = default;
  virtual void UpdateStreakData(int stars) = 0;
};

// The weekly leagues (LLDependencies.LeaderboardManager and LevelPickManager,
// the carnival league data, the statics of the league star animation),
// beside GameManagerLeaderboardLink and InGameLeaderboardLink. Missing: no
// leagues, nothing posted.
class ResultsLeaguesLink {
 public:
  virtual ~ResultsLeaguesLink() = default;
  // False with the reason in message when the player is not logged in.
  virtual bool IsPlayerLoggedIn(std::string& message) = 0;
  virtual bool IsEntryQuestCompleted() = 0;
  virtual void PostScoreToLeaderboard(int stars) = 0;
  // lbFirebaseCarnivalData.starsPerLevel and carnivalChallengeRewardStar.
  virtual int starsPerLevel() = 0;
  virtual int carnivalChallengeRewardStar() = 0;
  // LeaderboardStarAniamtionLevelscreen.starCount and levelNumberforLbAnimation.
  virtual void set_starCount(int stars) = 0;
  virtual void set_levelNumberforLbAnimation(int level) = 0;
  // levelIndex 0-based.
  virtual void RandomLevelPlayed(int cityID, int levelIndex, int stars) = 0;
};

// The daily quests' run of levels in a row (DailyQuestManager.Instance).
// Missing: nothing to clear.
class ResultsContinuousLevelsQuestLink {
 public:
  virtual ~ResultsContinuousLevelsQuestLink() = default;
  virtual void ClearContinuousLevelArray(int value) = 0;
};

// The street missions beyond LevelMissionsLink (MissionSystemManager.instance).
// Missing: no mission is checked and no level counts for the mission counters.
class ResultsMissionsLink {
 public:
  virtual ~ResultsMissionsLink() = default;
  // Mission counting: set from level start until the result has counted it.
  virtual bool missionRelatedToLevelsInPerInGameSession() = 0;
  // mission: the mission's index (Mission11 is 10).
  virtual void CheckMissionForEmptyEggPan(int mission) = 0;
  virtual void CheckMissionForSadCustomer() = 0;
  virtual void CheckMissionForSadCustomerForCity5() = 0;
  virtual void CheckMissionForSadCustomerForCity7() = 0;
  virtual void CheckMissionForSadCustomerForCity8() = 0;
  virtual void CheckMissionForServeAllCustomerForCity8() = 0;
  virtual void CheckMissionForCustomerForAlpine() = 0;
};

// The current street's kitchen (MaxiconKitchenManager, BakeryKitchenManager,
// SpaceStreetKitchenManager): food left on its stations at the level's end.
// Missing: the flag keeps its value.
class ResultsLeftoverFoodLink {
 public:
  virtual ~ResultsLeftoverFoodLink() = default;
  virtual bool CheckForDishRemainAtLevelEnd() = 0;
};

// The in-game achievements beyond CustomAchievementsLink. Missing: every
// achievement is checked, nothing is saved here.
class ResultsAchievementsLink {
 public:
  virtual ~ResultsAchievementsLink() = default;
  // customAchievements[id].isUnlocked.
  virtual bool isUnlocked(int id) = 0;
  virtual void SaveCustomAchievements() = 0;
};

// The rate-us popup (RateusManager.Instance.OpenRateUsPopup). Missing: no popup.
class ResultsRateUsPopupLink {
 public:
  virtual ~ResultsRateUsPopupLink() = default;
  virtual void OpenRateUsPopup() = 0;
};

// The super-chef event's tickets for normal levels
// (SuperChefFirebaseDataHandler.IsEventActivated, SuperChefMaster.Instance and
// its superChefUIHandler). Missing: the event is off, no tickets.
class ResultsSuperChefTicketsLink {
 public:
  virtual ~ResultsSuperChefTicketsLink() = default;
  virtual bool IsEventActivated() = 0;
  virtual void IncreaseTicketsForLevelsCleared(int tickets) = 0;
  virtual void ShowNormalLevelTicketPopUp() = 0;
};

// The Pelbin event's tickets for normal levels (PelbinEventMaster.Instance
// and its pelbinEventUIHandler). Missing: no tickets.
class ResultsPelbinTicketsLink {
 public:
  virtual ~ResultsPelbinTicketsLink() = default;
  virtual void IncreasePelbinTicketsForLevelsCleared(int tickets) = 0;
  virtual void ShowNormalLevelTicketPopUp() = 0;
};

// The social network's score post (the SDK's log-in state and
// FacebookManager.instance.PostScore). Missing: nothing posted.
class ResultsSocialScoreLink {
 public:
  virtual ~ResultsSocialScoreLink() = default;
  virtual bool IsLoggedIn() = 0;
  virtual void PostScore() = 0;
};


// ===== Display (LevelResultDisplay.cpp) =======================================================
// Also used by the display: the entry's ResultAdsSystemLink (adsSystemManager),
// the replay's ResultsLevelCompletePanelLink (ShowCommonLevelcomplete),
// GameManagerLeaderboardLink (gameplay/level/session), CityMapLevelReplayLink
// (progression/citymap), MainMenuChineseNewYearLink and MainMenuOnBoardingLink
// (app/mainmenu), InGameAchievementsLink and InGameEventSpritesLink
// (gameplay/level/ingame), GlobalQuestManagerLink (state/global) and
// MainMenuStateLink (state/experience).

// The panel's league part: its LeaderBoardLevelComplete component beyond
// ResultsLevelCompletePanelLink, and the statics of the league's star
// animation (LeaderboardStarAniamtionLevelscreen) and level pick
// (LeaderboardLevelPickManager). Missing: no league panel, no league stars.
class ResultLeaguePanelLink {
 public:
  virtual ~ResultLeaguePanelLink() = default;
  virtual void ShowLeaderBoardLevelCompleteScreen() = 0;
  virtual void SetLevelCompleteStar(int starCount) = 0;
  // LeaderboardStarAniamtionLevelscreen.starCount.
  virtual int starCount() = 0;
  // LeaderboardStarAniamtionLevelscreen.levelNumberforLbAnimation =
  // LeaderboardLevelPickManager.LevelNumber.
  virtual void TakePickedLevelForStarAnimation() = 0;
};

// The starter-pack popups (StarterPackPopupHandler.instance). Missing: no
// offer after the result.
class ResultStarterPackPopupLink {
 public:
  virtual ~ResultStarterPackPopupLink() = default;
  // Decides which offers may show after a win or a loss, and shows them.
  virtual void TryShowOfferPopupAfterLevelResult() = 0;
};

// ===== Exits (LevelResultExits.cpp) ===========================================================
//
// The exits also use links other layers declared: LevelStreetKitchenLink
// (ResetProgress) and LevelMissionsLink (gameplay/level/handover),
// LevelMapAnalyticsLink (Track_LevelAttempt_Event, progression/levelmap),
// StreakEventPopupLink (app/popups) and PauseStreakEventLink (app/pause),
// MainMenuOnBoardingLink and MainMenuSwrveLink (app/mainmenu),
// CityMapUpgradeLink and CityMapLevelReplayLink (progression/citymap),
// LevelReplayabilityLink (gameplay/level/data), MenuSeasonalEventLink and
// MenuOnBoardingLink (app/menusystem), AnalyticsManagerLink
// (state/experience) and GooglePlayServicesLink (app/wipe).

// The current street's kitchen, beside its LevelStreetKitchenLink. Missing:
// nothing is unlocked.
class ResultsKitchenUnlockLink {
 public:
  virtual ~ResultsKitchenUnlockLink() = default;
  // The street's items that unlock at level levelNo (1-based).
  virtual void CheckForItemUnlocking(int levelNo) = 0;
};

// The piggy bank (PiggyBankMaster.Instance and its PiggyBankUI). Missing: no
// flag, no popup shown, no gems added.
class ResultsPiggyBankLink {
 public:
  virtual ~ResultsPiggyBankLink() = default;
  virtual void set_PiggyGemsAdded(bool value) = 0;
  virtual bool IsPiggyBankInfoPopUpShown() = 0;
  virtual void ClosePiggyBankInfoPopUp() = 0;
  virtual bool IsPiggyBankPopUpShown() = 0;
  virtual void ClosePiggyBankPopUp() = 0;
  // The level's gems go into the bank, with a gem flight of `seconds`.
  virtual void AddGemsToPiggyBank(float seconds) = 0;
};

// The ad manager (AdManager.instance and its statics). Missing: nothing to
// clear or close.
class ResultsAdLink {
 public:
  virtual ~ResultsAdLink() = default;
  virtual void set_isAdShownOnResultScreen(bool value) = 0;
  // coinParticle; null when there is none.
  virtual engine::GameObject* coinParticle() = 0;
  // cappedTVObjects.NextAdAvailablePopup; null when there is none.
  virtual engine::GameObject* NextAdAvailablePopup() = 0;
  virtual void DisableCapTVAdPopup() = 0;
};

// The streak event's manager (StreakEventManager), beyond StreakEventPopupLink
// and PauseStreakEventLink. Missing: no trail to show.
class ResultsStreakEventLink {
 public:
  virtual ~ResultsStreakEventLink() = default;
  virtual bool showTrailOnce() = 0;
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

// The rate-us manager (RateusManager), installed while it exists. Missing:
// no rate-us popup is shown.
class ResultsRateUsLink {
 public:
  virtual ~ResultsRateUsLink() = default;
  // Its rate-us popup or its rate-us reward popup is shown.
  virtual bool IsRateUsPopupShown() = 0;
  virtual void OnSkipButtonTap() = 0;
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

// The level-replay unlock timer (LevelReplayabilityTimerData). Missing: not ended.
class ResultsLevelReplayTimerLink {
 public:
  virtual ~ResultsLevelReplayTimerLink() = default;
  virtual bool hasTimerEnded() = 0;
};

// The star-collect event's screens (StarCollectEventSystem.Instance),
// installed while the event object exists.
class ResultsStarCollectLink {
 public:
  virtual ~ResultsStarCollectLink() = default;
  // Each null when the event has none.
  virtual engine::GameObject* rewardScreen() = 0;
  virtual engine::GameObject* infoScreen() = 0;
  virtual engine::GameObject* starCollectScreen() = 0;
  virtual engine::GameObject* eventEndScreen() = 0;
  // The result panel's jar.
  virtual engine::GameObject* jarObjectLevelResult() = 0;
  virtual void ClaimMileStoneReward() = 0;
  virtual void UpdateJar(bool animate) = 0;
};

// The star-collect event's fly animation (StarEventAnim.Instance), installed
// while it exists.
class ResultsStarEventAnimLink {
 public:
  virtual ~ResultsStarEventAnimLink() = default;
  virtual void DestroyAllStars() = 0;
  virtual void InstantiateStarsForAnim(int stars) = 0;
};

// The other popups that take the back key first. Missing: none takes it.
class ResultsBackKeyPopupsLink {
 public:
  virtual ~ResultsBackKeyPopupsLink() = default;
  // StarterPackPopupHandler.OnBack: true when a starter-pack popup took the key.
  virtual bool StarterPackOnBack() = 0;
  // FriendRefShare.freindReferPopup is shown / FriendRefShare.ClosePopUp.
  virtual bool IsFriendReferPopupShown() = 0;
  virtual void CloseFriendReferPopup() = 0;
};


// ===== Star levels and street completion (LevelResultReplay.cpp) ==============================
//
// Also used: LevelReplayabilityLink (gameplay/level/data), HudLevelReplayLink
// (ui/hud: GetStarsEarned), MenuAnalyticsLink (app/menusystem: TrackEvent,
// SendFacebookEvents), MenuSessionLink (GetServerTime), MenuStarCollectStatusLink,
// and the exits' ResultsPiggyBankLink, ResultsStarCollectLink,
// ResultsStarEventAnimLink and ResultsPopUpSwitchesLink.

// The level-replay feature's records and reports (LevelReplayabilityManager,
// LevelReplayabilityGameData, LevelReplayabilityAnalyticsManager). Missing:
// nothing is recorded or sent.
class ResultsLevelReplayLink {
 public:
  virtual ~ResultsLevelReplayLink() = default;
  // Keeps the higher of the saved and the new value.
  virtual void SetStarsEarned(int street, int levelNo, int stars) = 0;
  // Some street has a postcard earned and not yet claimed.
  virtual bool HasUnclaimedPostCardInAllCities() = 0;
  virtual bool HasStarLevelCompletedTracked(int street) = 0;
  virtual void SetStarLevelCompletedTracked(int street) = 0;
  virtual bool IsLastStarLevel(int street, int levelNo) = 0;
  virtual bool IsPostCardClaimed(int street, int levelNo) = 0;
  virtual void TrackStarLevelComplete(int street, bool isLevelFailed) = 0;
  virtual void TrackStarLevelPostCard(int street, int levelNo, bool threeStars) = 0;
  virtual void TrackStarLevel(int street, int levelNo, const std::string& status) = 0;
};

// The panel's league component (LeaderBoardLevelComplete). Missing: the
// panel keeps its variant.
class ResultsLevelCompletePanelLink {
 public:
  virtual ~ResultsLevelCompletePanelLink() = default;
  virtual void ShowCommonLevelcomplete() = 0;
};

// The remote switch of the star-collect event (SwrveManager.isStarCollectEventOn).
// Missing: off.
class ResultsStarCollectSwitchLink {
 public:
  virtual ~ResultsStarCollectSwitchLink() = default;
  virtual bool isStarCollectEventOn() = 0;
};

// The Firebase events of the analytics front with their street and level
// (AnalyticsManager.SendFirebaseEvent(event, cityId, levelNo, ...), the other
// parameters empty). Missing: not sent.
class ResultsFirebaseLink {
 public:
  virtual ~ResultsFirebaseLink() = default;
  virtual void SendFirebaseEvent(int eventName, int cityIdForAnalytics, int levelNo) = 0;
};

