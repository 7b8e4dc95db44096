/*
 * Checks what the quest screen shows for a quest and what its claim buttons do. The first group
 * calls plain functions that turn a quest's type, progress, reward and description into icon
 * numbers, texts and bar fills, with no engine running. The second group installs the manager and
 * the server handler on an engine with an in-memory store and claims quests and milestones through
 * the manager. The claims meet in shared state: the static quest list, the saved counters and the
 * wallet, which is why set-up and tear-down clear them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "progression/dailyquests/screen/QuestRows.h"
#include "progression/dailyquests/screen/QuestScreenKeys.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace dailyquests {
namespace {

using T = e_QUEST_TYPE;
using S = e_QUEST_SUB_TYPE;

TEST(QuestRows, EachKindOfQuestShowsItsIcon) {
  struct Case {
    T type;
    S sub;
    // Empty when a pair of type and sub-type has no icon, which differs from icon 0, a real one.
    std::optional<int> icon;
    bool number;
  };
  // Customer_1 to Customer_6 take the icons 5 to 10, so the two ends of the run are listed.
  // Upgrades are told apart by sub-type, and one with the sub-type Stars has none. T::none falls
  // back to icon 3, the one for CompleteLevels, but without its number, so the number follows the
  // type and not the icon.
  const Case cases[] = {
      {T::Dishes, S::None, 0, false},
      {T::Beverages, S::Levels, 1, false},
      {T::SpecialItems, S::None, 2, false},
      {T::CompleteLevels, S::Levels, 3, true},
      {T::ServeCustomers, S::Customers, 4, false},
      {T::ServeCustomers, S::Customer_1, 5, false},
      {T::ServeCustomers, S::Customer_6, 10, false},
      {T::CoinsCollect, S::None, 11, false},
      {T::TipsCollect, S::None, 12, false},
      {T::StarsCollect, S::Stars, 13, false},
      {T::CityLevels, S::Levels, 14, true},
      {T::UniqueLevels, S::Unique_Levels, 15, true},
      {T::Upgrades, S::Kitchen_Items, 16, false},
      {T::Upgrades, S::Kitchen_Appliances, 17, false},
      {T::Upgrades, S::Kitchen_Ingredents, 18, false},
      {T::Upgrades, S::Exterior_Items, 19, false},
      {T::Upgrades, S::Stars, std::nullopt, false},
      {T::none, S::None, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + "/" + std::to_string(static_cast<int>(c.sub)));
    EXPECT_EQ(QuestIconIndex(c.type, c.sub), c.icon);
    EXPECT_EQ(IconShowsTarget(c.type), c.number);
  }
}

TEST(QuestRows, AStreetLevelQuestCountsItsOneWinAndOthersCountToTheirTarget) {
  DailyQuest level;
  level.mDailyQuestType = T::CityLevels;
  // For this type the target of 12 is not a count to reach: the text stays "0/1" and then "1/1",
  // and 12 never appears in it.
  level.m_iTarget = 12;
  EXPECT_EQ(ProgressOf(level).text, "0/1");
  EXPECT_EQ(ProgressOf(level).fill, 0.0f);
  level.m_iProgression = 1;
  EXPECT_EQ(ProgressOf(level).text, "1/1");
  EXPECT_EQ(ProgressOf(level).fill, 1.0f);

  DailyQuest dishes;
  dishes.mDailyQuestType = T::Dishes;
  dishes.m_iTarget = 40;
  dishes.m_iProgression = 10;
  EXPECT_EQ(ProgressOf(dishes).text, "10/40");
  EXPECT_FLOAT_EQ(ProgressOf(dishes).fill, 0.25f);
  // Progression is still 10 here, so the fill would be 10 / 0 without the guard.
  dishes.m_iTarget = 0;
  EXPECT_EQ(ProgressOf(dishes).fill, 0.0f) << "a quest without a target never divides by zero";
}

TEST(QuestRows, TheRewardIsCoinsWhenTheQuestPaysCoinsElseGems) {
  DailyQuest q;
  q.m_iGemRewards = 15;
  EXPECT_FALSE(RewardOf(q).coins);
  EXPECT_EQ(RewardOf(q).text, "x 15");
  // The gems set above stay at 15, so this also shows that coins win when both rewards are
  // present.
  q.m_iCoinRewards = 200;
  EXPECT_TRUE(RewardOf(q).coins);
  EXPECT_EQ(RewardOf(q).text, "x 200");
}

TEST(QuestRows, TheDescriptionTakesTheTargetAndTheStreetName) {
  EXPECT_EQ(FillDescription("Serve [N] customers on [CN]", 30, "bbq street"), "Serve 30 customers on bbq street");
  // Both spellings of a mark are accepted, [N] and []N, likewise [CN] and []CN, and a mark that
  // occurs twice is filled twice.
  EXPECT_EQ(FillDescription("[]N dishes in []CN, [N] again", 5, "pizza street"), "5 dishes in pizza street, 5 again");
  EXPECT_EQ(FillDescription("No marks", 5, "x"), "No marks");

  // The result is optional and is asserted before it is dereferenced; 21 and -1 lie outside the
  // known streets and give an empty one.
  ASSERT_TRUE(StreetNameKeyOf(6));
  EXPECT_EQ(StreetNameKeyOf(6)->key, "bbq");
  EXPECT_TRUE(StreetNameKeyOf(6)->withStreetWord);
  EXPECT_EQ(StreetNameKeyOf(14)->key, "Space");
  EXPECT_EQ(StreetNameKeyOf(15)->key, "ramenStreet");
  EXPECT_FALSE(StreetNameKeyOf(15)->withStreetWord);
  EXPECT_EQ(StreetNameKeyOf(20)->key, "donutStreet");
  EXPECT_FALSE(StreetNameKeyOf(21));
  EXPECT_FALSE(StreetNameKeyOf(-1));

  DailyQuest q;
  q.m_strDescriptionKey = "questType4Desc4";
  // City 9 turns the key ending in Desc4 into the one ending in Desc5, while city 8 leaves it
  // alone. The quest's stored key is the same in both cases.
  q.m_cityID = 9;
  EXPECT_EQ(DescriptionKeyOf(q), "questType4Desc5");
  q.m_cityID = 8;
  EXPECT_EQ(DescriptionKeyOf(q), "questType4Desc4");
}

TEST(QuestRows, TheMilestoneBarStopsAtItsTarget) {
  const MilestoneBar over = MilestoneBarOf(7, 5);
  // Progress is capped in the text as well as the fill: 7 of 5 shows as 5/5 and 1.0, not 7/5 and
  // 1.4.
  EXPECT_EQ(over.text, "5/5");
  EXPECT_EQ(over.fill, 1.0f);
  EXPECT_TRUE(over.full);
  const MilestoneBar filling = MilestoneBarOf(3, 5);
  EXPECT_EQ(filling.text, "3/5");
  EXPECT_FALSE(filling.full);
  EXPECT_FALSE(MilestoneBarOf(0, 0).full) << "no target is never a full bar";
}

// The claims as the screen makes them, on the manager of the run.
class QuestClaimTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fresh store has to be in place before the manager and handler are installed, so claim
    // counters start from zero in each test.
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    Global::ResetForTests();
    manager = DailyQuestManager::InstallForRun(engine());
    handler = DailyQuestServerHandler::InstallForRun(engine());
    // Three parallel lists, one column per milestone: targets, coins, gems. The first milestone
    // asks for 5 claims and pays 500 coins and 20 gems; the second asks for 8 and pays 40 gems.
    handler->lis_dailyQuestMilestoneData = {{{5, 8}, {500, 0}, {20, 40}}};
    DailyQuestManager::list_DailyQuest.clear();
    for (int slot = 1; slot <= 3; ++slot) {
      DailyQuest q;
      q.m_iQuestID = slot;
      q.m_iDailyQuestArrayID = slot;
      // Different amounts per slot show which quest was paid: index 1 is slot 2 and gives 20 gems.
      q.m_iGemRewards = 10 * slot;
      q.m_iTarget = 3;
      DailyQuestManager::list_DailyQuest.push_back(q);
    }
  }
  void TearDown() override {
    // The list is static and outlives the fixture, so quests left in it would show up in the next
    // test.
    DailyQuestManager::list_DailyQuest.clear();
    // Both objects are let go before EngineTest::TearDown() ends the engine they were installed
    // on.
    manager.reset();
    handler.reset();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  std::shared_ptr<DailyQuestManager> manager;
  std::shared_ptr<DailyQuestServerHandler> handler;
};

TEST_F(QuestClaimTest, ACompletedQuestIsPaidOnceAndAnOpenOneNotAtAll) {
  const int gems = GameManagerWallet::TG();
  EXPECT_FALSE(manager->ClaimQuestReward(1)) << "not completed yet";
  EXPECT_EQ(GameManagerWallet::TG(), gems);

  DailyQuestManager::list_DailyQuest[1].m_bIsCompleted = true;
  // The argument is a zero-based index into the list, not m_iQuestID. A claim succeeds for an
  // existing slot that is completed and not yet claimed; a refusal changes neither the wallet nor
  // the lifetime counter.
  EXPECT_TRUE(manager->ClaimQuestReward(1));
  EXPECT_TRUE(DailyQuestManager::list_DailyQuest[1].m_bIsClaimed);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 20);
  EXPECT_EQ(kQuestClaimedLifeTime.GetInt(), 1);

  EXPECT_FALSE(manager->ClaimQuestReward(1)) << "a second claim of the same quest";
  EXPECT_FALSE(manager->ClaimQuestReward(7)) << "no such slot";
  EXPECT_EQ(GameManagerWallet::TG(), gems + 20);
  EXPECT_EQ(kQuestClaimedLifeTime.GetInt(), 1);
}

TEST_F(QuestClaimTest, TheMilestoneKeepsWhatWasClaimedBeyondItsTarget) {
  kQuestClaimedTotal.SetInt(4);
  const int coins = GameManagerWallet::TC(), gems = GameManagerWallet::TG();
  EXPECT_FALSE(manager->ClaimMilestoneReward()) << "4 of 5";
  EXPECT_EQ(GameManagerWallet::TC(), coins);

  kQuestClaimedTotal.SetInt(7);
  EXPECT_TRUE(manager->ClaimMilestoneReward());
  // The target is subtracted, not reset to zero: 7 - 5 leaves 2 toward the next milestone, whose
  // target is 8.
  EXPECT_EQ(kQuestClaimedTotal.GetInt(), 2);
  EXPECT_EQ(GameManagerWallet::TC(), coins + 500);
  EXPECT_EQ(GameManagerWallet::TG(), gems + 20);
  EXPECT_EQ(kMilestoneRepeatCount.GetInt(), 1);
  EXPECT_EQ(kMilestoneClaimedLifeTime.GetInt(), 1);
  EXPECT_FALSE(manager->ClaimMilestoneReward()) << "2 toward the next: nothing to claim twice";
  EXPECT_EQ(GameManagerWallet::TC(), coins + 500);
}

TEST_F(QuestClaimTest, AMilestoneBeyondTheConfiguredOnesPaysTheLastAndWithoutMilestonesNothingIsClaimed) {
  // A saved count of 5 points past the two configured milestones, so the last one, index 1, is
  // used. Five claims would satisfy the first target but fall short of 8.
  kMilestoneRepeatCount.SetInt(5);
  kQuestClaimedTotal.SetInt(5);
  const int coins = GameManagerWallet::TC(), gems = GameManagerWallet::TG();
  EXPECT_FALSE(manager->ClaimMilestoneReward()) << "the last milestone's target (8) repeats, not the first's";
  EXPECT_EQ(GameManagerWallet::TG(), gems);

  kQuestClaimedTotal.SetInt(8);
  EXPECT_TRUE(manager->ClaimMilestoneReward());
  EXPECT_EQ(GameManagerWallet::TC(), coins) << "the last milestone pays no coins";
  EXPECT_EQ(GameManagerWallet::TG(), gems + 40);
  EXPECT_EQ(kQuestClaimedTotal.GetInt(), 0);
  // The stored count is brought back from 5 to the last index instead of growing to 6.
  EXPECT_EQ(kMilestoneRepeatCount.GetInt(), 1) << "it stays on the last milestone";

  // With no milestones there is no target to compare against, so the claim is refused before the
  // counter of 5 is touched.
  handler->lis_dailyQuestMilestoneData.clear();
  kQuestClaimedTotal.SetInt(5);
  EXPECT_FALSE(manager->ClaimMilestoneReward()) << "no milestone to claim: nothing counted, a warning";
  EXPECT_EQ(GameManagerWallet::TG(), gems + 40);
  EXPECT_EQ(kQuestClaimedTotal.GetInt(), 5);
}

}  // namespace
}  // namespace dailyquests
