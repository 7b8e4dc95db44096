// The custom quests as the program plays them: a player past the quests'
// lesson with six levels won has a cycle running, the bot plays pasta
// levels, and each customer it serves moves the cycle's serve quest and each
// level it wins the cycle's Complete quest, measured by the quest's own
// routine from the counter the kitchen or the result screen raised.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "program/ProgramInProcess.h"
#include "progression/quests/CustomQuestManager.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using programtest::kFrame;

class CustomQuestJourneyTest : public programtest::ProgramInProcessTest {
 protected:
  CustomQuestJourneyTest() : ProgramInProcessTest("custom-quest-journey", "CustomQuestJourneyPassword#1") {}
};

TEST_F(CustomQuestJourneyTest, EachCustomerServedInALevelMovesTheRunningServeQuest) {
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  ASSERT_NE(dynamic_cast<CustomQuestManager*>(&quests), nullptr) << "the program serves the quests itself";
  Global::set_shouldActivateQuestForPlayer(true);
  Global::set_IsQuestActivatedOnBoardingDone(true);
  programtest::ReturningPastaPlayer(CustomQuestManager::kLevelsToQualify, 7, 5);
  quests.CheckQuestUnlockCondition();
  ASSERT_TRUE(quests.isQuestStarted());
  const std::vector<contracts::CustomQuestEntry> cycle = quests.customQuests();
  ASSERT_EQ(cycle.size(), 3u);
  // Before the claim lesson the serve slot holds the first common serve
  // quest, customers served anywhere.
  ASSERT_EQ(cycle[2].id, 16);
  ASSERT_EQ(cycle[2].currentProgress, 0);

  autoplay::PlayOptions play;
  play.frameSeconds = kFrame;
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 7}, play);
  ASSERT_TRUE(outcome.ended) << autoplay::Describe(outcome);
  ASSERT_GT(outcome.served, 0) << autoplay::Describe(outcome);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("totalCustServed"), outcome.served) << "the kitchen's count";
  const contracts::CustomQuestEntry serve = quests.customQuests()[2];
  EXPECT_EQ(serve.currentProgress, std::min(outcome.served, serve.targetProgress));
  EXPECT_EQ(serve.isUnlocked, outcome.served >= serve.targetProgress);
}

// The fault: a won level raised no quest counter, so a "Complete N levels"
// quest could never be finished.
TEST_F(CustomQuestJourneyTest, APlayerWhoWinsTheLevelsTheCompleteQuestAsksForCanClaimIt) {
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  auto* manager = dynamic_cast<CustomQuestManager*>(&quests);
  ASSERT_NE(manager, nullptr) << "the program serves the quests itself";
  Global::set_shouldActivateQuestForPlayer(true);
  Global::set_IsQuestActivatedOnBoardingDone(true);
  programtest::ReturningPastaPlayer(CustomQuestManager::kLevelsToQualify, 9, 5);
  quests.CheckQuestUnlockCondition();
  ASSERT_TRUE(quests.isQuestStarted());
  // The cycle's Complete slot holds the new-levels quest at its smallest target.
  quests.currentRunningQuests()[0] = 1;
  quests.currentRunningQuestType()[0] = 0;
  engine::PlayerPrefs::SetInt("currentRunningQuestReward", 0);
  ASSERT_TRUE(manager->AssignQuestData());
  const contracts::CustomQuestEntry asked = quests.customQuests()[0];
  ASSERT_EQ(asked.id, 1);
  ASSERT_GE(asked.targetProgress, 2);

  autoplay::PlayOptions play;
  play.frameSeconds = kFrame;
  // The first level twice: a replay is not a new level.
  std::vector<int> levels = {7, 7};
  for (int level = 8; static_cast<int>(levels.size()) <= asked.targetProgress; ++level) levels.push_back(level);
  int won = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, levels[i]}, play);
    ASSERT_TRUE(outcome.won()) << autoplay::Describe(outcome);
    won = std::min(static_cast<int>(i == 0 ? 1 : i), asked.targetProgress);
    EXPECT_EQ(quests.customQuests()[0].currentProgress, won)
        << "after level " << levels[i] << " (play " << i + 1 << ")";
    if (won < asked.targetProgress) {
      EXPECT_FALSE(quests.ClaimQuests(0)) << "not done yet";
    }
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt("anyLevel"), static_cast<int>(levels.size()));
  ASSERT_TRUE(quests.customQuests()[0].isUnlocked);
  const int coins = GameManagerWallet::TC();
  EXPECT_TRUE(quests.ClaimQuests(0));
  EXPECT_EQ(GameManagerWallet::TC(), coins + asked.coins);
}

}  // namespace
