// The race's manager on a settable server clock: the phases and the creation
// of events, the fuel of won levels, the places and each round's outcome with
// its single report, the round reward claimed once, a lost round starting
// over, and the race switched off by data it cannot run on.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RaceTestFixture.h"
#include "contracts/Leagues.h"

namespace events::race::testing {
namespace {

using contracts::AnalyticsEventName;

class RaceManagerTest : public RaceTest {};

TEST_F(RaceManagerTest, TheFirstStartCreatesEventOneFromTheEarlyRaceAndRunsIt) {
  // A Thursday: the early race runs whatever the weekday.
  now_ = kTuesday10 + 2 * kDay;
  m().StartProcess();
  EXPECT_EQ(m().currentState(), RaceEventState::Running);
  const RaceEventProgress p = P();
  EXPECT_EQ(p.eventId, 1);
  EXPECT_EQ(p.eventStartTime, now_);
  // The fixture's early event lasts 4320 minutes, which is three days, counted from the moment of
  // the start and not from midnight.
  EXPECT_EQ(p.eventEndTime, now_ + 3 * kDay);
  ASSERT_EQ(p.raceEventRoundProgress.size(), 3u);
  // The first round gets this flag when the event is created; a later round gets it when the
  // reward of the round before it is claimed.
  EXPECT_TRUE(p.raceEventRoundProgress[0].forceUpdatePassiveBotScore);
  // The racers of all three rounds are drawn when the event is created, so later rounds already
  // have their names and trucks before they start. The player is always entry 0.
  for (const RaceEventRoundProgress& round : p.raceEventRoundProgress) {
    ASSERT_EQ(round.participantData.size(), 5u);
    EXPECT_EQ(round.roundStatus, RaceEventRoundStatus::NotStarted);
    EXPECT_EQ(round.participantData[0].userName, "You");
    EXPECT_EQ(round.participantData[0].truckId, p.playerTruckId);
    std::set<std::string> names;
    std::set<int> trucks;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(round.participantData[static_cast<size_t>(i)].uniqueId, i);
      names.insert(round.participantData[static_cast<size_t>(i)].userName);
      trucks.insert(round.participantData[static_cast<size_t>(i)].truckId);
    }
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(trucks.size(), 5u);
  }
  EXPECT_TRUE(m().isEventUnlockedInCurrentSession);
  // At least one save is asked for, not an exact number, so further saves during the start don't
  // break the test.
  EXPECT_GE(cloud_->saves, 1);
}

// The tutorial's pointer at the HUD icon: only while the race runs online
// and the player has not tapped the icon yet, once the screen is free of
// popups; an icon gone before then shows nothing.
TEST_F(RaceManagerTest, TheIconsIntroductionWaitsForAFreeScreenAndComesOnlyWhileDue) {
  int raised = 0;
  m().onRaceFTUE.Add(engine::Delegate<>([&raised] { ++raised; }));
  // This request comes before the event exists, so it must lapse; a request that stayed pending
  // would show the tutorial later and spoil the counts below.
  m().CheckForOnBoardings();
  Step(60);
  EXPECT_EQ(iconTutorials_, 0) << "not before the race runs";

  m().StartProcess();
  screenBusy_ = true;
  m().CheckForOnBoardings();
  Step(300);
  EXPECT_EQ(iconTutorials_, 0) << "a popup is in the way";
  EXPECT_TRUE(m().IsOnBoardingWaiting());
  screenBusy_ = false;
  Step(120);
  EXPECT_EQ(iconTutorials_, 1);
  EXPECT_EQ(raised, 1) << "the HUD lifts the icon over the tutorial";
  EXPECT_FALSE(m().IsOnBoardingWaiting());

  m().CheckForOnBoardings();
  // The stop has to come before any step, while the introduction is still waiting. The steps after
  // it then prove that the wait was really cancelled, as the count stays at 1.
  m().StopOnBoardingCoroutine();
  Step(120);
  EXPECT_EQ(iconTutorials_, 1) << "the icon went away first";

  // Each row breaks just one condition: the first has the icon tapped while online, the second is
  // offline with the icon untapped.
  const struct {
    bool tapped;
    bool online;
  } notDue[] = {{true, true}, {false, false}};
  for (const auto& row : notDue) {
    SCOPED_TRACE(row.tapped ? "tapped" : "offline");
    RaceEventProgress p = P();
    p.isTapOnFTUECompleted = row.tapped;
    // P() returns a copy, so a change to it counts only once it is written back with
    // SetProgress().
    RaceManager::SetProgress(p);
    online_ = row.online;
    m().CheckForOnBoardings();
    Step(120);
    EXPECT_EQ(iconTutorials_, 1);
  }
}

// The record keeps the player's leaderboard name; "You" while there is none.
TEST_F(RaceManagerTest, ThePlayersRecordedNameIsTheLeaderboardNameElseYou) {
  struct Leagues : contracts::Leagues {
    std::string name;
    std::string DisplayName() override { return name; }
  };
  auto leagues = std::make_shared<Leagues>();
  engine().SetService<contracts::Leagues>(leagues);
  // This is the game's own world, not the one the fixture builds with a fixed name. The name
  // changes after the world is made and the next call returns the new one, so it is looked up at
  // each call.
  const RaceWorld game = RaceWorld::Game();
  EXPECT_EQ(game.playerName(), "You");
  leagues->name = "Chef Ada";
  EXPECT_EQ(game.playerName(), "Chef Ada");
}

TEST_F(RaceManagerTest, ALockedPlayerGetsNoEvent) {
  struct Case {
    const char* what;
    bool enabled, online;
    int level;
  };
  // Each row fails one condition and meets the other two; level 5 is one short of the fixture's
  // unlock level of 6. The rows can share one saved progress because none of them creates an
  // event, which leaves the id at 0.
  for (const Case& c : {Case{"switched off", false, true, 6}, Case{"offline", true, false, 6},
                        Case{"below the unlock level", true, true, 5}}) {
    SCOPED_TRACE(c.what);
    config_.enableFeature = c.enabled;
    online_ = c.online;
    playerLevel_ = c.level;
    m().StartProcess();
    EXPECT_EQ(m().currentState(), RaceEventState::Locked);
    EXPECT_EQ(P().eventId, 0);
    EXPECT_FALSE(m().IsEventActive());
  }
}

TEST_F(RaceManagerTest, AnEndedEventStaysLockedUntilItsEndHasBeenShownAndThenTheWeekdaysApply) {
  m().StartProcess();
  // Friday, after the early event's three days.
  now_ = kTuesday10 + 3 * kDay + kHour;
  m().StartProcess();
  EXPECT_EQ(m().currentState(), RaceEventState::Locked);
  EXPECT_EQ(P().eventId, 1);

  // The passing of time alone doesn't free the place for a new event: the start above left event 1
  // in place although its end was an hour ago. This call records the end as shown and moves the
  // schedule from the early race to the weekday entries.
  m().UpdateEventOver();
  EXPECT_TRUE(P().isEarlyEventPassed);
  m().StartProcess();
  EXPECT_EQ(m().currentState(), RaceEventState::Running);
  const RaceEventProgress p = P();
  EXPECT_EQ(p.eventId, 2);
  EXPECT_EQ(p.eventStartTime, now_);
  // Friday's race has two rounds.
  EXPECT_EQ(p.raceEventRoundProgress.size(), 2u);
}

TEST_F(RaceManagerTest, NoNewEventWithinADayOfTheLastOnOnItsWeekday) {
  // The weekday entry falls on the same Tuesday as the early race, so a second event on that day
  // would be possible by its weekday alone.
  config_.raceEventData = {Event(2, {Round(1, 8)}, 60)};
  m().StartProcess();
  RaceEventProgress p = P();
  // Together these flags describe a first event that is finished, has had its end shown and has
  // used up the early race. What still holds back a new event is then the time since the last one.
  p.isEventEndedEarly = true;
  p.isEndPopUpShown = true;
  p.isEarlyEventPassed = true;
  RaceManager::SetProgress(p);

  now_ = kTuesday10 + 5 * kHour;
  m().StartProcess();
  // Five hours after the first start it is still Tuesday, yet the state is Reset and the id stays
  // 1.
  EXPECT_EQ(m().currentState(), RaceEventState::Reset);
  EXPECT_EQ(P().eventId, 1);

  // The next Tuesday has its race.
  now_ = kTuesday10 + 7 * kDay;
  m().StartProcess();
  EXPECT_EQ(m().currentState(), RaceEventState::Running);
  EXPECT_EQ(P().eventId, 2);
}

TEST_F(RaceManagerTest, TheNextEventsDayIsSoughtForAWeekAtMost) {
  config_.raceEventData = {Event(2, {Round(1, 8)}, 72)};
  config_.eventEarlyUnlocked = Event(2, {Round(1, 8)}, 72);
  m().StartProcess();
  RaceEventProgress p = P();
  p.isEarlyEventPassed = true;
  RaceManager::SetProgress(p);
  // Tuesday 10:00 to 11:12, only Tuesdays: the next Tuesday at midnight.
  EXPECT_EQ(m().GetNextEventStartDay(), MidnightOf(kTuesday10) + 7 * kDay);

  // With no weekday entry there is no day to find. The search must give up with no value, and the
  // timer's start below must return although it has nothing to wait for.
  config_.raceEventData.clear();
  EXPECT_EQ(m().GetNextEventStartDay(), std::nullopt);
  m().StartNextEventTimer();
}

TEST_F(RaceManagerTest, AWonLevelsStarsAboveItsBestBecomeFuel) {
  struct Case {
    int best, stars, fuel;
  };
  // Fuel is the gain over the best stars, never below 0: best 1 then 3 stars gives 2. The
  // exception is a level already at three stars, where winning three again still gives 1.
  for (const Case& c :
       {Case{0, 3, 3}, Case{3, 3, 1}, Case{3, 2, 0}, Case{1, 3, 2}, Case{2, 2, 0}, Case{0, 0, 0}, Case{2, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.best) + " then " + std::to_string(c.stars));
    EXPECT_EQ(RaceManager::FuelFor(c.stars, c.best), c.fuel);
  }

  StartedRound();
  Win(0, 3);
  EXPECT_EQ(RacerScores()[0], 3);
  Win(0, 3);
  EXPECT_EQ(RacerScores()[0], 4);
  Win(0, 2);
  EXPECT_EQ(RacerScores()[0], 4);
  // Level 1 has its own best, so its one star adds 1 and the later three stars add 2: 4 + 1 + 2 =
  // 7. The fuel reported at the end is that of the last win, 2, not the sum.
  Win(1, 1);
  Win(1, 3);
  EXPECT_EQ(RacerScores()[0], 7);
  EXPECT_EQ(reportedFuel_, 2);
}

TEST_F(RaceManagerTest, TheTargetCapsTheScoreButNotTheFuelReported) {
  StartedRound();
  // The round's target is 10 and the win is worth 3 fuel, so 9 + 3 = 12 is cut to 10, while both
  // reports still carry the full 3.
  Scores({9, 0, 0, 0, 0});
  std::vector<int> reported;
  engine::Connection hook(m().fuelCansCollected, engine::Delegate<int>([&](int f) { reported.push_back(f); }));
  Win(5, 3);
  EXPECT_EQ(RacerScores()[0], 10);
  EXPECT_EQ(reported, std::vector<int>{3});
  EXPECT_EQ(reportedFuel_, 3);
}

TEST_F(RaceManagerTest, StarsAddNoFuelOutsideARunningStartedRound) {
  struct Case {
    const char* what;
    bool online, bundle, announce;
  };
  for (const Case& c : {Case{"offline", false, true, true}, Case{"without the race's bundle", true, false, true},
                        Case{"before the round's announcement", true, true, false}}) {
    SCOPED_TRACE(c.what);
    // Without the saved event of the row before, StartProcess() creates a new one. The switches go
    // back on first, as the start needs them; the row's own condition is taken away only
    // afterwards, so it is the scoring that gets tested and not the start.
    kProgressKey.Delete();
    online_ = true;
    bundle_ = true;
    m().StartProcess();
    if (c.announce) m().StartNextRound();
    online_ = c.online;
    bundle_ = c.bundle;
    m().UpdateRaceScoreData(3);
    EXPECT_EQ(RacerScores()[0], 0);
  }
}

TEST_F(RaceManagerTest, TheFirstThreeToTheTargetWinAndEachOutcomeIsReportedOnce) {
  struct Case {
    const char* what;
    std::vector<int> scores;  // the player first; equal scores: the earlier entry changed first
    int place;
    RaceEventRoundStatus status;
    RacePopupFlag popup;
  };
  // Places count from 0 and the round's target is 10. In the third place row the player ties at 10
  // with the fourth entry and stays ahead through the earlier stamp. In the last row three bots
  // have reached 10, so the player loses at 9 without having finished.
  for (const Case& c : {
           Case{"third place", {10, 12, 11, 10, 0}, 2, RaceEventRoundStatus::Completed, RacePopupFlag::MainScreen},
           Case{"first place", {10, 3, 2, 1, 0}, 0, RaceEventRoundStatus::Completed, RacePopupFlag::MainScreen},
           Case{"fourth place", {10, 12, 11, 13, 0}, 3, RaceEventRoundStatus::Failed, RacePopupFlag::Lost},
           Case{"three before the player", {9, 10, 10, 10, 2}, 3, RaceEventRoundStatus::Failed, RacePopupFlag::Lost},
       }) {
    SCOPED_TRACE(c.what);
    kProgressKey.Delete();
    analytics_->sent.clear();
    flags_.clear();
    Make();
    StartedRound();
    TapIcon();
    Scores(c.scores);
    EXPECT_EQ(m().GetPlayerPosition(), c.place);
    m().CheckForEventPopups();
    // The second check finds the outcome already settled and must not report it again, which the
    // count of 1 below proves.
    m().CheckForEventPopups();
    // GetCurrentRound() points into the progress it is called on. Here that is a temporary copy,
    // so the pointer is good only within this one statement and must not be kept.
    EXPECT_EQ(P().GetCurrentRound()->roundStatus, c.status);
    EXPECT_TRUE(flags_[c.popup]);
    ASSERT_EQ(analytics_->Count(AnalyticsEventName::race_fin), 1);
    const Sent& fin = analytics_->sent.back();
    // The report counts places from 1, the manager from 0: place 2 is sent as 3.
    EXPECT_EQ(fin.slots.CustomMetric2, c.place + 1);
    EXPECT_EQ(fin.slots.CustomAttrib1, "complete");
    EXPECT_EQ(fin.slots.CustomAttrib3, "1");
    EXPECT_EQ(fin.slots.CustomAttrib2, c.status == RaceEventRoundStatus::Completed ? "success" : "fail");
  }
}

TEST_F(RaceManagerTest, AnAnnouncedRoundStartsWithAStartReportFromClearedSlots) {
  m().StartProcess();
  TapIcon();
  m().CheckForEventPopups();
  EXPECT_TRUE(flags_[RacePopupFlag::Announcement]);
  m().StartNextRound();
  ASSERT_EQ(analytics_->Count(AnalyticsEventName::race_start), 1);
  const Sent& start = analytics_->sent.back();
  // A finished round puts the place and the result in these two slots, so a start report must
  // carry neither.
  EXPECT_EQ(start.slots.CustomMetric2, 0);
  EXPECT_EQ(start.slots.CustomAttrib1, "start");
  EXPECT_EQ(start.slots.CustomAttrib3, "1");
  EXPECT_EQ(start.slots.CustomAttrib2, "");
  EXPECT_EQ(P().GetCurrentRound()->roundStatus, RaceEventRoundStatus::Started);
  EXPECT_TRUE(P().GetCurrentRound()->isIntroShown);
}

TEST_F(RaceManagerTest, ARoundRewardIsWrittenOffBeforeItIsGrantedAndPaysOnce) {
  StartedRound();
  TapIcon();
  Scores({10, 12, 3, 2, 1});
  m().CheckForEventPopups();
  ASSERT_EQ(P().GetCurrentRound()->roundStatus, RaceEventRoundStatus::Completed);

  EXPECT_TRUE(m().ClaimRoundReward());
  ASSERT_EQ(rewards_->granted.size(), 1u);
  EXPECT_EQ(rewards_->granted[0][0].rewardValue, 500);  // second place's reward
  // The grant's reports: the race, round 1, second place.
  EXPECT_EQ(rewards_->granted[0][0].trackingValue, "Race");
  EXPECT_EQ(rewards_->granted[0][0].trackingValueAttri2, "1");
  EXPECT_EQ(rewards_->granted[0][0].trackingValueAttri3, "2");
  // The round is saved as claimed before the grant is made. If the run breaks off between the two,
  // the reward is lost, but it can't be paid twice.
  EXPECT_EQ(rewards_->claimedWhenGranted, std::vector<bool>{true});
  const RaceEventProgress p = P();
  EXPECT_TRUE(p.raceEventRoundProgress[0].isRewardClaimed);
  EXPECT_EQ(p.currentRoundIndex, 1);
  EXPECT_EQ(p.roundStartTime, now_);
  EXPECT_TRUE(p.raceEventRoundProgress[1].forceUpdatePassiveBotScore);

  // A second tap, and a restart, pay nothing.
  EXPECT_FALSE(m().ClaimRoundReward());
  // A new manager over the same preferences stands for a restart, so the claim must be refused
  // from what was saved and not from what the old manager remembered.
  Make();
  m().StartProcess();
  EXPECT_FALSE(m().ClaimRoundReward());
  EXPECT_EQ(rewards_->granted.size(), 1u);
}

TEST_F(RaceManagerTest, TheFinalRoundsRewardEndsTheEventAndOpensItsEnd) {
  m().StartProcess();
  TapIcon();
  RaceEventProgress p = P();
  // Jumps to the last of the three rounds without playing the first two. Its target is 15, and its
  // reward list has one entry, for first place.
  p.currentRoundIndex = 2;
  RaceManager::SetProgress(p);
  m().StartNextRound();
  Scores({15, 0, 0, 0, 0});
  m().CheckForEventPopups();
  EXPECT_TRUE(m().ClaimRoundReward());
  ASSERT_EQ(rewards_->granted.size(), 1u);
  EXPECT_EQ(rewards_->granted[0][0].rewardValue, 100);
  EXPECT_TRUE(P().isEventEndedEarly);
  EXPECT_TRUE(flags_[RacePopupFlag::EventOver]);
  EXPECT_FALSE(m().IsEventActive());
}

TEST_F(RaceManagerTest, ALostRoundStartsTheEventOverWithNewRacers) {
  StartedRound();
  TapIcon();
  const RaceEventProgress before = P();
  Scores({10, 12, 11, 13, 0});
  m().CheckForEventPopups();
  m().ResetEventData();
  const RaceEventProgress after = P();
  // Starting over stays within the same event: the id and start time are kept, so a lost round
  // wins no extra time. Only the rounds go back, with the first one already started and needing no
  // further announcement.
  EXPECT_EQ(after.eventId, before.eventId);
  EXPECT_EQ(after.eventStartTime, before.eventStartTime);
  EXPECT_EQ(after.currentRoundIndex, 0);
  EXPECT_EQ(after.GetCurrentRound()->roundStatus, RaceEventRoundStatus::Started);
  EXPECT_EQ(RacerScores(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(RaceManagerTest, DataTheRaceCannotRunOnKeepsItOff) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  // The changes are stored as functions because each must act on the manager and record that
  // Make() has just set up, not on those present when the list is built. In the first row the
  // empty name doesn't count, which leaves four distinct names for five racers.
  const std::vector<Case> cases = {
      {"fewer distinct names than racers", [this] { m().data().botNames = {"Ana", "Ben", "Ana", "Cy", "", "Dee"}; }},
      {"fewer trucks than racers",
       [this] {
         m().data().truckIcons.truckIcons = {"a", "b", "c"};
       }},
      {"a bot step of 0", [this] { config_.botScoreUpdateIntervalInMins = 0; }},
      {"fewer than four racers in a bot round",
       [this] { m().data().botScoreData->eventBotScores[0].participantData.pop_back(); }},
      {"no bot file", [this] { m().data().botScoreData.reset(); }},
      {"a fuel target of 0", [this] { config_.eventEarlyUnlocked.raceEventRounds[1].requiredFuel = 0; }},
      {"a negative fuel target", [this] { config_.raceEventData[0].raceEventRounds[0].requiredFuel = -2; }},
      {"a bot version that is no version", [this] { config_.botLogicVersion = "../V_1.0"; }},
      {"a bot version without its V_", [this] { config_.botLogicVersion = "1.0"; }},
  };
  const RaceEventFirebaseData good = config_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kProgressKey.Delete();
    config_ = good;
    Make();
    // The data must pass before it is spoilt; otherwise a leftover from the row before could cause
    // the refusal instead of the change under test.
    ASSERT_EQ(m().DataProblem(), std::nullopt);
    c.spoil();
    EXPECT_NE(m().DataProblem(), std::nullopt);
    m().StartProcess();
    EXPECT_EQ(m().currentState(), RaceEventState::Locked);
    EXPECT_EQ(P().eventId, 0);
  }
}

TEST_F(RaceManagerTest, AfterTheFirstEventARecordWithoutWeekdaysKeepsTheRaceOff) {
  config_.raceEventData.clear();
  m().StartProcess();
  EXPECT_EQ(m().currentState(), RaceEventState::Running);
  now_ += 3 * kDay + kHour;
  // Only after the early race is marked as passed does the empty weekday list matter; the first
  // event above ran without it.
  m().UpdateEventOver();
  m().StartProcess();
  EXPECT_EQ(m().currentState(), RaceEventState::Locked);
  EXPECT_EQ(m().GetNextEventStartDay(), std::nullopt);
  EXPECT_EQ(P().eventId, 1);
}

TEST_F(RaceManagerTest, AnUnreadableSavedProgressIsKeptAsideAndARestoredOneBroughtIntoRange) {
  kProgressKey.SetString("{not json");
  // The read itself moves the damaged text to the second key and returns a default progress, so
  // the player can go on while the old text is kept.
  EXPECT_EQ(P(), RaceEventProgress{});
  EXPECT_EQ(kUnreadableProgressKey.GetString(), "{not json");

  // Negative numbers are raised to 0, which keeps the round index usable as an index. A text that
  // can't be read at all leaves the id at 0 as well.
  RaceManager::RestoreProgress(R"({"eventId":-3,"currentRoundIndex":-1})");
  EXPECT_EQ(P().eventId, 0);
  EXPECT_EQ(P().currentRoundIndex, 0);
  RaceManager::RestoreProgress("garbage");
  EXPECT_EQ(P().eventId, 0);

  m().OnResetAllPlayerPrefData();
  EXPECT_FALSE(kProgressKey.Has());
  EXPECT_FALSE(kUnreadableProgressKey.Has());
}

}  // namespace
}  // namespace events::race::testing
