// The oriental kitchen's dish checks that feed mission flags: a dish made,
// a different dish on every plate, the saved list of every dish ever laid
// ("itemIDAsiaStreat") with the variety count, and the pans in use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/oriental/OrientalKitchenFixture.h"

namespace orientaltest {
namespace {

class DishChecksTest : public OrientalKitchenTest {
 protected:
  void SetUp() override {
    OrientalKitchenTest::SetUp();
    Start();
  }
  // The dishes on the four plates (-1 empty; any id below 0 is no dish).
  void Plates(const std::vector<int>& dishes) {
    for (int i = 0; i < 4; ++i) PlateRecord(i)->productID = dishes[static_cast<size_t>(i)];
  }
};

struct TableTopCase {
  std::vector<int> dishes;
  bool made;
  bool different;
};

class TableTopTest : public DishChecksTest, public kitchenkit::WithCase<TableTopCase> {};

KITCHEN_TEST_P(TableTopTest, TheCounterIsReadPlateByPlate) {
  Plates(GetParam().dishes);
  EXPECT_EQ(kitchen->CheckForMainDishMade(), GetParam().made);
  EXPECT_EQ(kitchen->CheckTableTopForDifferentDishes(), GetParam().different);
}

KITCHEN_CASES(
    Plates, TableTopTest,
    kitchenkit::Cases(TableTopCase{{-1, -1, -1, -1}, false, false}, TableTopCase{{-1, 190, -1, -1}, true, false},
                      TableTopCase{{189, 190, 191, -1}, true, false}, TableTopCase{{189, 190, 191, 189}, true, false},
                      TableTopCase{{189, 190, 191, -2}, true, false}, TableTopCase{{189, 190, 191, 212}, true, true}));

struct DishListCase {
  const char* what;
  std::string saved;
  std::vector<int> dishes;
  std::string after;
  int count;
};

class DishListTest : public DishChecksTest, public kitchenkit::WithCase<DishListCase> {};

KITCHEN_TEST_P(DishListTest, EveryNewDishIsAppendedOnceAndTheVarietyCountIsOneLess) {
  const DishListCase& c = GetParam();
  engine::PlayerPrefs::SetString("itemIDAsiaStreat", c.saved);
  Plates(c.dishes);
  calls.Clear();
  kitchen->CheckForMainDishAsiaStreat();
  EXPECT_EQ(engine::PlayerPrefs::GetString("itemIDAsiaStreat"), c.after);
  EXPECT_EQ(AsianKitchenManager::itemIDAsiaStreat(), c.after);
  EXPECT_EQ(Global::MakeEverySingleAsianDish(), c.count);
  EXPECT_TRUE(calls.Has("Missions.CheckMissions"));
}

KITCHEN_CASES(List, DishListTest,
              kitchenkit::Cases(DishListCase{"FirstDish", "", {-1, 193, -1, -1}, "193,", 0},
                                DishListCase{"KnownDish", "193,190,", {-1, 193, -1, -1}, "193,190,", 1},
                                DishListCase{"NewDishesInPlateOrder", "193,", {212, 193, 189, 212}, "193,212,189,", 2},
                                DishListCase{"NothingLaid", "", {-1, -1, -1, -1}, "", 0},
                                // A list that lost its last comma keeps its entries apart.
                                DishListCase{
                                    "ListWithoutItsLastComma", "193,190", {191, -1, -1, -1}, "193,190,191,", 2},
                                // Entries are whole ids: 89 is not 189.
                                DishListCase{"IdInsideAnother", "189,", {-1, -1, -1, 89}, "189,89,", 1}),
              [](const testing::TestParamInfo<DishListCase>& p) { return std::string(p.param.what); });

TEST_F(DishChecksTest, TheDishListOutlivesTheKitchen) {
  Plates({190, -1, -1, -1});
  kitchen->CheckForMainDishAsiaStreat();
  kitchen->ResetProgress();
  EXPECT_EQ(AsianKitchenManager::itemIDAsiaStreat(), "190,") << "the reset never clears it";
}

struct PansInUseCase {
  const char* what;
  int filled;  // pans holding food, from pan 0
  int hidden;  // of those, how many are hidden (from pan 0)
  int locked;  // of those, how many are locked (after the hidden ones)
  int counted;
};

class PansInUseTest : public DishChecksTest, public kitchenkit::WithCase<PansInUseCase> {};

KITCHEN_TEST_P(PansInUseTest, OnlyShownUnlockedFilledPansCount) {
  const PansInUseCase& c = GetParam();
  kitchen->fryingPanParentObj->SetActive(true);
  for (int pan = 0; pan < 12; ++pan) {
    Pan(pan)->SetActive(pan >= c.hidden);
    PanDetails(pan)->isEmpty = pan >= c.filled;
    PanDetails(pan)->isUnlocked = !(pan >= c.hidden && pan < c.hidden + c.locked);
  }
  EXPECT_EQ(kitchen->HowManyPansAreFilled(), c.counted);
}

KITCHEN_CASES(Pans, PansInUseTest,
              kitchenkit::Cases(PansInUseCase{"Nine", 9, 0, 0, 9}, PansInUseCase{"Eight", 8, 0, 0, 8},
                                PansInUseCase{"NineOneHidden", 9, 1, 0, 8}, PansInUseCase{"NineOneLocked", 9, 0, 1, 8},
                                PansInUseCase{"Twelve", 12, 0, 0, 12}),
              [](const testing::TestParamInfo<PansInUseCase>& p) { return std::string(p.param.what); });

TEST_F(DishChecksTest, PansUnderAHiddenPanBodyDoNotCount) {
  for (int pan = 0; pan < 12; ++pan) {
    Pan(pan)->SetActive(true);
    PanDetails(pan)->isEmpty = false;
  }
  kitchen->fryingPanParentObj->SetActive(false);  // the conveyor stands in their place
  EXPECT_EQ(kitchen->HowManyPansAreFilled(), 0);
}

}  // namespace
}  // namespace orientaltest
