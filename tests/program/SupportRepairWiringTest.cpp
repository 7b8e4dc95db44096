// The per-street progress repair in the running program: a cloud copy's
// restore puts back a street's won levels, and the repair sets the
// tutorial steps and item unlocks play would have set on the way, saved
// across a restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonRecord.h"
#include "program/HeadlessProgram.h"
#include "program/ProfileFolder.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"

namespace supportrepairwiring {
namespace {

using programtest::HeadlessProgramRun;
using programtest::kFrame;

class SupportRepairWiringTest : public programtest::ProfileFolderTest {
 protected:
  SupportRepairWiringTest() : ProfileFolderTest("support-repair", "SupportRepairPassword#1") {}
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
