// The daily quests as the program wires them: the program's one Quests object
// hands the cloud copy's daily-quest record to the daily quests and captures
// it back, Global's mirrored lesson flags reach the record, and a game reset
// empties it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "engine/core/Engine.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "program/Backends.h"
#include "program/HeadlessProgram.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "services/cloudsave/records/FeatureRecords.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"

namespace {

using programtest::kFrame;

// A day's record from another device: two quests, the second completed.
constexpr const char* kCloudQuests =
    "{\"m_Quest\":[{\"m_strTitleKey\":\"DQ_Dishes\",\"m_bIsCompleted\":false,\"mDailyQuestType\":1,"
    "\"m_iQuestID\":1,\"m_iTarget\":20,\"m_iGemRewards\":2,\"m_bIsGemReward\":true,\"m_iDailyQuestArrayID\":-1},"
    "{\"m_strTitleKey\":\"DQ_Tips\",\"m_bIsCompleted\":true,\"mDailyQuestType\":7,\"m_iQuestID\":2,"
    "\"m_iTarget\":100,\"m_iProgression\":100,\"m_iGemRewards\":6,\"m_bIsGemReward\":true,"
    "\"m_iDailyQuestArrayID\":-1}],"
    "\"mKeys\":[\"Quest_ClaimedTotalQuest_v3\"],\"mValues\":[{\"str_SavedValue\":\"4\",\"mType\":0}]}";

class DailyQuestsWiringTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Paths::set_persistentDataPath(data_.path()); }
  void TearDown() override {
    dailyquests::DailyQuestManager::ResetForTests();
    Global::ResetForTests();
    engine::Paths::ResetForTests();
  }
  testing_support::TempFolder data_{"daily-quests-wiring"};
};

TEST_F(DailyQuestsWiringTest, TheCloudCopysQuestRecordReachesTheDailyQuestsAndComesBackWithTheirChanges) {
  std::unique_ptr<program::Backends> backends;
  engine::Engine engine;
  backends = programtest::StartHeadlessProgram(engine);
  for (int i = 0; i < 4; ++i) engine.Step(kFrame);
  Global::isDailyQuestEnabledFromSwrve = true;

  cloudsave::records::RestoreFeatureRecord("DAILY_QUEST_DATA_V3", kCloudQuests);
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  ASSERT_EQ(quests.questCount(), 2) << "the program's Quests object answers for the daily quests";
  ASSERT_TRUE(quests.quest(1).has_value());
  EXPECT_EQ(quests.quest(1)->m_iGemRewards, 6);
  EXPECT_FALSE(quests.quest(1)->m_bIsClaimed);

  // A lesson flag of Global's is mirrored into the record at the frame's end.
  Global::set_isDailyQuestGeneralOnBoardingDone(true);
  engine.Step(kFrame);
  const std::optional<std::string> captured = cloudsave::records::CaptureFeatureRecord("DAILY_QUEST_DATA_V3");
  ASSERT_TRUE(captured.has_value());
  EXPECT_NE(captured->find("\"DQ_Tips\""), std::string::npos) << *captured;
  EXPECT_NE(captured->find("\"isDailyQuestGeneralOnBoardingDone_v3\""), std::string::npos) << *captured;
  EXPECT_NE(captured->find("\"Quest_ClaimedTotalQuest_v3\""), std::string::npos) << *captured;

  quests.DeleteDatasOnResetGame();
  EXPECT_EQ(quests.questCount(), 0);
  const std::optional<std::string> afterReset = cloudsave::records::CaptureFeatureRecord("DAILY_QUEST_DATA_V3");
  ASSERT_TRUE(afterReset.has_value());
  EXPECT_EQ(*afterReset, "{\"m_Quest\":[],\"mKeys\":[],\"mValues\":[]}");

  engine::PlayerPrefs::Commit();
  engine.Quit();
}

}  // namespace
