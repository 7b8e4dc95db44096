// What the result screen tells the other features about the finished level:
// leagues, timed events, daily quests, missions, achievements, rate-us, the
// offers, the chef-event tickets, analytics and the cloud copy. Each block
// runs at its fixed point of OnEnter and reads the outcome the entry decided.
//
// A result can be entered again (a screen opened over it returns to it).
// Most blocks are safe to repeat because a flag or a stored best stops them;
// the levels-played counters, the level analytics, the random-league post and
// the ticket grants have no such guard of their own, so they run on the first
// entry of a result only (isFirstEntry).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/mainmenu/MainMenuLinks.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/popups/PopupLinks.h"
#include "contracts/Achievements.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/Missions.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "contracts/Tutorial.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "progression/results/LevelResultHelpers.h"
#include "progression/results/LevelResultState.h"
#include "progression/results/ResultsLinks.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"

using namespace levelresult;
using contracts::GPAchievementID;

namespace {

using engine::DateTime;
using engine::FindCurrentService;
using engine::Log;

constexpr int kSpaceStreetLastLevel = 30;
constexpr int kCarnivalLastLevel = 15;
// Each tip on the Brazil street is 4 coins: its tip mission counts customers.
constexpr int kCoinsPerBrazilTip = 4;
// The gem flight of the piggy bank after a win, in seconds.
constexpr float kWinPiggyGemFlightSeconds = 3.0f;
// The Pelbin event opens once the tenth level of the first street is won.
constexpr size_t kPelbinUnlockSlot = 9;
constexpr int kEmptyEggPanMission = 10;  // Mission11
constexpr contracts::RateUsVariantNew kRateUsOldFlow = contracts::RateUsVariantNew::var_rate_us_old_flow;

void SendFirebaseEvent(contracts::AnalyticsEventName eventName) {
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(eventName);
}

void CheckGPAchievement(contracts::GPAchievementID id) {
  contracts::Get<contracts::Achievements>().CheckGPAchievement(id);
}

void CheckMissions() { contracts::Get<contracts::Missions>().CheckMissions(); }

bool IsStarCollectEventTimerStarted() {
  return contracts::Get<contracts::StarCollectEvent>().IsStarCollectEventTimerStarted();
}

// The highest claimed milestone of the Vira Vozo event, 0 when none.
int StarHaulMilestone() {
  contracts::StarCollectEvent& status = contracts::Get<contracts::StarCollectEvent>();
  for (int milestone = 3; milestone >= 1; --milestone)
    if (status.MilestoneRewardCollected(milestone)) return milestone;
  return 0;
}

// Mission counting: the level's counters count once per played level.
bool IsMissionCounting() { return contracts::Get<contracts::Missions>().missionRelatedToLevelsInPerInGameSession(); }

void SendLimitedTimeEvent(Global::LimitedTypeEventName name, const std::string& status, int milestone,
                          const std::string& result, int level) {
  Global::limitedTypeEventName = name;
  Global::event_status = status;
  Global::mileStone_cleared = milestone;
  Global::event_result = result;
  Global::firebase_analytics_level = level;
  SendFirebaseEvent(ResultsFeedEvent::n_limited_time_event);
}

void SendStarHaulPlayingEvent(const std::string& status) {
  SendLimitedTimeEvent(Global::LimitedTypeEventName::StarHaul, status, StarHaulMilestone(), "null",
                       Global::levelNoForAnalytics());
}

void SendCarnivalPlayingEvent(const std::string& status) {
  SendLimitedTimeEvent(Global::LimitedTypeEventName::Carnival, status, 0, "null",
                       GameManager::challangeLevelNumber + 1);
}

void SendLevelEvent(Global::LevelResultValue value, int coinsEarned) {
  Global::levelResultValue = value;
  Global::coinsEarned_LevelResult = coinsEarned;
  SendFirebaseEvent(ResultsFeedEvent::n_level);
  // What the result screen counts as the level's pay, its bonus included.
  contracts::Get<contracts::Analytics>().Track_LevelComplete_Event(
      static_cast<double>(LevelEarnings::OfThisRun().coins() + GameManager::bonus));
}

// The leagues, when the player is logged in to them; logs why not otherwise
// (without the leagues there is no reason to give).
contracts::Leagues* LoggedInLeagues() {
  contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
  std::string message;
  if (!leagues.IsPlayerLoggedIn(message)) {
    if (!message.empty()) Log::Info(engine::Format("Player is not online  : {0}", message));
    return nullptr;
  }
  return &leagues;
}

// The session handler's time: the server's once fetched, else the device's.
DateTime ServerNow() { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); }

// A saved event date. A text that does not read as a date is logged and
// taken as unset (nothing), so a broken date never opens an event window.
std::optional<DateTime> ParseEventDate(const std::string& text, const char* what) {
  DateTime date;
  if (DateTime::TryParse(text, date)) return date;
  Log::Error(std::string(what) + " is not a date: \"" + text + "\"");
  return std::nullopt;
}

// The slot's entry of LevelsPlayedAlpine ("slot|slot|..."), as a whole entry.
bool AlpineListHolds(const std::string& list, const std::string& entry) {
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find('|', start);
    if (end == std::string::npos) end = list.size();
    if (list.compare(start, end - start, entry) == 0) return true;
    start = end + 1;
  }
  return false;
}

// The alpine street's run of levels served in full: the level added to
// LevelsPlayedAlpine, or the list cleared and the level marked when a
// customer was lost.
void CountAlpineRun(bool allServed, bool someLost) {
  const std::string entry = std::to_string(GameManager::levelNumber);
  if (allServed) {
    const std::string list = Global::LevelsPlayedAlpine();
    if (!AlpineListHolds(list, entry)) Global::set_LevelsPlayedAlpine(list + entry + "|");
  } else if (someLost) {
    Global::set_LevelsPlayedAlpine("");
    Global::isCustomerLost = true;
  }
}

int SharedNoLossRun() { return Global::noOfLevelsClearedWithoutLosingCustomerConsecutively(); }
void SetSharedNoLossRun(int run) { Global::set_noOfLevelsClearedWithoutLosingCustomerConsecutively(run); }

// What the result's customer missions and counters choose per street: a run
// of the street's own counted first, the customer mission it asks, whether a
// lost customer then marks the level before a serve-all mission, the no-loss
// run a win adds to, and a tip mission of one level. A street the table
// leaves out takes the defaults.
struct ResultStreet {
  int street = -1;
  void (*customerRun)(bool allServed, bool someLost) = nullptr;
  void (contracts::Missions::*customerMission)() = nullptr;
  bool lossMarksLevel = false;
  void (contracts::Missions::*serveAllMission)() = nullptr;
  int (*noLossRun)() = &SharedNoLossRun;
  void (*setNoLossRun)(int run) = &SetSharedNoLossRun;
  // The level whose tipping customers its tip mission counts, until cleared; -1: none.
  int tipMissionLevel = -1;
  bool (*tipMissionCleared)() = nullptr;
};

using M = contracts::Missions;
const ResultStreet kResultStreets[] = {
    {.street = 3, .customerMission = &M::CheckMissionForSadCustomer},
    {.street = 4, .customerMission = &M::CheckMissionForSadCustomerForCity5},
    // The barbecue street keeps a no-loss run of its own in place of the shared one.
    {.street = 6,
     .customerMission = &M::CheckMissionForSadCustomerForCity7,
     .noLossRun = [] { return Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyBBQ(); },
     .setNoLossRun = [](int run) { Global::set_noOfLevelsClearedWithoutLosingCustomerConsecutivelyBBQ(run); }},
    {.street = 7,
     .customerMission = &M::CheckMissionForSadCustomerForCity8,
     .lossMarksLevel = true,
     .serveAllMission = &M::CheckMissionForServeAllCustomerForCity8},
    {.street = 12, .customerRun = &CountAlpineRun, .customerMission = &M::CheckMissionForCustomerForAlpine},
    // The Brazil street's level 20 counts its tipping customers for its tip mission.
    {.street = 18, .tipMissionLevel = 20, .tipMissionCleared = [] { return Global::BrazilStreetTipMissionCleared(); }},
};

const ResultStreet& ResultStreetOf(int street) {
  static constexpr ResultStreet kDefaults{};
  for (const ResultStreet& row : kResultStreets)
    if (row.street == street) return row;
  return kDefaults;
}

}  // namespace

// ----- R1: piggy bank ---------------------------------------------------------------------------

void LevelResultState::RefreshPiggyBank() { contracts::Get<contracts::Offers>().OnStartCustom(false, false); }

// ----- R2: entry counters -----------------------------------------------------------------------

void LevelResultState::CountLevelEntry() {
  // One finished level counts once, however often its result is entered.
  if (!isFirstEntry) return;
  contracts::Get<contracts::VoredEvent>().CheckAndEnableAnnouncementPopup();
  contracts::Get<contracts::Leagues>().EnableIcon();
  contracts::Offers& starterPack = contracts::Get<contracts::Offers>();
  starterPack.set_TotalLevelsPlayed(starterPack.TotalLevelsPlayed() + 1);
  contracts::Social& friendRef = contracts::Get<contracts::Social>();
  friendRef.set_playedLevel(1);
  friendRef.set_LevelsPlayed(friendRef.LevelsPlayed() + 1);
}

// ----- R3: first-win analytics ------------------------------------------------------------------

void LevelResultState::SendFirstWinAnalytics() {
  const int street = Global::cityID;
  const int levelNo = Global::levelNumber;
  // The first street's completion is reported once, from its last level on.
  if (!Global::isTPGameProgressionFiredForPastaLocationCompleted() && street == 0 && levelNo >= 40)
    Global::set_isTPGameProgressionFiredForPastaLocationCompleted(true);

  // The ad manager's flag keeps the level-progress report to one per result
  // (the exits clear it). Without an ad manager the first entry stands in.
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  const bool progressSent = ads.HasAdManager() ? ads.isAdShownOnResultScreen() : !isFirstEntry;
  if (!progressSent) {
    const std::string cityNo = std::to_string(street + 1);
    const std::string levelText = std::to_string(levelNo);
    contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
    analytics.TrackEvent(
        "level_progress",
        contracts::Analytics::CustomData{{"content_city_number", cityNo}, {"content_level_number", levelText}}, true);
    analytics.SendFacebookEvents(
        "level_progress",
        {{"current_level", engine::Format("content_city_number{0}_content_level_number{1}", street + 1, levelNo)}},
        0.0f);
    ads.set_isAdShownOnResultScreen(true);
    ads.CheckAdStatus(contracts::AdPlacement::Level_Earning_Booster);
  }

  if (!Global::IsFTUEFirstGameOverEventRegistered()) {
    Global::set_IsFTUEFirstGameOverEventRegistered(true);
    SendAnalytics(ResultsFeedEvent::ftue_l1_level1_cleared);
  }
  if (levelNo == 2 && !Global::IsFTUE025_SecondLevelClear()) {
    Global::set_IsFTUE025_SecondLevelClear(true);
    SendAnalytics(ResultsFeedEvent::ftue_l1_second_level_clear);
  }
  // The engagement milestones count the first street's levels alone.
  if (street != 0) return;
  // Each milestone once per player; the flag is saved before the event goes.
  if (levelNo == 6 && !Global::ow_engagement_1()) {
    Global::set_ow_engagement_1(true);
    SendAnalytics(ResultsFeedEvent::ow_engagement_1);
  } else if (levelNo == 9 && !Global::ow_engagement_2()) {
    Global::set_ow_engagement_2(true);
    SendAnalytics(ResultsFeedEvent::ow_engagement_2);
  } else if (levelNo == 16 && !Global::ow_engagement_3()) {
    Global::set_ow_engagement_3(true);
    SendAnalytics(ResultsFeedEvent::ow_engagement_3);
  }
}

// ----- R4: limited-time and completion analytics ------------------------------------------------

void LevelResultState::SendCarnivalCompleted() {
  Log::Info("<color=green> Carnival Completed</color>");
  SendLimitedTimeEvent(Global::LimitedTypeEventName::Carnival, "Completed", 0, "Won",
                       GameManager::challangeLevelNumber + 1);
}

void LevelResultState::SendCarnivalLocationCompleted() {
  if (Global::challangeLevelNumber != kCarnivalLastLevel) return;
  const auto& stars = Global::starsAchievedPerChallangeLevel;
  const int slot = GameManager::challangeLevelNumber;
  if (slot < 0 || static_cast<size_t>(slot) >= stars.size() || stars[static_cast<size_t>(slot)] != 0) return;
  Global::set_levelNoForAnalytics(slot);
  SendAnalytics(ResultsFeedEvent::swrve_Location_Completed);
}

void LevelResultState::SendStarHaulStarted() {
  if (!IsStarCollectEventTimerStarted() || !Global::IsStarHaulStartedFirebaseAnalytics()) return;
  Log::Info("<color=green> Vira Vozo Stared</color>");
  Global::set_IsStarHaulStartedFirebaseAnalytics(false);
  SendStarHaulPlayingEvent("Started");
}

void LevelResultState::SendStreetCompletion(int previousBest) {
  const int street = Global::cityID;
  const int slot = GameManager::levelNumber;
  const int lastLevel = street == kSpaceStreet ? kSpaceStreetLastLevel : At(Global::totalLevelsPerCity, street, 0);
  if (Global::levelNumber == lastLevel && previousBest == 0) {
    Global::set_levelNoForAnalytics(Global::levelNumber);
    SendAnalytics(ResultsFeedEvent::swrve_Location_Completed);
    FireAdditionalStreetCompletedEvents();
  }
  // A trace for the analytics of every won level: info, not the game's
  // warning, so that the terminal keeps to real warnings.
  Log::Info("AE:: GameManager.levelNumber  : " + std::to_string(slot));
  // The first-time-player funnel follows the first street's first wins alone.
  if (street != 0 || previousBest != 0) return;
  if (slot == 4) {
    contracts::Get<contracts::Analytics>().TrackEvent("ftue_completed", std::nullopt, true);
  }
  TrackAdditionalPastaStreetLevelCompleteEvents();
}

// ----- R5: level analytics ----------------------------------------------------------------------

void LevelResultState::SendLevelLostAnalytics() {
  // One level-result report per finished level.
  if (!isFirstEntry) return;
  if (IsCarnivalLevel()) {
    SendCarnivalPlayingEvent("Playing_Level_Lost");
    return;
  }
  if (IsStarCollectEventTimerStarted()) SendStarHaulPlayingEvent("Playing_Level_Lost");
  SendLevelEvent(Global::LevelResultValue::Lost, LevelEarnings::OfThisRun().coins());
}

void LevelResultState::SendLevelWonAnalytics() {
  if (!isFirstEntry) return;
  if (IsCarnivalLevel()) {
    SendCarnivalPlayingEvent("Playing_Level_Won");
    return;
  }
  if (IsStarCollectEventTimerStarted()) SendStarHaulPlayingEvent("Playing_Level_Won");
  SendLevelEvent(Global::LevelResultValue::Win, LevelEarnings::OfThisRun().coins() + GameManager::bonus);
}

// ----- R6: level attempt ------------------------------------------------------------------------

void LevelResultState::ReportLevelAttempt() {
  if (IsTicketLevel()) {
    SendAnalytics(ResultsFeedEvent::challenge_level_attempt);
    return;
  }
  contracts::Get<contracts::RaceEvent>().UpdateRaceScoreData(starAchieved);
  contracts::Get<contracts::TowerEvent>().UpdateSkilletData(starAchieved);
  SendAnalytics(ResultsFeedEvent::level_attempt);
}

void LevelResultState::ReportTowerAttemptOfFailure() {
  if (isTOFLevelAttemptFiredForThisResult) return;
  contracts::TowerEvent& tower = contracts::Get<contracts::TowerEvent>();
  if (!tower.CanTrackTOFAnalytics()) return;
  isTOFLevelAttemptFiredForThisResult = true;
  tower.TrackTOFLevelAttempt(0, 0, 0, contracts::TowerAttemptResult::LevelFailed, tower.tofID(), 0,
                             tower.CurrentStageIndex() + 1);
}

// ----- R7: league stars -------------------------------------------------------------------------

void LevelResultState::PostCarnivalLeagueStars() {
  auto* leagues = LoggedInLeagues();
  if (!leagues) return;
  if (!leagues->IsPlayingCarnivalLbLevel() || !leagues->IsEntryQuestCompleted()) return;
  int stars = leagues->starsPerLevel();
  if (Global::challangeLevelNumber == kCarnivalLastLevel) {
    const int grandReward = leagues->carnivalChallengeRewardStar();
    stars += grandReward;
    Log::Info(
        engine::Format("LB:: Playing carnival last level.  >> Adding {0} more stars as grand reward!", grandReward));
  }
  Log::Info(engine::Format("LB:: Playing carnival leaderboard level.  >> Posting {0} stars!", stars));
  leagues->PostScoreToLeaderboard(stars);
  leagues->set_levelNumberforLbAnimation(Global::challangeLevelNumber - 1);
  leagues->set_starCount(stars);
}

void LevelResultState::PostPickedLeagueStars(int newStars) {
  auto* leagues = LoggedInLeagues();
  if (!leagues) return;
  if (!leagues->IsPlayingLeaderboardLevel() || leagues->IsPlayingRandomLeaderboardLevel()) return;
  Log::Info(engine::Format("LB:: Not playing random leaderboad level so posting only new stars!  >> {0}", newStars));
  leagues->PostScoreToLeaderboard(newStars);
  leagues->set_starCount(newStars);
}

void LevelResultState::PostRandomLeagueStars() {
  // A random league level posts all its stars, so a re-entry must not post again.
  if (!isFirstEntry) return;
  auto* leagues = LoggedInLeagues();
  if (!leagues) return;
  if (!leagues->IsPlayingRandomLeaderboardLevel()) return;
  Log::Info(engine::Format("LB:: Playing random leaderboad level so posting all stars achieved! >> {0}", starAchieved));
  leagues->PostScoreToLeaderboard(starAchieved);
  leagues->set_starCount(starAchieved);
  leagues->RandomLevelPlayed(Global::cityID, Global::levelNumber - 1, starAchieved);
}

// ----- R8: timed events -------------------------------------------------------------------------

void LevelResultState::RefreshStarJar() {
  contracts::StarCollectEvent& starCollect = contracts::Get<contracts::StarCollectEvent>();
  if (starCollect.isStarCollectEventOn()) starCollect.UpdateJar(false);
}

void LevelResultState::UpdateStreakEvent() { contracts::Get<contracts::StreakEvent>().UpdateStreakData(starAchieved); }

void LevelResultState::UpdateStarJarWithNewStars(int newStars) {
  contracts::StarCollectEvent& starCollect = contracts::Get<contracts::StarCollectEvent>();
  engine::GameObject* jar = starCollect.jarObjectLevelResult();
  if (!engine::IsAlive(jar) || !jar->activeSelf()) return;
  starCollect.UpdateJar(false);
  if (!IsStarCollectEventTimerStarted()) return;
  starCollect.InstantiateStarsForAnim(newStars);
}

void LevelResultState::CheckStarEventTrigger() {
  contracts::Get<contracts::StarCollectEvent>().CheckTriggerCondition();
}

// ----- R9: daily quests -------------------------------------------------------------------------

namespace {

// One quest report, made only while no earlier report has moved a quest
// (the quest manager raises isQuestPresent before OnEventForQuest returns).
void ReportQuest(const LevelResultState& state, contracts::e_QUEST_TYPE type, contracts::e_QUEST_SUB_TYPE subType,
                 int value, int stars) {
  if (state.isQuestPresent) return;
  contracts::Get<contracts::Quests>().OnEventForQuest(type, subType, value, stars);
}

}  // namespace

void LevelResultState::ReportStarsQuest(int newStars) {
  if (newStars < 1 || !isFireAnalytics) return;
  ReportQuest(*this, contracts::e_QUEST_TYPE::StarsCollect, contracts::e_QUEST_SUB_TYPE::Stars,
              GameManager::levelNumber, newStars);
}

void LevelResultState::ClearContinuousLevelsQuest() {
  contracts::Get<contracts::Quests>().ClearContinuousLevelArray(-1);
}

void LevelResultState::ReportLevelQuests(int value) {
  if (!isFireAnalytics || IsSeasonalLevel()) return;
  ReportQuest(*this, contracts::e_QUEST_TYPE::CompleteLevels, contracts::e_QUEST_SUB_TYPE::Levels, -1, -1);
  ReportQuest(*this, contracts::e_QUEST_TYPE::CompleteLevels, contracts::e_QUEST_SUB_TYPE::Unique_Levels, value, -1);
  if (!Global::isCustomerLost)
    ReportQuest(*this, contracts::e_QUEST_TYPE::CompleteLevels,
                contracts::e_QUEST_SUB_TYPE::Levels_Without_Losing_Customers, value, -1);
  ReportQuest(*this, contracts::e_QUEST_TYPE::UniqueLevels, contracts::e_QUEST_SUB_TYPE::None, value, -1);
  ReportQuest(*this, contracts::e_QUEST_TYPE::CityLevels, contracts::e_QUEST_SUB_TYPE::None, -1, -1);

  // The custom quests count the win too, whatever the daily quests made of it.
  contracts::QuestLevelWin win;
  win.street = Global::cityID;
  win.level = std::to_string(win.street) + (IsCarnivalLevel() ? "_c" : "_") + std::to_string(value);
  win.stars = starAchieved;
  win.customerLost = Global::isCustomerLost;
  win.everyCustomerTipped = !Global::isCustomerLost && Global::totalNoOfCustomers > 0 &&
                            Global::noOfCustomerWhoPayedTipInALevel >= Global::totalNoOfCustomers;
  contracts::Get<contracts::Quests>().OnLevelWonForQuest(win);
}

// ----- R10: street missions and mission counters ------------------------------------------------

namespace {

// The street missions a street's result screen checks on entry.
struct EntryMission {
  int street;
  void (*check)(contracts::Missions&);
};
const EntryMission kEntryMissions[] = {
    {4, [](contracts::Missions& m) { m.CheckMissionForEmptyGrill(); }},
    {7, [](contracts::Missions& m) { m.CheckMissionForEmptyEggPan(kEmptyEggPanMission); }},
};

// The flag a dish or ingredient left behind at the level's end sets (true
// when food was left behind), on the streets with that mission.
struct LeftoverFlag {
  int street;
  void (*set)(bool left);
};
const LeftoverFlag kLeftoverFlags[] = {
    {2, [](bool left) { Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevel = left; }},
    {3, [](bool left) { Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4 = left; }},
    {kSpaceStreet, [](bool left) { Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet = left; }},
};

// The streets that count their own run of levels won without a lost customer.
struct NoLossCounter {
  int street;
  int (*get)();
  void (*set)(const int&);
};
const NoLossCounter kNoLossCounters[] = {
    {13, &Global::noOfLevelsClearedWithoutLosingCustomerTapas,
     &Global::set_noOfLevelsClearedWithoutLosingCustomerTapas},
    {15, &Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet,
     &Global::set_noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet},
    {16, &Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet,
     &Global::set_noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet},
};

}  // namespace

void LevelResultState::CheckMissionsOnEntry() {
  for (const EntryMission& row : kEntryMissions)
    if (row.street == Global::cityID) row.check(contracts::Get<contracts::Missions>());
}

void LevelResultState::CheckLeftoverFood() {
  if (const std::optional<bool> left = contracts::Get<contracts::StreetKitchen>().CheckForDishRemainAtLevelEnd()) {
    for (const LeftoverFlag& row : kLeftoverFlags)
      if (row.street == Global::cityID) row.set(*left);
  }
  CheckMissions();
  const ResultStreet& rules = ResultStreetOf(Global::cityID);
  if (rules.tipMissionLevel >= 0 && Global::levelNumber == rules.tipMissionLevel && !rules.tipMissionCleared()) {
    Global::set_NoOfCustomersGaveTips(Global::tipEarnedInCurrentLevel / kCoinsPerBrazilTip);
    Log::Error("Global.NoOfCustomersGaveTips : " + std::to_string(Global::NoOfCustomersGaveTips()));
    CheckMissions();
  }
}

void LevelResultState::CheckCustomerMissions() {
  contracts::Missions& missions = contracts::Get<contracts::Missions>();
  const bool allServed = Global::noOfCustomersServedInCurrentLevel == Global::totalNoOfCustomers;
  const bool someLost = Global::noOfCustomersServedInCurrentLevel < Global::totalNoOfCustomers;
  const ResultStreet& rules = ResultStreetOf(Global::cityID);
  if (rules.customerRun) rules.customerRun(allServed, someLost);
  if (rules.customerMission) (missions.*rules.customerMission)();
  if (rules.lossMarksLevel && someLost) Global::isCustomerLost = true;
  if (rules.serveAllMission) (missions.*rules.serveAllMission)();
}

void LevelResultState::CountThreeStarStreak() {
  if (starAchieved < 3) {
    Global::set_noOfLevelClearedConsecutivelyWith3Stars(0);
  } else if (IsMissionCounting()) {
    Global::set_noOfLevelClearedConsecutivelyWith3Stars(Global::noOfLevelClearedConsecutivelyWith3Stars() + 1);
  }
}

void LevelResultState::CountFailure() {
  if (IsMissionCounting()) Global::set_totalNoOfTimesLevelFailed(Global::totalNoOfTimesLevelFailed() + 1);
}

void LevelResultState::CountWin() {
  const bool counting = IsMissionCounting();
  if (!Global::isCustomerLost && counting) {
    const ResultStreet& rules = ResultStreetOf(Global::cityID);
    rules.setNoLossRun(rules.noLossRun() + 1);
    Global::set_noOfAnyLevelClearedWithoutLosingCustomer(Global::noOfAnyLevelClearedWithoutLosingCustomer() + 1);
  }

  if (Global::noOfPastaServedInALevel < Global::noOfPastaOrderedInALevel) {
    Global::set_noOfLevelClearedConsecutivelyByServingAllPasta(0);
  } else if (counting) {
    Global::set_noOfLevelClearedConsecutivelyByServingAllPasta(
        Global::noOfLevelClearedConsecutivelyByServingAllPasta() + 1);
  }

  if (Global::noOfCheeseCakeOrderedInALevel >= 1 &&
      Global::noOfCheeseCakeServedInALevel >= Global::noOfCheeseCakeOrderedInALevel && counting)
    Global::set_noOfLevelsClearedWithAllCheeseCakeServed(Global::noOfLevelsClearedWithAllCheeseCakeServed() + 1);

  // The no-burn store achievements follow at once (CheckNoBurnAchievements).
  if (Global::isDishBurned) {
    Global::set_noOfLevelClearedWithoutBurningDishInARow(0);
  } else if (counting) {
    Global::set_noOfLevelClearedWithoutBurningDish(Global::noOfLevelClearedWithoutBurningDish() + 1);
    Global::set_noOfLevelClearedWithoutBurningDishInARow(Global::noOfLevelClearedWithoutBurningDishInARow() + 1);
  }
}

void LevelResultState::CountTipsAndNoLoss() {
  const bool counting = IsMissionCounting();
  if (Global::totalTipRecievedInALevel < Global::totalTipPayableInALevel) {
    Global::set_noOfLevelsClearedWithTipFromAllCustomers(0);
  } else if (counting) {
    Global::set_noOfLevelsClearedWithTipFromAllCustomers(Global::noOfLevelsClearedWithTipFromAllCustomers() + 1);
  }
  if (Global::isCustomerLost || !counting) return;
  for (const NoLossCounter& row : kNoLossCounters)
    if (row.street == Global::cityID) row.set(row.get() + 1);
}

// ----- R11: achievements ------------------------------------------------------------------------

void LevelResultState::CheckPlayHourAchievement() { CheckGPAchievement(GPAchievementID::playFor1HourStraight); }

void LevelResultState::CheckLoseStreakAchievement() { CheckGPAchievement(GPAchievementID::loseALevel3TimesInARow); }

// Run after the win counters; only a level won without a burnt dish asks.
void LevelResultState::CheckNoBurnAchievements() {
  if (isLevelFailed || Global::isDishBurned) return;
  CheckGPAchievement(GPAchievementID::complete15LevelsWithoutBurningDishInARow);
  CheckGPAchievement(GPAchievementID::complete30LevelsWithoutBurningDishInARow);
  CheckGPAchievement(GPAchievementID::complete5LevelsWithoutBurningDishInARow);
}

void LevelResultState::CheckAllAchievements() {
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  const int count = achievements.noOfAchievements();
  for (int n = 0; n < count; ++n) {
    const auto id = static_cast<contracts::CustomAchievementsIDs>(n);
    if (!achievements.isUnlocked(id)) achievements.CheckAchievements(id);
  }
  achievements.SaveCustomAchievements();
  CheckMissions();
  Log::Info("ACH:: Achievement check starts on level result");
  for (GPAchievementID id :
       {GPAchievementID::Complete200Levels, GPAchievementID::complete20LevelsInADay,
        GPAchievementID::completeEveryLevelInPastaStreetWith3Stars,
        GPAchievementID::CompleteAllLevelsInBakerStreetWith3Stars,
        GPAchievementID::CompleteAllLevelsinSandwichStreetWith3Stars,
        GPAchievementID::CompleteAllLevelsInAsianStreetWith3Stars, GPAchievementID::Complete250LevelsWith3Stars,
        GPAchievementID::CompleteAllLevelsInTexMexStreetWith3Stars,
        GPAchievementID::completeAllLevelInPizzaStreetWith3Stars})
    CheckGPAchievement(id);
  Log::Info("ACH:: Achievement check ends on level result");
}

// ----- R12: rate-us -----------------------------------------------------------------------------

namespace {

contracts::RateUsVariantNew RateUsVariant() { return contracts::Get<contracts::Analytics>().rateUsVariant(); }

}  // namespace

void LevelResultState::DecideRateUs() {
  const contracts::RateUsVariantNew variant = RateUsVariant();
  if (variant != kRateUsOldFlow) {
    if (!Global::isRateEnabledFromServer || Global::IsUpdatedRateUsSelectedStarOnce()) return;
    const bool seasoned = GetTotalLevelsCleared() >= 10 && GetStarsPerChallengeLevel() > 1;
    const int skips = Global::RateUsSkipButtonClicked();
    if (!isLevelFailed && ((skips == 0 && seasoned) || (skips == 1 && !seasoned))) shouldrateuspopupShown = true;
    const auto& latest = Global::latestLevelUnlocked;
    // The first street's fifth level asks once more, however seasoned the player.
    if (skips <= 1 && !isLevelFailed && Global::cityID == 0 && !latest.empty() && latest[0] == 5 &&
        Global::levelNumber == 5)
      shouldrateuspopupShown = true;
    return;
  }
  if (Global::IsRatingPopUpShown()) return;
  const contracts::RateUsFirebaseData config = contracts::Get<contracts::Social>().rateUsFirebaseData();
  if (config.enableFeature && PlayerExperience::PL() == config.requiredXP) shouldrateuspopupShown = true;
}

void LevelResultState::ShowRateUs() {
  if (!shouldrateuspopupShown) return;
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) return;
  if (engine::IsAlive(menuHUD)) {
    if (engine::Transform* parent = menuHUD->transform()->parent()) parent->gameObject()->SetActive(false);
    menuHUD->SetActive(false);
  }
  // The old flow keeps its flag for the menu to show its own popup later.
  if (RateUsVariant() == kRateUsOldFlow) return;
  shouldrateuspopupShown = false;
  if (Global::IsNewRatingPopUpShown()) return;
  contracts::Get<contracts::Social>().OpenRateUsPopup();
}

// ----- R13: offers ------------------------------------------------------------------------------

void LevelResultState::AddPiggyBankGems() {
  contracts::Get<contracts::Offers>().AddGemsToPiggyBank(kWinPiggyGemFlightSeconds);
}

void LevelResultState::ProcessStarterPackData() { contracts::Get<contracts::Offers>().ProcessStarterPackData(); }

// ----- R14: super-chef and Pelbin tickets -------------------------------------------------------

void LevelResultState::GrantEventTickets() {
  // The chef events add whatever count they are given: one grant per result.
  if (!isFirstEntry || isLevelFailed) return;
  const DateTime now = ServerNow();

  const std::optional<std::string> superChefEnd = Global::superChefEventEndDateForUser();
  contracts::SuperChef& superChef = contracts::Get<contracts::SuperChef>();
  if (superChefEnd && !superChefEnd->empty()) {
    const DateTime start = Global::ConvertTimestampToDateTimeUTC(Global::SuperChefEventStartTimestamp());
    const std::optional<DateTime> end = ParseEventDate(*superChefEnd, "Global.superChefEventEndDateForUser");
    if (end && now > start && now < *end && superChef.IsEventActivated() &&
        Global::SuperChefEventRunningVersion() != Global::SuperChefEventEndedVersion()) {
      superChef.IncreaseTicketsForLevelsCleared(Global::ticketsEarnedPlayingNormalLevels);
      superChef.ShowNormalLevelTicketPopUp();
      SendAnalytics(ResultsFeedEvent::superchef_tickets_earned);
    }
  }

  // An empty or unreadable date leaves the window shut: an event whose dates
  // are unknown is not running.
  const std::string pelbinStartText = Global::PelbinEventStartDateFromServer();
  const std::string pelbinEndText = Global::PelbinEventEndDateFromServer();
  std::optional<DateTime> pelbinStart;
  std::optional<DateTime> pelbinEnd;
  if (pelbinStartText.empty()) {
    Log::Error("Global.PelbinEventStartDateFromServer is Null or empty");
  } else {
    pelbinStart = ParseEventDate(pelbinStartText, "Global.PelbinEventStartDateFromServer");
  }
  if (pelbinEndText.empty()) {
    Log::Error("Global.PelbinEventEndDateFromServer is Null or empty");
  } else {
    pelbinEnd = ParseEventDate(pelbinEndText, "Global.PelbinEventEndDateFromServer");
  }
  const auto& stars = Global::starsAchievedPerLevel;
  const bool tenthLevelWon = stars.size() > kPelbinUnlockSlot && stars[kPelbinUnlockSlot] >= 1;
  contracts::PelbinEvent& pelbin = contracts::Get<contracts::PelbinEvent>();
  if (pelbin.HasMaster() && pelbinStart && pelbinEnd && now > *pelbinStart && now < *pelbinEnd &&
      Global::IsPelbinEventEnabledFromSwrve && tenthLevelWon &&
      Global::PelbinEventRunningVersion() != Global::PelbinEventEndedVersion()) {
    const int tickets = Global::pelbinTicketsEarnedPlayingNormalLevels;
    pelbin.IncreaseTicketsForLevelsCleared(tickets);
    pelbin.ShowNormalLevelTicketPopUp();
    Global::pelbinEvent_Analytics_TicketBuyType = "Level";
    Global::pelbinEvent_Analytics_NumberOfTicketsBought = tickets;
    SendAnalytics(ResultsFeedEvent::pelbin_tickets_earned);
  }
}

// ----- R15: social score and cloud --------------------------------------------------------------

void LevelResultState::PostSocialScore() {
  contracts::Social& social = contracts::Get<contracts::Social>();
  if (social.IsLoggedIn() && MenuSystem::CheckInternetConnection()) social.PostScore();
}

void LevelResultState::SaveToCloud() { contracts::Get<contracts::CloudSave>().SaveAllDataToCloud(); }
