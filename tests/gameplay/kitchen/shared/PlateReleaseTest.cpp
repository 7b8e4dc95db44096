// A release over a plate place on the streets whose plates take whatever the
// hand offers them, and the mission flags such a drop checks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/shared/PlateRelease.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"
#include "state/global/Global.h"

namespace sharedtest {
namespace {

// The hold fields a plate release reads, and the plate offers it makes.
struct OfferingKitchen {
  engine::Ref<engine::GameObject> selectedObject;
  bool isItemSelected = false;
  bool shouldMove = false;
  std::vector<engine::Transform*> offeredTo;
  int mainDishChecks = 0;
  bool mainDishOnAPlate = false;

  void PutSelectedToTarget(engine::Transform* plate) { offeredTo.push_back(plate); }
  bool CheckForMainDishMade() {
    ++mainDishChecks;
    return mainDishOnAPlate;
  }
};

class PlateReleaseTest : public SharedKitchenTest {
 protected:
  void SetUp() override {
    SharedKitchenTest::SetUp();
    Global::ResetForTests();
    kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<kitchenkit::RecordingMissions>(&calls));
  }
  void TearDown() override {
    Global::ResetForTests();
    SharedKitchenTest::TearDown();
  }
  kitchenkit::CallLog calls;
};

struct OfferCase {
  const char* what;
  bool holding;     // a copy is in the hand
  bool sourceHeld;  // it is a copy of a station's own item
  bool offered;     // the plate is offered the copy and the checks run
  bool fliesHome;
};

class OfferToPlateTest : public PlateReleaseTest, public testing::WithParamInterface<OfferCase> {};

// A dish lifted off a plate and dropped on another plate must go back to
// its own station, not be offered as an ingredient (it would be lost into
// the other dish); a topping is offered, and the street's checks then see
// what the plate holds.
TEST_P(OfferToPlateTest, OnlyACopyWithoutAStationOfItsOwnIsOffered) {
  const OfferCase& c = GetParam();
  engine::GameObject* plate = scene.Object("Plate_0");
  OfferingKitchen k;
  if (c.holding) k.selectedObject = scene.Object("Held");
  k.isItemSelected = c.sourceHeld;
  int checks = 0;
  streetkitchen::OfferToPlate(k, plate, [&] { ++checks; });
  EXPECT_EQ(k.offeredTo,
            c.offered ? std::vector<engine::Transform*>{plate->transform()} : std::vector<engine::Transform*>{});
  EXPECT_EQ(checks, c.offered ? 1 : 0);
  EXPECT_EQ(k.shouldMove, c.fliesHome);
}

INSTANTIATE_TEST_SUITE_P(Drops, OfferToPlateTest,
                         testing::Values(OfferCase{"NothingHeld", false, false, false, false},
                                         OfferCase{"StationsOwnItem", true, true, false, true},
                                         OfferCase{"Topping", true, false, true, false}),
                         [](const testing::TestParamInfo<OfferCase>& p) { return std::string(p.param.what); });

// The table-top mission completes on the drop that fills the table, the
// missions told then; once set the plates are not looked at again.
TEST_F(PlateReleaseTest, TheTableTopFlagIsSetOnceItHoldsWithTheMissionsToldWhileItWasClear) {
  bool flag = false;
  int looks = 0;
  streetkitchen::CheckTableTopMission(flag, [&] { return ++looks == 2; });
  EXPECT_FALSE(flag);
  EXPECT_EQ(calls.Count("Missions.CheckMissions"), 1);
  streetkitchen::CheckTableTopMission(flag, [&] { return ++looks == 2; });
  EXPECT_TRUE(flag);
  EXPECT_EQ(calls.Count("Missions.CheckMissions"), 2);
  streetkitchen::CheckTableTopMission(flag, [&] { return ++looks == 2; });
  EXPECT_TRUE(flag);
  EXPECT_EQ(looks, 2);
  EXPECT_EQ(calls.Count("Missions.CheckMissions"), 2);
}

// The main dish, once made, stays made for the level: a later plate
// without one does not clear it.
TEST_F(PlateReleaseTest, TheMainDishFlagIsSetByTheFirstPlateHoldingOneAndKept) {
  OfferingKitchen k;
  streetkitchen::NoteMainDishMade(k);
  EXPECT_FALSE(Global::isMainDishMadeInKitchen);
  k.mainDishOnAPlate = true;
  streetkitchen::NoteMainDishMade(k);
  EXPECT_TRUE(Global::isMainDishMadeInKitchen);
  k.mainDishOnAPlate = false;
  streetkitchen::NoteMainDishMade(k);
  EXPECT_TRUE(Global::isMainDishMadeInKitchen);
  EXPECT_EQ(k.mainDishChecks, 2);
}

}  // namespace
}  // namespace sharedtest
