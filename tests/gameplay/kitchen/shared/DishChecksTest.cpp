// The counter checks that feed mission flags: a different dish on every
// plate, and the pans in use with the nine-pan flag.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DishChecks.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"
#include "state/global/Global.h"

namespace sharedtest {
namespace {

// A pan record with the two flags the count reads, as FryingPanDetails has them.
class TestPan : public engine::Behaviour {
  TRV_COMPONENT(TestPan, "sharedtest.TestPan")
 public:
  // A new record counts as empty, so Pans has to clear this before a pan can count as filled.
  bool isEmpty = true;
  bool isUnlocked = true;
};

class DishChecksTest : public SharedKitchenTest {
 protected:
  void SetUp() override {
    SharedKitchenTest::SetUp();
    // The nine-pan flag is global and stays set once raised. Without a reset, the Nine case could
    // make the Eight case read as raised too.
    Global::ResetForTests();
  }
  void TearDown() override {
    // Resets on the way out as well, so suites that do not reset for themselves start without
    // these flags.
    Global::ResetForTests();
    SharedKitchenTest::TearDown();
  }

  // Plates holding `dishes` (-1 empty), each with its "Item" record.
  std::vector<engine::Ref<engine::Transform>> Plates(const std::vector<int>& dishes) {
    std::vector<engine::Ref<engine::Transform>> plates;
    for (size_t i = 0; i < dishes.size(); ++i) {
      auto* plate = scene.Object("Plate" + std::to_string(i));
      scene.Object("Rim", {}, plate);  // the item is found by name, not by place
      auto* item = scene.Object("Item", {}, plate);
      // The dish is known by this id alone; -1 marks a plate with nothing on it.
      item->AddComponent<ProductManager>()->productID = dishes[i];
      plates.push_back(plate->transform());
    }
    return plates;
  }

  // `n` pans, each shown, unlocked and holding food unless the test changes it.
  std::vector<engine::Ref<engine::Transform>> Pans(int n) {
    std::vector<engine::Ref<engine::Transform>> pans;
    for (int i = 0; i < n; ++i) {
      auto* pan = scene.Object("Pan" + std::to_string(i));
      auto* details = pan->AddComponent<TestPan>();
      details->isEmpty = false;
      details->isUnlocked = true;
      pans.push_back(pan->transform());
    }
    return pans;
  }
};

struct TableCase {
  const char* what;
  std::vector<int> dishes;
  // Decides how ids below -1 are read: when false only -1 means empty, when true every negative id
  // does.
  bool negativeIsEmpty;
  bool different;
};

// Joins the fixture with the table, so each row runs as a test of its own with a newly built
// scene.
class TableTopTest : public DishChecksTest, public testing::WithParamInterface<TableCase> {};

TEST_P(TableTopTest, EveryPlateHoldsADishAndNoTwoTheSame) {
  const TableCase& c = GetParam();
  EXPECT_EQ(streetkitchen::DifferentDishOnEveryPlate(Plates(c.dishes), c.negativeIsEmpty), c.different);
}

// The last two rows hold the same plates, 189, -2 and 191, and differ only in the switch: -2
// passes as a third dish in one and as an empty plate in the other. The row's text becomes part of
// the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Plates, TableTopTest,
                         testing::Values(TableCase{"AllDifferent", {189, 190, 191}, false, true},
                                         TableCase{"OneEmpty", {189, -1, 191}, false, false},
                                         TableCase{"TwoAlike", {189, 189, 191}, false, false},
                                         TableCase{"OtherNegativeCountsAsADish", {189, -2, 191}, false, true},
                                         TableCase{"OtherNegativeEmptyWhenAsked", {189, -2, 191}, true, false}),
                         [](const testing::TestParamInfo<TableCase>& p) { return std::string(p.param.what); });

struct PansCase {
  const char* what;
  int pans;
  // Hidden, locked and empty pans are taken from the front of the row one after another, so the
  // three numbers together must not exceed pans.
  int hidden;  // how many of them are hidden
  int locked;  // how many are locked
  int empty;   // how many hold nothing
  int filled;
  bool flag;
};

class NinePansTest : public DishChecksTest, public testing::WithParamInterface<PansCase> {};

TEST_P(NinePansTest, OnlyShownUnlockedFilledPansCountAndNineRaiseTheFlag) {
  const PansCase& c = GetParam();
  kitchenkit::CallLog calls;
  kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<kitchenkit::RecordingMissions>(&calls));
  std::vector<engine::Ref<engine::Transform>> pans = Pans(c.pans);
  int i = 0;
  // The index runs on through all three loops, so no pan is changed twice and filled is pans less
  // the three numbers. Ten pans with two hidden leave 8.
  for (int k = 0; k < c.hidden; ++k) pans[static_cast<size_t>(i++)]->gameObject()->SetActive(false);
  for (int k = 0; k < c.locked; ++k) pans[static_cast<size_t>(i++)]->GetComponent<TestPan>()->isUnlocked = false;
  for (int k = 0; k < c.empty; ++k) pans[static_cast<size_t>(i++)]->GetComponent<TestPan>()->isEmpty = true;

  EXPECT_EQ(streetkitchen::HowManyPansAreFilled<TestPan>(pans), c.filled);
  streetkitchen::CheckNinePansInUse<TestPan>(pans);
  EXPECT_EQ(Global::IsAsianNinePanAreUsedOnce(), c.flag);
  // The mission check must come together with the flag: both at nine filled pans, neither at
  // eight.
  EXPECT_EQ(calls.Has("Missions.CheckMissions"), c.flag);
}

// TwoOfTenHidden and OneOfTenEmpty show that the filled pans decide and not the length of the row:
// ten pans give 8 and no flag, or 9 and the flag.
INSTANTIATE_TEST_SUITE_P(Pans, NinePansTest,
                         testing::Values(PansCase{"Nine", 9, 0, 0, 0, 9, true}, PansCase{"Eight", 8, 0, 0, 0, 8, false},
                                         PansCase{"TwoOfTenHidden", 10, 2, 0, 0, 8, false},
                                         PansCase{"OneLocked", 9, 0, 1, 0, 8, false},
                                         PansCase{"OneOfTenEmpty", 10, 0, 0, 1, 9, true}),
                         [](const testing::TestParamInfo<PansCase>& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace sharedtest
