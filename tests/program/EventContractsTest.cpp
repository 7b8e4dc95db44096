#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/All.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "program/Features.h"

namespace {

using contracts::Get;

// The events as the program answers them while none of them is built: every
// caller that branches on an event must find it off, without tickets and
// outside its mode. A stand-in that answered "running" or "in the mode" would
// send the result screen, the pause and the kitchens down the event's path.
class EventContractsTest : public ::testing::Test {
 protected:
  EventContractsTest() { program::RegisterFeatures(engine_); }
  engine::Engine engine_;
};

TEST_F(EventContractsTest, WithoutTheirFeaturesTheEventsAreOffAndHoldNothing) {
  const struct {
    const char* what;
    bool answer;
    bool expected;
  } rows[] = {
      {"festival popup up", Get<contracts::Festival>().IsPauseMenuRVFPopUpActive(), false},
      {"festival takes the back key", Get<contracts::Festival>().OnBack(), false},
      {"festival juke-box booster", Get<contracts::Festival>().jukeBoxBooster(), false},
      {"festival No-Burn booster", Get<contracts::Festival>().noBurnBooster(), false},
      {"carnival record arrived", Get<contracts::Carnival>().carnivalFirebaseData().has_value(), false},
  };
  for (const auto& row : rows) EXPECT_EQ(row.answer, row.expected) << row.what;

  const struct {
    const char* what;
    int answer;
    int expected;
  } counts[] = {
      // Every mode check takes 0 to 2 as 1x to 3x; anything else is no mode.
      {"festival level", Get<contracts::Festival>().currentLevelNumber(), 0},
      {"festival hearts", Get<contracts::Festival>().heartsCollected(), 0},
      {"festival phase", Get<contracts::Festival>().CurrentSeletedPhase(), 0},
      {"festival truck level", Get<contracts::Festival>().applianceUpgradeLevel(), 0},
      {"Chinese New Year offers bought", Get<contracts::HolidayEvents>().OfferBuyCounterDuringChineseEvent(), 0},
  };
  for (const auto& row : counts) EXPECT_EQ(row.answer, row.expected) << row.what;
}

TEST_F(EventContractsTest, TheEventsNotBuiltAnswerThroughStandIns) {
  // The chef challenges' rows are their wiring test's (ChefChallengesWiringTest),
  // the star jar's StarJarWiringTest's, the seasonal event's SeasonalEventWiringTest's.
  EXPECT_TRUE(contracts::Served<contracts::SuperChef>());
  // The festival truck's catalogue serves the festival's tables; the event
  // itself (its clock, lives and screens) still answers as off, above. Its
  // booster counters are the festival's wiring tests'.
  EXPECT_TRUE(contracts::Served<contracts::Festival>());
}

// A feature that installs itself replaces the stand-in, and the stand-in
// answers again once the feature has gone.
TEST_F(EventContractsTest, AnInstalledMasterServesUntilItGoes) {
  struct Master : contracts::PelbinEvent {
    bool HasMaster() override { return true; }
    int modeType() override { return 2; }
  };
  auto master = std::make_shared<Master>();
  engine_.SetService<contracts::PelbinEvent>(master);
  EXPECT_TRUE(Get<contracts::PelbinEvent>().HasMaster());
  EXPECT_EQ(Get<contracts::PelbinEvent>().modeType(), 2);
  EXPECT_FALSE(Get<contracts::SuperChef>().HasMaster()) << "the other chef event keeps its own answer";
  engine_.RemoveService<contracts::PelbinEvent>();
  EXPECT_FALSE(Get<contracts::PelbinEvent>().HasMaster());
}

}  // namespace

namespace {

// The carnival is built: the program's registration makes it the carnival's
// service, with the packaged configuration, and the map's calls reach it.
TEST_F(EventContractsTest, TheCarnivalIsServedByTheBuiltChallenge) {
  ASSERT_TRUE(contracts::Served<contracts::Carnival>());
  contracts::Carnival& carnival = Get<contracts::Carnival>();
  const std::optional<contracts::CarnivalConfigRow> row = carnival.GetConfigDatum(0);
  ASSERT_TRUE(row) << "the packaged configuration is read";
  EXPECT_EQ(row->challengeCoinCost, 16500);
  EXPECT_FALSE(carnival.OnClickPaticipate()) << "a new player holds neither the levels nor the coins";
}

}  // namespace
