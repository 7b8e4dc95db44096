// The custom quests as the program plays them: a player past the quests'
// lesson with six levels won has a cycle running, the bot plays a pasta
// level, and each customer it serves moves the cycle's serve quest, measured
// by the quest's own routine from the counter the kitchen raised.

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

}  // namespace
