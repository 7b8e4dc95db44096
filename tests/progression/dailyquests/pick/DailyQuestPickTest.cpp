/*
 * Checks how a day's quests are drawn from the configured kinds. A test prepares the saved keys,
 * runs the pick through SetLatestUnlockedCity and reads back what it left in the static quest
 * list. The picks hand state to one another through those keys: the positions still to draw, the
 * first-day flag, the next sub-row of a type and the reward tiers. An empty pool key makes the
 * next pick refill it from the configuration, so tests clear it to begin a new cycle. Two tests
 * skip the draw and give a single row to SetDailyQuestPickedDetails.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "progression/dailyquests/manager/DailyQuestsFixture.h"

namespace dailyquesttest {
namespace {

using dailyquests::kDailyQuestKeys;

class DailyQuestPickTest : public DailyQuestsTest {
 protected:
  void SetUp() override {
    DailyQuestsTest::SetUp();
    // Seeded last, so nothing drawn during the base set-up can shift the sequence the test starts
    // from.
    engine::Random::InitState(1234);
  }
  // One new day's pick, as the end of a day runs it.
  std::vector<int> PickDay() {
    // This one call chooses the street and also rebuilds the quest list. The positions returned
    // are in slot order and count from 1, so position 3 is lis_dailyQuestDatas[2].
    manager->SetLatestUnlockedCity();
    return Positions();
  }
  // While this flag is 0 the pick takes its fixed first-day positions, so a test of the random
  // draw has to set it.
  static void LaterDays() { kDailyQuestKeys["dailyQuest_Day1DailyQuest_v3"].SetInt(1); }
  // Positions joined by slashes, such as "1/5"; today's picks are no longer among them.
  static std::string Pool() { return kDailyQuestKeys["str_RemainigDailyQuestToPick_v3"].GetString(""); }
  static void UnlockSpecialItem() { Global::set_ChurrosUnlocked(1); }
};

// Both expectations are the first, fourth and sixth entries of the pool. From 1,2,3,4,5,6 they are
// 1, 4 and 6; without position 3 the pool runs 1,2,4,5,6,7 and they are 1, 5 and 7.
TEST_F(DailyQuestPickTest, TheFirstDayTakesFixedPositionsFromTheFullPoolOrTheOneWithoutTheSpecialItem) {
  struct Case {
    const char* name;
    bool specialItem;
    std::vector<int> expected;
  } cases[] = {{"all eleven kinds", true, {1, 4, 6}}, {"no special item yet", false, {1, 5, 7}}};
  for (const Case& c : cases) {
    // Install replaces the handler, so the rows must be filled in again before the pick reads
    // them.
    Install();
    FillConfiguration();
    kDailyQuestKeys["str_RemainigDailyQuestToPick_v3"].SetString("");
    kDailyQuestKeys["dailyQuest_Day1DailyQuest_v3"].SetInt(0);
    Global::set_ChurrosUnlocked(c.specialItem ? 1 : 0);
    EXPECT_EQ(PickDay(), c.expected) << c.name;
    // The pick raises the flag itself, so the next day draws at random.
    EXPECT_EQ(kDailyQuestKeys["dailyQuest_Day1DailyQuest_v3"].GetInt(0), 1) << c.name;
  }
}

TEST_F(DailyQuestPickTest, TheRefillLeavesOutTheKindsThatCannotBeDone) {
  struct Case {
    const char* name;
    bool specialItem;
    int starsEarned;  // of 100
    bool everythingUpgraded;
    std::vector<int> leftOut;
  } cases[] = {
      {"everything possible", true, 85, false, {}},  {"no special item", false, 0, false, {3}},
      {"14 stars left", true, 86, false, {7}},       {"15 stars left", true, 85, false, {}},
      {"every upgrade bought", true, 0, true, {10}}, {"all three", false, 90, true, {3, 7, 10}},
  };
  for (const Case& c : cases) {
    Global::set_ChurrosUnlocked(c.specialItem ? 1 : 0);
    std::fill(Global::starsAchievedPerLevel.begin(), Global::starsAchievedPerLevel.end(), 0);
    // One star per level: 85 levels leave 15 of the 100 stars, which still keeps the star quest
    // in, while 86 leave 14 and drop it.
    for (int i = 0; i < c.starsEarned; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = 1;
    SetUpgradeGroupsDone(c.everythingUpgraded, c.everythingUpgraded, c.everythingUpgraded);
    kDailyQuestKeys["str_RemainigDailyQuestToPick_v3"].SetString("");
    LaterDays();
    const std::vector<int> today = PickDay();
    // The refilled pool can't be read directly, because the pick has already taken today's quests
    // out of it. Today's positions and the saved rest together give it back: with eleven kinds, 3
    // drawn and 8 saved.
    std::set<int> pool(today.begin(), today.end());
    for (const std::string& piece : {Pool()}) {
      size_t from = 0;
      while (from < piece.size()) {
        // The last piece has no slash after it, so find returns npos and min cuts that to the
        // length; from then passes the end and the loop stops. An empty pool adds nothing.
        const size_t slash = std::min(piece.find('/', from), piece.size());
        pool.insert(std::stoi(piece.substr(from, slash - from)));
        from = slash + 1;
      }
    }
    for (int p = 1; p <= 11; ++p) {
      const bool out = std::find(c.leftOut.begin(), c.leftOut.end(), p) != c.leftOut.end();
      // Fails both ways: when a kind that can't be done is in the pool, and when a possible one is
      // missing.
      EXPECT_EQ(pool.count(p) == 0, out) << c.name << ": position " << p;
    }
  }
}

TEST_F(DailyQuestPickTest, LaterDaysDrawWithoutRepeatUntilThePoolIsUsedUpAndTheSameSeedDrawsTheSame) {
  UnlockSpecialItem();
  std::map<uint32_t, std::vector<int>> bySeed;
  for (uint32_t seed : {7u, 99u, 2024u}) {
    for (int pass = 0; pass < 2; ++pass) {
      // Both keys carry over from the previous pass. Unless they are cleared along with reseeding,
      // the second pass would start from a different pool and could not repeat the first.
      kDailyQuestKeys["str_RemainigDailyQuestToPick_v3"].SetString("");
      kDailyQuestKeys["str_PreviouslyPickedDailyQuestStatus_v3"].SetString("");
      LaterDays();
      engine::Random::InitState(static_cast<int>(seed));
      std::vector<int> cycle;
      for (int day = 0; day < 3; ++day) {
        const std::vector<int> today = PickDay();
        ASSERT_EQ(today.size(), 3u);
        cycle.insert(cycle.end(), today.begin(), today.end());
      }
      std::set<int> distinct(cycle.begin(), cycle.end());
      EXPECT_EQ(distinct.size(), 9u) << "seed " << seed << ": nine kinds over three days, none twice";
      // The fourth day uses the last two and starts the next cycle.
      const std::vector<int> fourth = PickDay();
      std::set<int> fourthDistinct(fourth.begin(), fourth.end());
      EXPECT_EQ(fourthDistinct.size(), 3u);
      int fromOldCycle = 0;
      // Eleven kinds less the nine already drawn leave two, so a count of 2 means both leftovers
      // were used and the third quest came from the refill.
      for (int p : fourth) fromOldCycle += distinct.count(p) == 0 ? 1 : 0;
      EXPECT_GE(fromOldCycle, 2) << "the two kinds left in the cycle come first";
      cycle.insert(cycle.end(), fourth.begin(), fourth.end());
      if (pass == 0)
        bySeed[seed] = cycle;
      else
        EXPECT_EQ(cycle, bySeed[seed]) << "seed " << seed;
    }
  }
  EXPECT_NE(bySeed[7u], bySeed[99u]) << "the draw follows the random source";
}

// A refill in the middle of a day must not offer what that day already holds, so a short
// configuration gives a short day instead of a duplicate or an endless draw.
TEST_F(DailyQuestPickTest, APoolTooSmallForThreeQuestsEndsTheDrawWithFewerQuestsAndNoRepeat) {
  struct Case {
    const char* name;
    size_t rows;
    bool firstDay;
    size_t expected;
  } cases[] = {{"one kind", 1, false, 1},
               {"two kinds", 2, false, 2},
               {"three kinds, first day", 3, true, 3},
               {"two kinds, first day", 2, true, 2}};
  for (const Case& c : cases) {
    // The previous case cut the rows down, so they are restored before being cut again.
    FillConfiguration();
    handler->lis_dailyQuestDatas.resize(c.rows);
    kDailyQuestKeys["str_RemainigDailyQuestToPick_v3"].SetString("");
    // Applies to day 0 alone; that pick raises the flag, and days 1 and 2 go through the random
    // draw.
    kDailyQuestKeys["dailyQuest_Day1DailyQuest_v3"].SetInt(c.firstDay ? 0 : 1);
    for (int day = 0; day < 3; ++day) {
      const std::vector<int> today = PickDay();
      EXPECT_EQ(today.size(), c.expected) << c.name << ", day " << day;
      EXPECT_EQ(std::set<int>(today.begin(), today.end()).size(), today.size()) << c.name;
    }
  }
}

TEST_F(DailyQuestPickTest, WithoutQuestRowsTheDayHasNoQuests) {
  handler->lis_dailyQuestDatas.clear();
  EXPECT_TRUE(PickDay().empty());
}

// The sub-row counter is deliberately not reset between cycles. The type has two sub-rows, so the
// third pick is back at the first.
TEST_F(DailyQuestPickTest, ALevelsQuestUsesItsTypesSubRowsInTurnWrappingAfterTheLast) {
  std::vector<std::string> titles;
  for (int cycle = 0; cycle < 3; ++cycle) {
    // Only the levels kind left in the cycle: it is drawn first.
    kDailyQuestKeys["str_RemainigDailyQuestToPick_v3"].SetString("4");
    LaterDays();
    PickDay();
    ASSERT_FALSE(DailyQuestManager::list_DailyQuest.empty());
    const DailyQuest& q = DailyQuestManager::list_DailyQuest[0];
    ASSERT_EQ(q.mDailyQuestType, e_QUEST_TYPE::CompleteLevels);
    titles.push_back(q.m_strTitleKey);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"levels", "levels unique", "levels"}));
}

// The sub-rows are items, appliances, ingredients and exterior, numbered 0 to 3, and savedNext is
// where the search begins. The items row counts as finished once appliances and ingredients both
// are. With everything finished and a start at 2, the search tries 2, 3, 0 and 1, then settles on
// 2, the ingredients, rather than looping on.
TEST_F(DailyQuestPickTest, TheUpgradeQuestSkipsFinishedGroupsAndStopsAfterTryingEach) {
  struct Case {
    const char* name;
    bool appliances, ingredients, exterior;
    int savedNext;
    const char* expected;
  } cases[] = {
      {"nothing finished", false, false, false, 0, "upgrade items"},
      {"kitchen finished", true, true, false, 0, "upgrade exterior"},
      {"appliances finished", true, false, false, 1, "upgrade ingredients"},
      {"exterior finished wraps", false, false, true, 3, "upgrade items"},
      {"everything finished", true, true, true, 2, "upgrade ingredients"},
  };
  for (const Case& c : cases) {
    SetUpgradeGroupsDone(c.appliances, c.ingredients, c.exterior);
    kDailyQuestKeys.family("DailyQuest_SubQuestPickCount_v3", 10).SetInt(c.savedNext);
    kDailyQuestKeys["str_RemainigDailyQuestToPick_v3"].SetString("10");
    LaterDays();
    PickDay();
    ASSERT_FALSE(DailyQuestManager::list_DailyQuest.empty()) << c.name;
    EXPECT_EQ(DailyQuestManager::list_DailyQuest[0].m_strTitleKey, c.expected) << c.name;
  }
}

// The row's own target of 1 is replaced by the street's latest level, held between 1 and 40, or 30
// on street 14: 52 becomes 40, 35 becomes 30, 0 becomes 1 and 17 stays.
TEST_F(DailyQuestPickTest, ACitySpecificQuestAsksForTheStreetsLatestLevelWithinItsBounds) {
  struct Case {
    int street;
    int latest;
    int expected;
  } cases[] = {{14, 35, 30}, {3, 52, 40}, {3, 0, 1}, {3, 17, 17}};
  for (const Case& c : cases) {
    DailyQuestManager::iLatestCityForQuest = c.street;
    Global::latestLevelUnlocked[static_cast<size_t>(c.street)] = c.latest;
    DailyQuest q;
    // Row 8 is the one marked city-specific. The street is set by hand above because no pick runs
    // here.
    manager->SetDailyQuestPickedDetails(q, handler->lis_dailyQuestDatas[8]);
    EXPECT_EQ(q.m_iTarget, c.expected) << "street " << c.street << " at level " << c.latest;
  }
}

TEST_F(DailyQuestPickTest, TheStreetWithTheFewestLevelsWinsLaterStreetsOnATieAndTheSpaceStreetPastThirtyNever) {
  Global::latestLevelUnlocked.assign(Global::latestLevelUnlocked.size(), 50);
  Global::citiesUnlocked.assign(Global::citiesUnlocked.size(), false);
  for (int s : {2, 5, 14}) Global::citiesUnlocked[static_cast<size_t>(s)] = true;
  Global::latestLevelUnlocked[2] = 12;
  Global::latestLevelUnlocked[5] = 12;
  Global::latestLevelUnlocked[14] = 31;
  Global::latestLevelUnlocked[9] = 1;  // locked
  manager->SetLatestUnlockedCity();
  // Streets 2 and 5 tie at 12 and the later one wins; street 9 has fewer levels but is locked.
  EXPECT_EQ(DailyQuestManager::iLatestCityForQuest, 5);
  Global::latestLevelUnlocked[14] = 8;
  manager->SetLatestUnlockedCity();
  EXPECT_EQ(DailyQuestManager::iLatestCityForQuest, 14);
  for (const DailyQuest& q : DailyQuestManager::list_DailyQuest) EXPECT_EQ(q.m_cityID, 14);
}

TEST_F(DailyQuestPickTest, AKindCompletedTwiceBeforeIsPickedAtTierTwoAndPaysGemsOnlyTimesItsSlot) {
  DailyQuestManager::set_RewardTier("DailyQuest_new_5_4", 2);
  // Serve second in the cycle: it lands in slot 2, multiplier 2.
  kDailyQuestKeys["str_RemainigDailyQuestToPick_v3"].SetString("1/5");
  kDailyQuestKeys["str_PreviouslyPickedDailyQuestStatus_v3"].SetString("");
  LaterDays();
  std::vector<int> today;
  // Both kinds in the pool are drawn today, but their order is random, so the pick is repeated
  // until serve comes second. Each attempt restores the pool and the sub-row counter; otherwise a
  // later attempt could land on the named-customer row.
  for (int attempt = 0; attempt < 20; ++attempt) {
    kDailyQuestKeys["str_RemainigDailyQuestToPick_v3"].SetString("1/5");
    kDailyQuestKeys.family("DailyQuest_SubQuestPickCount_v3", 5).SetInt(0);
    today = PickDay();
    if (today.size() >= 2 && today[1] == 5) break;
  }
  ASSERT_GE(today.size(), 2u);
  ASSERT_EQ(today[1], 5);
  const DailyQuest& q = DailyQuestManager::list_DailyQuest[1];
  EXPECT_EQ(q.mDailyQuestSubType, e_QUEST_SUB_TYPE::Customers);
  EXPECT_EQ(q.m_iRepeatCount, 2);
  // Tier 2 reads the third entry of each list: target 75 and 6 gems, doubled by the second slot's
  // multiplier.
  EXPECT_EQ(q.m_iTarget, 75);
  EXPECT_EQ(q.m_iGemRewards, 6 * 2);
  EXPECT_FALSE(q.m_bIsCoinReward);
  EXPECT_EQ(q.m_iCoinRewards, 0);
  EXPECT_TRUE(q.m_bIsLocked);
}

// The row has rewards for tiers 0 to 2, so 9 would index past them. The reset is saved too, so the
// next pick doesn't meet the bad tier again.
TEST_F(DailyQuestPickTest, ASavedTierPastTheRowsRewardsStartsAgainAtZero) {
  DailyQuestManager::set_RewardTier("DailyQuest_new_1_0", 9);
  DailyQuest q;
  manager->SetDailyQuestPickedDetails(q, handler->lis_dailyQuestDatas[0]);
  EXPECT_EQ(q.m_iRepeatCount, 0);
  EXPECT_EQ(q.m_iTarget, 20);
  EXPECT_EQ(DailyQuestManager::RewardTier("DailyQuest_new_1_0"), 0) << "written back";
}

}  // namespace
}  // namespace dailyquesttest
