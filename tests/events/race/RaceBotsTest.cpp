// The four simulated racers: their answers to the player's gains in the run
// their round began, the opening score, the daily budgets paid out in steps
// in later runs, and the catch-up for the days the game was closed.

#include <gtest/gtest.h>

#include <vector>

#include "RaceTestFixture.h"

namespace events::race::testing {
namespace {

class RaceBotsTest : public RaceTest {
 protected:
  // The racers' opening-score step is kept out of the way unless a test asks.
  void NoOpening() {
    RaceEventProgress p = P();
    p.GetCurrentRound()->forceUpdatePassiveBotScore = false;
    RaceManager::SetProgress(p);
  }
  std::vector<int> Answered() const {
    std::vector<int> out;
    const RaceEventProgress p = P();
    for (const auto& r : p.GetCurrentRound()->participantData)
      if (r.uniqueId != 0) out.push_back(r.raceEventBotScoreProgress.totalScoresDistributed);
    return out;
  }
  // A later run of the game, its round running.
  void NextRun() {
    Make();
    m().StartProcess();
    ASSERT_FALSE(m().isEventUnlockedInCurrentSession);
    ASSERT_TRUE(m().IsRaceEventActive());
  }
};

TEST_F(RaceBotsTest, EachRacerAnswersThePlayersUnansweredGainWithItsOwnPercentage) {
  StartedRound();
  NoOpening();
  // Answer percentages 80, 99, 100 and 119 of a gain of 3: ceil(2.4), ceil(2.97), 3, ceil(3.57).
  Win(0, 3);
  EXPECT_EQ(RacerScores(), (std::vector<int>{3, 3, 3, 3, 4}));
  EXPECT_EQ(Answered(), (std::vector<int>{3, 3, 3, 4}));
  // The next gain of 2 is answered on what is still unanswered: 5 - 3 = 2 for the first three, 1 for the last.
  Win(1, 2);
  EXPECT_EQ(RacerScores(), (std::vector<int>{5, 5, 5, 5, 6}));
  EXPECT_EQ(Answered(), (std::vector<int>{5, 5, 5, 6}));
  // Nothing left unanswered for the fourth: a gain of 1 leaves it where it is.
  Win(2, 1);
  EXPECT_EQ(RacerScores()[4], 6);
}

TEST_F(RaceBotsTest, TheOpeningScoreComesOnceAfterTheWaitWhileThePlayerHasNothing) {
  StartedRound();
  now_ += 1 * kMinute;
  m().CheckAnForceUpdatePassiveScore();
  EXPECT_EQ(RacerScores(), (std::vector<int>{0, 0, 0, 0, 0}));
  now_ += 1 * kMinute;
  m().CheckAnForceUpdatePassiveScore();
  EXPECT_EQ(RacerScores(), (std::vector<int>{0, 2, 2, 2, 2}));
  EXPECT_FALSE(P().GetCurrentRound()->forceUpdatePassiveBotScore);
  m().CheckAnForceUpdatePassiveScore();
  EXPECT_EQ(RacerScores(), (std::vector<int>{0, 2, 2, 2, 2}));
}

TEST_F(RaceBotsTest, ABudgetIsPaidInStepsWhileItsWindowRunsAndTheRestAtItsEnd) {
  // The round began at 09:00; the first racer's window runs 10:00 to 11:00.
  now_ = kTuesday10 - kHour;
  bots_.eventBotScores[0].participantData[0] = Bot(100, 2, {{10, 0, 11, 0}});
  config_.eventEarlyUnlocked.raceEventRounds[0].requiredFuel = 40;
  Make();
  StartedRound();
  NoOpening();
  now_ = kTuesday10;
  NextRun();
  RaceEventProgress p = P();
  RaceEventParticipantData& racer = p.GetCurrentRound()->participantData[1];
  racer.lastUpdatedScore = kTuesday10;
  RaceEventBotScoreIntervalData& record = racer.raceEventBotScoreProgress.GetIntervalData(0);
  record.scoreToDistribute = 12;
  record.totalScoreToDistribute = 12;
  record.lastScoreUpdatedTime = kTuesday10;
  RaceManager::SetProgress(p);

  // 12 over twelve 5-minute steps pays 1 a step: three steps by 10:17, stamped 10:15.
  now_ = kTuesday10 + 17 * kMinute;
  m().CheckAndDistributeBotScore();
  EXPECT_EQ(RacerScores()[1], 3);
  const RaceEventProgress after = P();
  const auto& paid = after.GetCurrentRound()->participantData[1];
  EXPECT_EQ(paid.raceEventBotScoreProgress.raceEventBotScoreIntervalData[0].scoreToDistribute, 9);
  EXPECT_EQ(paid.raceEventBotScoreProgress.raceEventBotScoreIntervalData[0].lastScoreUpdatedTime,
            kTuesday10 + 15 * kMinute);
  EXPECT_EQ(paid.lastUpdatedScore, kTuesday10 + 15 * kMinute);

  // After the window the rest comes at once.
  now_ = kTuesday10 + 61 * kMinute;
  m().CheckAndDistributeBotScore();
  EXPECT_EQ(RacerScores()[1], 12);
}

TEST_F(RaceBotsTest, AWindowGivesABudgetOnceADayAndNotBeforeTheRoundBegan) {
  // Round start 10:30: the 10:00 window began before it, the 12:00 one after.
  now_ = kTuesday10 + 30 * kMinute;
  bots_.eventBotScores[0].participantData[0] = Bot(100, 2, {{10, 0, 11, 0}, {12, 0, 13, 0}});
  config_.eventEarlyUnlocked.raceEventRounds[0].requiredFuel = 40;
  Make();
  StartedRound();
  NoOpening();
  Win(0, 3);
  now_ = kTuesday10 + 2 * kHour + 5 * kMinute;
  NextRun();
  // The player's 3 were answered in the first run, so the budget is a random score (2).
  m().CheckAndSetBotScore();
  const RaceEventProgress after = P();
  const auto& racer = after.GetCurrentRound()->participantData[1];
  ASSERT_EQ(racer.raceEventBotScoreProgress.raceEventBotScoreIntervalData.size(), 2u);
  EXPECT_EQ(racer.raceEventBotScoreProgress.raceEventBotScoreIntervalData[0].totalScoreToDistribute, 0);
  EXPECT_EQ(racer.raceEventBotScoreProgress.raceEventBotScoreIntervalData[1].totalScoreToDistribute, 2);
  EXPECT_EQ(racer.raceEventBotScoreProgress.raceEventBotScoreIntervalData[1].lastScoreUpdatedTime,
            kTuesday10 + 2 * kHour);
  m().CheckAndSetBotScore();
  EXPECT_EQ(P().GetCurrentRound()
                ->participantData[1]
                .raceEventBotScoreProgress.raceEventBotScoreIntervalData[1]
                .totalScoreToDistribute,
            2);
}

TEST_F(RaceBotsTest, ThreeDaysAwayAreCaughtUpOnceAndTheOldBudgetIsNotPaidAgain) {
  // The round began Tuesday 09:00; the racer scores in windows at 10:00 and 12:00.
  now_ = kTuesday10 - kHour;
  bots_.eventBotScores[0].participantData[0] = Bot(100, 2, {{10, 0, 11, 0}, {12, 0, 13, 0}});
  config_.eventEarlyUnlocked.raceEventRounds[0].requiredFuel = 40;
  config_.eventEarlyUnlocked.eventDuration = 7 * 24 * 60;
  Make();
  StartedRound();
  NoOpening();
  RaceEventProgress p = P();
  RaceEventParticipantData& racer = p.GetCurrentRound()->participantData[1];
  racer.lastUpdatedScore = kTuesday10 - 30 * kMinute;
  RaceEventBotScoreIntervalData& old = racer.raceEventBotScoreProgress.GetIntervalData(0);
  old.scoreToDistribute = 5;
  old.totalScoreToDistribute = 12;
  old.lastScoreUpdatedTime = kTuesday10 - 30 * kMinute;
  RaceManager::SetProgress(p);

  // Friday 12:30, both windows begun: the old budget's 5, a random 2 for the other
  // window, then two more passes of 2 for each window.
  now_ = kTuesday10 + 3 * kDay + 2 * kHour + 30 * kMinute;
  NextRun();
  m().CheckAndSetBotScore();
  EXPECT_EQ(RacerScores()[1], 5 + 2 + 2 * 2 * 2);
  // Both windows are stamped today: no budget for them today.
  const RaceEventProgress after = P();
  for (const auto& record :
       after.GetCurrentRound()->participantData[1].raceEventBotScoreProgress.raceEventBotScoreIntervalData)
    EXPECT_EQ(MidnightOf(record.lastScoreUpdatedTime), MidnightOf(now_));
  // The caught-up budget pays nothing more when the 10:00 window is seen over.
  m().CheckAndDistributeBotScore();
  EXPECT_EQ(RacerScores()[1], 15);
}

TEST_F(RaceBotsTest, TheMapScreenBringsTheRacersAndThePlacesUpToDate) {
  StartedRound();
  TapIcon();
  now_ += 3 * kMinute;
  m().OnMapScreen();
  EXPECT_EQ(RacerScores(), (std::vector<int>{0, 2, 2, 2, 2}));
  // The player has the last place: the racers scored first.
  EXPECT_EQ(m().GetPlayerPosition(), 4);
}

}  // namespace
}  // namespace events::race::testing
