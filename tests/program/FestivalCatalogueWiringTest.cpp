// The festival truck's catalogue in the running program: the start-up's game
// data read gives the truck's records to the festival's serving object and
// its preparation times to the upgrade catalogue's answers (the sound
// manager's), the truck's appliance level follows the festival level picked,
// and the reward model's booster rewards reach the festival's counters.

#include <gtest/gtest.h>

#include <vector>

#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/Festival.h"
#include "engine/core/Log.h"
#include "events/festival/FestivalService.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "program/ProgramInProcess.h"

namespace {

class FestivalCatalogueWiringTest : public programtest::ProgramInProcessTest {
 protected:
  FestivalCatalogueWiringTest() : ProgramInProcessTest("festival-catalogue", "FestivalCatalogue#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    programtest::ReturningPastaPlayer(6, 7, 10);
  }
};

TEST_F(FestivalCatalogueWiringTest, TheTrucksTablesAnswerFromItsCatalogueAndFollowTheLevelPicked) {
  ASSERT_TRUE(ReachTheMenus());
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  auto* service = dynamic_cast<events::festival::FestivalService*>(&festival);
  ASSERT_NE(service, nullptr) << "the festival is not served by its one object";

  // The pans, plates, drinks and sweets read records, not the defaults' none.
  for (int entry = 0; entry < 7; ++entry) {
    SCOPED_TRACE(entry);
    EXPECT_NE(festival.festivalApplianceUpgrade(entry), nullptr);
    EXPECT_NE(festival.festivalProductUpgrade(entry), nullptr);
    EXPECT_NE(festival.festivalIngredientUpgrade(24, entry), nullptr);
  }
  EXPECT_EQ(festival.festivalIngredientUpgrade(0, 0), nullptr) << "street 0 is not the truck";
  EXPECT_EQ(festival.RVFIngredientXP(0), 6);
  EXPECT_EQ(festival.SorrelBeverageXP(), 4);
  // The sorrel taps' and the roaster's times, as the sound manager asks them.
  contracts::UpgradeCatalogue& catalogue = contracts::Get<contracts::UpgradeCatalogue>();
  EXPECT_EQ(catalogue.FestivalPreparationTime(24, 4),
            ValueAtLevel(festival.festivalApplianceUpgrade(4)->preprationTime, 0));
  EXPECT_GT(catalogue.FestivalPreparationTime(24, 5), 0);

  const struct { int phase, level, applianceLevel; } picks[] = {{0, 1, 0}, {1, 5, 2}, {3, 15, 3}};
  for (const auto& pick : picks) {
    service->SelectLevel(pick.phase, pick.level);
    EXPECT_EQ(festival.CurrentSeletedPhase(), pick.phase);
    EXPECT_EQ(festival.currentLevelNumber(), pick.level);
    EXPECT_EQ(festival.applianceUpgradeLevel(), pick.applianceLevel) << "level " << pick.level;
  }
  festival.AddHeartsCollected(3);
  festival.AddHeartsCollected(-2);
  EXPECT_EQ(festival.heartsCollected(), 3) << "a serve never takes hearts back";
}

// Booster rewards were logged as not paid and lost while the festival kept
// no counters.
TEST_F(FestivalCatalogueWiringTest, BoosterRewardsReachTheFestivalsCounters) {
  ASSERT_TRUE(ReachTheMenus());
  engine::LogCapture captured;
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  ASSERT_TRUE(festival.BoostersCounted());
  const int noBurn = festival.RvfNoBurnRemainingUse().value_or(-1);
  const int jukebox = festival.RvfJukeBoxRemainingUse().value_or(-1);
  std::vector<contracts::RewardsData> boosters(2);
  boosters[0].rewardType = contracts::RewardDataType::NoBurn;
  boosters[0].rewardValue = 3;
  boosters[0].rewardID = "nb_3";
  boosters[1].rewardType = contracts::RewardDataType::JukeBox;
  boosters[1].rewardValue = 2;
  boosters[1].rewardID = "jb_2";
  const contracts::RewardAmounts credited =
      contracts::Get<contracts::Rewards>().GiveRewards(boosters, false, {}, false, 1);
  EXPECT_EQ(credited.noBurn, 3);
  EXPECT_EQ(credited.jukebox, 2);
  EXPECT_EQ(festival.RvfNoBurnRemainingUse(), noBurn + 3);
  EXPECT_EQ(festival.RvfJukeBoxRemainingUse(), jukebox + 2);
  EXPECT_FALSE(captured.Contains("not paid"));
}

}  // namespace
