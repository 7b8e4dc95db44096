// A new player's days with the built program against the back end in this
// process: the install day counts as day 0 of the login reward (no popup),
// the next day's start offers day 1 and the day after it day 2, each paid
// once, the second doubled through the placeholder ad; and a daily quest a
// played level completes is claimed on the quests screen once, and not paid
// again after a restart. Between the days the back end's time service moves
// on a day (the device's own clock is not touched).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "JourneyFixture.h"

namespace e2e {
namespace {

class DailyJourney : public E2E {
 protected:
  void SetUp() override {
    E2E::SetUp();
    ServeTheRealContent();
    // The doubling ad is paid only on the back end's record of it: the game
    // is told where the back end is.
    env_["TARVELLO_BACKEND_URL"] = contentUrl_;
  }
  // The log the last run left in the profile folder.
  std::string ProfileLog() const {
    std::ifstream in(profile_ + "/tarvello.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A run of the journey that must end well.
  Journey Played(const std::string& plan = "journey", const std::vector<std::string>& more = {}) {
    Journey j = RunJourney(plan, more);
    EXPECT_EQ(j.exitCode, 0) << j.output;
    return j;
  }
};

TEST_F(DailyJourney, TheInstallDayPaysNothingAndEachLaterDayPaysItsRewardOnce) {
  // The install day: the demo and level 1, then back through the city map
  // (the reward's first check starts the cycle at day 0).
  const Journey install = Played();
  const Journey sameDay = Played();
  EXPECT_TRUE(install.dailyRewards.empty()) << install.output;
  EXPECT_TRUE(sameDay.dailyRewards.empty()) << "day 0 pays nothing\n" << sameDay.output;

  MoveBackEndClockOnDays(1);
  const Journey day1 = Played();
  ASSERT_EQ(day1.dailyRewards.size(), 1u) << day1.output;
  EXPECT_EQ(day1.dailyRewards[0].number, 1);
  EXPECT_TRUE(day1.dailyRewards[0].paid) << day1.output;
  EXPECT_GE(day1.dailyRewards[0].after, day1.dailyRewards[0].before);

  // A second start on the same day offers nothing more.
  const Journey again = Played();
  EXPECT_TRUE(again.dailyRewards.empty()) << again.output;

  // The next day: day 2, doubled through the ad its double button starts.
  MoveBackEndClockOnDays(1);
  const Journey day2 = Played("journey", {"--daily", "double", "--ads", "watch"});
  ASSERT_EQ(day2.dailyRewards.size(), 1u) << day2.output;
  EXPECT_EQ(day2.dailyRewards[0].number, 2);
  EXPECT_TRUE(day2.dailyRewards[0].paid) << day2.output;
  EXPECT_FALSE(day2.adScenes.empty()) << "the double is paid after its ad\n" << day2.output;
  EXPECT_GE(day2.dailyRewards[0].after, day2.dailyRewards[0].before);
  // The game's own line on the payment says it was doubled.
  const std::string log = ProfileLog();
  EXPECT_NE(log.find("Daily reward: day 2 paid"), std::string::npos) << log.substr(0, 4000);
  EXPECT_NE(log.find("(doubled x"), std::string::npos) << "the double button's payment is doubled";

  // What was paid is kept: a new start reads at least the coins after the
  // last payment.
  const std::optional<Saved> saved = Report();
  ASSERT_TRUE(saved.has_value());
  EXPECT_GE(saved->coins, day2.dailyRewards[0].after);
}

// Off until the journey claims a quest: the bot now finishes the missions,
// decor and quests lessons on the level map and the quests lesson ends in
// the run of level 12, but the runs after it claim nothing yet.
TEST_F(DailyJourney, AQuestALevelCompletesIsClaimedOnceAlsoAfterARestart) {
  // The daily quests open for a player with a star on level 10: the pasta
  // street's levels are played up to it, a level a run.
  for (int level = 1; level <= 10; ++level) {
    const Journey j = Played();
    ASSERT_EQ(j.levels.count(level), 1u) << "level " << level << "\n" << j.output;
    ASSERT_GE(j.levels.at(level).stars, 1) << j.output;
  }
  // Levels are played, each run going on to the level map after its result,
  // until a run claims a completed quest of the day.
  std::optional<Journey::DailyPay> claimed;
  std::string outputs;
  for (int run = 0; run < 6 && !claimed; ++run) {
    const Journey j = Played("journey-on");
    outputs += j.output;
    if (!j.dailyQuests.empty()) claimed = j.dailyQuests.front();
  }
  ASSERT_TRUE(claimed.has_value()) << "no run claimed a daily quest\n" << outputs;
  EXPECT_TRUE(claimed->paid) << outputs;
  EXPECT_GE(claimed->after, claimed->before);

  // A restart on the same quest day: the claimed quest is not claimed again,
  // and its screen offers no second claim.
  const Journey restart = Played("journey-on");
  for (const Journey::DailyPay& q : restart.dailyQuests)
    EXPECT_NE(q.number, claimed->number) << "quest " << q.number << " was paid a second time\n" << restart.output;
  EXPECT_EQ(restart.output.find("daily quest: quest " + std::to_string(claimed->number) + " shows no claim button"),
            std::string::npos)
      << restart.output;
}

}  // namespace
}  // namespace e2e
