// The per-street progress repair in the running program: a cloud copy's
// restore puts back a street's won levels, and the repair sets the
// tutorial steps and item unlocks play would have set on the way, saved
// across a restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/crypto/CipherSettings.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "program/Backends.h"
#include "program/HeadlessProgram.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"
#include "support/TempFolder.h"

namespace supportrepairwiring {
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

class SupportRepairWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::set_persistentDataPath(data_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests(
        {"SupportRepairPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
  }
  void TearDown() override {
    Global::ResetForTests();
    engine::Paths::ResetForTests();
  }
  testing_support::TempFolder data_{"support-repair"};
};

TEST_F(SupportRepairWiringTest, ACloudRestoreRepairsTheTutorialStepsOfTheStreetsItPutsBack) {
  {
    HeadlessProgramRun run;
    for (int i = 0; i < 10 && !GameData::instance; ++i) run.engine.Step(kFrame);
    GoogleCloudSave* manager = GoogleCloudSave::instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(GameData::instance);
    // A copy of a player with six won levels of the pizza street and none of
    // the street's lessons marked: what another device's older build saved.
    Global::set_IsDemoLevelCompleted(true);
    Global::citiesUnlocked[1] = true;
    for (int level = 0; level < 6; ++level) Global::starsAchievedPerLevel[static_cast<std::size_t>(40 + level)] = 3;
    Global::latestLevelUnlocked[1] = 7;
    Global::set_isPizzaFirstOrderOnBoardingDone(false);
    Global::set_isPizzaBakeWithOliveOnBoardingDone(false);
    manager->CaptureLiveState();
    const std::string snapshot = engine::ToJson(GameData::instance->pBGameData);

    contracts::Get<contracts::CloudSave>().WriteCloudPBGameDataToLocal(*engine::FromJson<PBGameData>(snapshot));
    EXPECT_TRUE(Global::citiesUnlocked[1]);
    EXPECT_TRUE(Global::isPizzaFirstOrderOnBoardingDone()) << "six won levels are past the first order's lesson";
    EXPECT_TRUE(Global::isPizzaBakeWithOliveOnBoardingDone());
    EXPECT_TRUE(Global::IsCityUnlockOnBoardingDone());
    run.engine.Step(kFrame);
  }
  HeadlessProgramRun restarted;
  restarted.engine.Step(kFrame);
  EXPECT_TRUE(Global::isPizzaFirstOrderOnBoardingDone()) << "after a restart";
  EXPECT_TRUE(Global::isPizzaBakeWithOliveOnBoardingDone());
}

}  // namespace
}  // namespace supportrepairwiring
