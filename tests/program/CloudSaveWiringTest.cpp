// The cloud-save document in the running program: the run's
// contracts::CloudSave reaches the document's manager, and a save asked for
// by one of the game's savers is built into the local copy at the end of
// the frame, with the device's id and every street's record.

#include <gtest/gtest.h>

#include <string>

#include "ProgramInProcess.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/FileSystem.h"
#include "engine/system/Application.h"
#include "services/cloudsave/document/CloudDataManager.h"
#include "state/experience/PlayerExperience.h"

namespace {

class CloudSaveWiringTest : public programtest::ProgramInProcessTest {
 protected:
  CloudSaveWiringTest() : ProgramInProcessTest("cloud-save-wiring", "CloudSaveWiring#1") {}
  static std::string LocalCopyPath() { return CloudDataManager::LocalFilePath(CloudDataManager::SAVE_FILE_NAME); }
};

TEST_F(CloudSaveWiringTest, ASaversSaveReachesTheLocalCopyThroughTheRunsCloudSave) {
  programtest::ReturningPastaPlayer(6, 7, 10);
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_NE(CloudDataManager::Instance(), nullptr) << "the run installed no cloud document manager";
  // Signed out by default: the run's cloud read never happened and nothing goes to the cloud.
  EXPECT_FALSE(contracts::Get<contracts::CloudSave>().IsAuthenticated());
  EXPECT_FALSE(contracts::Get<contracts::CloudSave>().isLoadCalled());

  engine::File::Delete(LocalCopyPath());
  PlayerExperience::IncreaseXPForSourceAndSync();
  EXPECT_FALSE(engine::File::Exists(LocalCopyPath())) << "the document is built at the end of the frame";
  float stepped = 0;
  ASSERT_TRUE(StepFrame(stepped));

  const std::optional<std::string> text = engine::File::TryReadAllText(LocalCopyPath());
  ASSERT_TRUE(text) << "the save did not reach the local copy";
  ASSERT_FALSE(text->empty());
  EXPECT_EQ(text->back(), '\n');
  engine::JsonNode document;
  ASSERT_TRUE(engine::JsonNode::ParseStrict(*text, document));
  ASSERT_TRUE(document.IsObject());
  EXPECT_EQ(document.KeyAt(0), "DataInfo");
  EXPECT_EQ(document["DataInfo"][0]["deviceID"].Value(), engine::SystemInfo::deviceUniqueIdentifier());
  EXPECT_EQ(document.KeyAt(1), "gameData");
  for (int street = 0; street <= 20; ++street) EXPECT_TRUE(document.HasKey("City_" + std::to_string(street))) << street;
}

}  // namespace
