// The quest period on a fixed server clock: the time left and its text, the
// end of a period (completed quests paid once, the gift box once, the
// payout in the wallet and saved at once wherever the player is, the next
// period started online) and the clock the period runs on.

#include <gtest/gtest.h>

#include "AchievementsTestSupport.h"
#include "progression/achievements/QuestClock.h"

namespace achievementstest {
namespace {

using achievements::QuestClock;

class QuestClockTest : public AchievementsTest {
 protected:
  void SetUp() override {
    AchievementsTest::SetUp();
    Install();
    Server(engine::DateTime(2026, 3, 1, 10, 0, 0));
    recorder->start = engine::DateTime(2026, 3, 1, 10, 0, 0).ToString();
    recorder->started = true;
    Global::serverTimeForQuest = recorder->start;
    Global::set_shouldActivateQuestForPlayer(true);
  }
  static void Server(engine::DateTime at) { service_set(at); }
  static void service_set(engine::DateTime at) {
    contracts::Get<contracts::Achievements>().set_currentServerDateTimeForQuest(at);
  }
};

TEST_F(QuestClockTest, TheTimeLeftReadsInHoursMinutesAndSecondsOnTheServerClock) {
  Server(engine::DateTime(2026, 3, 2, 9, 59, 59));
  ASSERT_TRUE(QuestClock::TimeLeft().has_value());
  EXPECT_EQ(QuestClock::Format(*QuestClock::TimeLeft()), "00h:00m:01s");
  EXPECT_FALSE(QuestClock::Over(*QuestClock::TimeLeft()));
  QuestClock::Advance(1.0);
  EXPECT_TRUE(QuestClock::Over(*QuestClock::TimeLeft()));
  Server(engine::DateTime(2026, 3, 1, 9, 0, 0));  // an hour behind the start
  EXPECT_EQ(QuestClock::Format(*QuestClock::TimeLeft()), "25h:00m:00s");
  recorder->start.clear();
  EXPECT_FALSE(QuestClock::TimeLeft().has_value());
}

TEST_F(QuestClockTest, APeriodEndPaysTheCompletedQuestsAndTheFullGiftBoxOnceAndStartsTheNextPeriod) {
  GameManagerWallet::set_TC(0);
  GameManagerWallet::set_TG(0);
  recorder->running = {
      {"a", "", 3, 3, 5, true, false}, {"b", "", 1, 3, 40, false, false}, {"c", "", 3, 3, 300, true, false}};
  recorder->places = {2, -1, 5};
  Global::specificQuestLocationIndex = 0;
  const engine::DateTime end(2026, 3, 2, 10, 0, 0);
  Server(end);

  const QuestClock::Payout paid = QuestClock::EndPeriod(true, true);
  EXPECT_EQ(paid.coins, 300 + 500);
  EXPECT_EQ(paid.gems, 5 + 2);
  EXPECT_EQ(GameManagerWallet::TC(), 800) << "paid into the wallet at once";
  EXPECT_EQ(GameManagerWallet::TG(), 7);
  EXPECT_TRUE(recorder->running[0].isClaimed);
  EXPECT_FALSE(recorder->running[1].isClaimed);
  EXPECT_TRUE(recorder->running[2].isClaimed);
  EXPECT_TRUE(recorder->ended);
  EXPECT_FALSE(recorder->started);
  EXPECT_EQ(recorder->start, end.ToString()) << "the next period starts on the server clock";
  EXPECT_EQ(Global::serverTimeForQuest, end.ToString());
  EXPECT_EQ(Global::specificQuestLocationIndex, 2);
  EXPECT_EQ(recorder->inits, 1);
  EXPECT_TRUE(Global::autoEnableQuestPopup());

  // A second end in the same period pays the claimed quests no more.
  Global::set_isGiftBoxClaimed(true);
  const QuestClock::Payout again = QuestClock::EndPeriod(true, false);
  EXPECT_EQ(again.coins, 0);
  EXPECT_EQ(again.gems, 0);
  EXPECT_EQ(GameManagerWallet::TC(), 800);
}

TEST_F(QuestClockTest, TheGiftBoxPaysOneGemInTheLowPayoutGroupAndNothingBelowAFullBar) {
  GameManagerWallet::set_TG(0);
  Global::set_isLowPayoutQuestBucket(true);
  EXPECT_EQ(QuestClock::EndPeriod(true, true).gems, 1);
  Global::set_isGiftBoxClaimed(false);
  EXPECT_EQ(QuestClock::EndPeriod(false, true).coins, 0);
  EXPECT_EQ(GameManagerWallet::TG(), 1);
  // Offline the next period waits for a start.
  recorder->start.clear();
  QuestClock::EndPeriod(false, false);
  EXPECT_TRUE(recorder->start.empty());
  QuestClock::AssignServerTime(false);
  EXPECT_TRUE(recorder->start.empty());
  QuestClock::AssignServerTime(true);
  EXPECT_FALSE(recorder->start.empty());
}

TEST_F(QuestClockTest, TheClockIsTheServersOnceItRepliedAndAdvancesASecondAtATime) {
  QuestClock::ResetForTests();
  EXPECT_FALSE(QuestClock::serverTimeKnown);
  const engine::DateTime at(2026, 5, 5, 12, 0, 0);
  Server(at);
  EXPECT_EQ(QuestClock::Now(), at);
  QuestClock::Advance(1.0);
  EXPECT_EQ(QuestClock::Now(), at.AddSeconds(1));
}

}  // namespace
}  // namespace achievementstest
