// The cloud copy's records as the program keeps them: the program puts the
// snapshot's manager and holder in place; a snapshot, a street and a feature
// record captured from the running game and restored over other values give
// back the wallet, the stars, the street's kitchen level and the event's
// likes the game reads, through the cloud-save contract the conflict popup
// uses, and a restart on the same profile still has them; an achievement's
// count towards its target travels in the copy too, so a second device does
// not start it over at 0, while a copy an older build wrote without counts
// leaves the device's own.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "contracts/Achievements.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonRecord.h"
#include "program/HeadlessProgram.h"
#include "program/ProfileFolder.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/cloudsave/records/FeatureRecords.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"

namespace cloudsaverecordswiring {
namespace {

using programtest::HeadlessProgramRun;
using programtest::kFrame;

class CloudSaveRecordsWiringTest : public programtest::ProfileFolderTest {
 protected:
  CloudSaveRecordsWiringTest() : ProfileFolderTest("cloud-records", "CloudRecordsPassword#1") {}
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

// The coffee achievement's count, as the achievements screen reads it.
int CoffeeCount() {
  const std::vector<contracts::AchievementEntry> list = contracts::Get<contracts::Achievements>().achievementList();
  const size_t coffee = static_cast<size_t>(contracts::CustomAchievementsIDs::serve75CupsOfCoffee);
  return coffee < list.size() ? list[coffee].currentProgress : -1;
}
void SetCoffeeCount(int count) {
  achievements::AchievementsService* service = achievements::AchievementsService::current();
  ASSERT_NE(service, nullptr);
  achievements::CustomAchievements* coffee =
      service->custom().record(contracts::CustomAchievementsIDs::serve75CupsOfCoffee);
  ASSERT_NE(coffee, nullptr);
  coffee->currentProgress = count;
  service->custom().SaveCustomAchievements();
  Global::set_totalNoOfCoffeeServed(count);
}

// Another device served 23 coffees of the 75; this one served 4 (or none).
// A copy with the counts gives this device the other's 23, kept by the next
// check of the achievement and over a restart; a copy an older build wrote,
// without counts, keeps this device's.
TEST_F(CloudSaveRecordsWiringTest, AnAchievementsCountComesWithTheCopyAndAnOlderCopyKeepsTheDevicesOwn) {
  struct Case {
    const char* copy;
    bool withCounts;
    int devicesOwn;
    int expected;
  };
  const Case cases[] = {
      {"a copy with the counts", true, 0, 23},
      {"a copy with the counts, over a count of its own", true, 4, 23},
      {"an older build's copy", false, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copy);
    {
      HeadlessProgramRun run;
      for (int i = 0; i < 10 && !GameData::instance; ++i) run.engine.Step(kFrame);
      GoogleCloudSave* manager = GoogleCloudSave::instance();
      ASSERT_NE(manager, nullptr);
      ASSERT_TRUE(GameData::instance);
      // A player past the demo level, whose achievements the game checks.
      Global::set_IsDemoLevelCompleted(true);
      SetCoffeeCount(23);
      manager->CaptureLiveState();
      std::string snapshot = engine::ToJson(GameData::instance->pBGameData);
      ASSERT_NE(snapshot.find(R"("currentProgress":23)"), std::string::npos) << "the copy holds no count";
      if (!c.withCounts) snapshot = std::regex_replace(snapshot, std::regex(R"(,"currentProgress":(-?\d+|null))"), "");

      SetCoffeeCount(c.devicesOwn);
      contracts::Get<contracts::CloudSave>().WriteCloudPBGameDataToLocal(*engine::FromJson<PBGameData>(snapshot));
      EXPECT_EQ(CoffeeCount(), c.expected);
      // The next coffee check takes the count from the coffees served: it
      // took a restored count back to this device's.
      contracts::Get<contracts::Achievements>().CheckAchievements(
          contracts::CustomAchievementsIDs::serve75CupsOfCoffee);
      EXPECT_EQ(CoffeeCount(), c.expected) << "after the achievement's check";
      run.engine.Step(kFrame);
    }
    HeadlessProgramRun restarted;
    restarted.engine.Step(kFrame);
    EXPECT_EQ(CoffeeCount(), c.expected) << "after a restart";
    restarted.engine.Step(kFrame);
  }
}

}  // namespace
}  // namespace cloudsaverecordswiring
