// The cloud copy's records as the program keeps them: the program puts the
// snapshot's manager and holder in place; a snapshot, a street and a feature
// record captured from the running game and restored over other values give
// back the wallet, the stars, the street's kitchen level and the event's
// likes the game reads, through the cloud-save contract the conflict popup
// uses, and a restart on the same profile still has them.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/UpgradeCatalogue.h"
#include "core/crypto/CipherSettings.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "program/Backends.h"
#include "program/HeadlessProgram.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/cloudsave/records/FeatureRecords.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace {

using programtest::kFrame;

struct HeadlessProgramRun {
  HeadlessProgramRun() { backends = programtest::StartHeadlessProgram(engine); }
  ~HeadlessProgramRun() {
    engine::PlayerPrefs::Commit();
    engine.Quit();
  }
  std::unique_ptr<program::Backends> backends;
  engine::Engine engine;
};

class CloudSaveRecordsWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::set_persistentDataPath(data_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests(
        {"CloudRecordsPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
  }
  void TearDown() override {
    Global::ResetForTests();
    engine::Paths::ResetForTests();
  }
  testing_support::TempFolder data_{"cloud-records"};
};

TEST_F(CloudSaveRecordsWiringTest, ARestoredCopyReachesTheStateTheGameReadsAndSurvivesARestart) {
  {
    HeadlessProgramRun run;
    for (int i = 0; i < 10 && !GameData::instance; ++i) run.engine.Step(kFrame);
    GoogleCloudSave* manager = GoogleCloudSave::instance();
    ASSERT_NE(manager, nullptr) << "the program puts the snapshot's manager in place";
    ASSERT_TRUE(GameData::instance) << "and its holder";
    UpgradeManager::EnsureLoaded();
    ASSERT_TRUE(contracts::Get<contracts::UpgradeCatalogue>().productUpgradeLevel(1, 0).has_value());

    GameManagerWallet::set_TC(4321);
    Global::starsAchievedPerLevel[2] = 3;
    Global::set_SuperChefEventLikesCollected(77);
    UpgradeManager::newCitiesProductUpgradeLevel[0][0] = 2;
    UpgradeManager::UpdateUpgradeLevelProduct(1);

    manager->CaptureLiveState();
    manager->CaptureLiveCity(1);
    const std::string snapshot = engine::ToJson(GameData::instance->pBGameData);
    const std::string street = engine::ToJson(GameData::instance->city);
    const std::optional<std::string> chef = cloudsave::records::CaptureFeatureRecord("SUPER_CHEF_EVENT_DATA");
    ASSERT_TRUE(chef);

    // The device moves on.
    GameManagerWallet::set_TC(1);
    Global::starsAchievedPerLevel[2] = 0;
    Global::set_SuperChefEventLikesCollected(0);
    UpgradeManager::newCitiesProductUpgradeLevel[0][0] = 0;
    UpgradeManager::UpdateUpgradeLevelProduct(1);

    contracts::Get<contracts::CloudSave>().WriteCloudPBGameDataToLocal(*engine::FromJson<PBGameData>(snapshot));
    manager->WriteCloudCityDataToLocal(*engine::FromJson<SaveCityForPB>(street), 1);
    ASSERT_TRUE(cloudsave::records::CanRestore("SUPER_CHEF_EVENT_DATA", *chef));
    cloudsave::records::RestoreFeatureRecord("SUPER_CHEF_EVENT_DATA", *chef);

    EXPECT_EQ(GameManagerWallet::TC(), 4321);
    EXPECT_EQ(Global::starsAchievedPerLevel[2], 3);
    EXPECT_EQ(contracts::Get<contracts::UpgradeCatalogue>().productUpgradeLevel(1, 0), 2);
    EXPECT_EQ(Global::SuperChefEventLikesCollected(), 77);
    run.engine.Step(kFrame);
  }
  HeadlessProgramRun restarted;
  restarted.engine.Step(kFrame);
  UpgradeManager::EnsureLoaded();
  EXPECT_EQ(GameManagerWallet::TC(), 4321);
  EXPECT_EQ(contracts::Get<contracts::UpgradeCatalogue>().productUpgradeLevel(1, 0), 2);
  EXPECT_EQ(Global::SuperChefEventLikesCollected(), 77);
  Global::LoadStarsAchievedPerLevel();
  EXPECT_EQ(Global::starsAchievedPerLevel[2], 3);
}

}  // namespace
