// The quest period on a fixed server clock: the time left and its text and
// the clock the period runs on. What a period end pays is the quests' (see
// the custom quests' tests); the screen's countdown asks for it once.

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
