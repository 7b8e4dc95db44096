#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/bundles/Game.h"
#include "contracts/All.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "program/Features.h"
#include "program/Scenes.h"
#include "state/global/Global.h"
#include "state/reset/UnloadGlobal.h"

namespace {

// The program's registration, as Run does it before the first scene.
class FeaturesTest : public ::testing::Test {
 protected:
  FeaturesTest() {
    program::RegisterFeatures(engine_);
    program::RegisterScenes();
  }
  engine::Engine engine_;
};

TEST_F(FeaturesTest, EveryContractHasItsLineInTheRegistrationList) {
  std::vector<std::string> unserved;
#define TARVELLO_CONTRACT(Class) \
  if (!engine_.Serving<contracts::Class>()) unserved.push_back(#Class);
#include "contracts/Contracts.def"
#undef TARVELLO_CONTRACT
  EXPECT_TRUE(unserved.empty()) << "no stand-in or feature for: " << ::testing::PrintToString(unserved);
}

// The reset of all saved data in the running program clears the version the
// content-bundle controller saved for each street bundle, so a later start
// fetches every downloaded street again instead of trusting stale art.
TEST_F(FeaturesTest, TheResetOfAllSavedDataClearsEveryStreetsSavedBundleVersion) {
  auto key = [](int street) { return Global::IndexedKey("bundleVersion", street); };
  for (int street = 0; street < Game::kStreetCount; ++street) engine::PlayerPrefs::SetInt(key(street), 7);
  Game::LoadBundleVersions();
  ASSERT_EQ(Game::bundleVersion[Game::kStreetCount - 1], 7);

  UnloadGlobal::ResetAllPlayerPrefData();

  std::vector<std::string> kept;
  for (int street = 0; street < Game::kStreetCount; ++street)
    if (engine::PlayerPrefs::HasKey(key(street))) kept.push_back(key(street));
  EXPECT_TRUE(kept.empty()) << "still saved after the reset: " << ::testing::PrintToString(kept);
  Game::LoadBundleVersions();
  EXPECT_EQ(Game::bundleVersion[Game::kStreetCount - 1], 0);
  Game::ResetForTests();
}

}  // namespace
