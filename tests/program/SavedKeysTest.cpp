// Every key the game writes while a new player goes from the first scene to a
// won level 1 and back to the menus must belong to the saved state (a row of
// the global catalogue or one of its families of indexed keys) or to the
// short list of keys the device keeps for itself. A key written past both is
// progress that the cloud copy, the reset and the snapshot would never see.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "program/Program.h"
#include "program/ThrowawayProfile.h"
#include "state/global/Global.h"

namespace {

class SavedKeysRun : public programtest::ThrowawayProfileTest {
 protected:
  SavedKeysRun() : ThrowawayProfileTest("savedkeys") {}
  // The keys the run left in the player's preference file.
  std::vector<std::string> StoredKeys() {
    engine::SqlitePreferenceStore store((dir_ / "data" / engine::SqlitePreferenceStore::kDefaultFileName).string());
    return store.Keys();
  }
};

TEST_F(SavedKeysRun, TheJourneyWritesNoKeyOutsideTheSavedStateAndTheDeviceList) {
  testing::internal::CaptureStdout();
  const int exit = program::Main({"--headless", "--autoplay", "journey"});
  const std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_EQ(exit, program::kExitOk) << printed;
  ASSERT_NE(printed.find("journey: level 1 won"), std::string::npos) << printed;

  const std::vector<std::string> keys = StoredKeys();
  std::vector<std::string> strays;
  for (const std::string& key : keys) {
    if (!Global::IsSavedKey(key) && !Global::IsDeviceOnlyKey(key)) strays.push_back(key);
  }
  EXPECT_TRUE(strays.empty()) << "keys written outside the saved state: " << testing::PrintToString(strays);
  // The run did save progress: the won level's stars and the wallet.
  EXPECT_GT(keys.size(), 20u);
  EXPECT_NE(std::find(keys.begin(), keys.end(), "TC"), keys.end());
  EXPECT_NE(std::find(keys.begin(), keys.end(), "starsAchievedPerLevel0"), keys.end());
}

}  // namespace
