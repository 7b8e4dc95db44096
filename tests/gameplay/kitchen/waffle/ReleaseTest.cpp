// The waffle kitchen's drag and release through the router: a waffle or an
// ice cream goes onto the waffle slab and one syrup over it, fruit and the
// dressed dish onto a plate, the dressed dish with syrup under an empty
// dome plate; whatever does not belong where it is dropped flies home and
// its station shows it again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Shortcuts.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/waffle/WaffleKitchenFixture.h"

namespace waffletest {
namespace {

using LessonStep = InGameBoardingIDs;
using K = WaffleKitchenManager;

class WaffleReleaseTest : public WaffleKitchenTest {
 protected:
  // Drag the object named `from` onto `onto` and let the flight home, if
  // any, arrive.
  void DragOnto(const std::string& from, engine::GameObject* onto) {
    DragDrop(At(engine::GameObject::Find(from)), At(onto));
    ASSERT_TRUE(RunUntilHandEmpty());
  }
  engine::GameObject* Ladle(const std::string& syrup) const { return engine::GameObject::Find(syrup + "_Ladle_0"); }
};

// The waffle slab takes a waffle or an ice cream into the first hidden layer
// of its kind and then one syrup; fruit, a second syrup, a second waffle and
// a syrup on an empty slab go back.
struct SlabCase {
  const char* label;
  const char* picker;
  std::vector<int> before;
  std::vector<int> after;  // == before: sent back
};
class WaffleSlabDropTest : public WaffleReleaseTest, public kitchenkit::WithCase<SlabCase> {};

KITCHEN_TEST_P(WaffleSlabDropTest, TheSlabTakesABaseThenOneSyrup) {
  const SlabCase& c = GetParam();
  Play();
  StackWaffles(2);
  DressTable(c.before);
  DragOnto(c.picker, Table());
  EXPECT_EQ(TableRecord()->ingredientIDs, c.after);
  for (const auto& [name, id] : std::vector<std::pair<const char*, int>>{
           {"W", K::kWaffleId}, {"I", K::kIceCreamId}, {"Chs", K::kChocolateSyrupId}, {"Ms", K::kMapleSyrupId}}) {
    const bool listed = std::find(c.after.begin(), c.after.end(), id) != c.after.end();
    EXPECT_EQ(Shown(LayerOf(Table(), name)), listed) << name;
  }
  const std::string picker = c.picker;
  if (picker.find("Syrup_") != std::string::npos) {
    EXPECT_TRUE(Shown(Ladle(picker.substr(0, picker.size() - 2)))) << "the ladle is back on its bottle";
  }
  if (picker == "Waffle_1") {
    const bool used = c.after != c.before;
    EXPECT_EQ(Shown(Slot(1)), !used) << "a used waffle leaves the maker's stack";
    EXPECT_EQ(Slot(0)->GetComponent<engine::BoxCollider>()->enabled(), used) << "the one below is next";
    EXPECT_TRUE(Slot(1)->GetComponent<engine::SpriteRenderer>()->enabled() || used) << "a returned one shows again";
  }
}

KITCHEN_CASES(Slab, WaffleSlabDropTest,
              kitchenkit::Cases(SlabCase{"waffle_on_empty_slab", "Waffle_1", {}, {57}},
                                SlabCase{"second_waffle", "Waffle_1", {57}, {57}},
                                SlabCase{"syrup_on_waffle", "ChocolateSyrup_0", {57}, {57, 58}},
                                SlabCase{"syrup_on_ice_cream", "ChocolateSyrup_0", {64}, {58, 64}},
                                SlabCase{"syrup_on_empty_slab", "ChocolateSyrup_0", {}, {}},
                                SlabCase{"second_syrup", "MapleSyrup_0", {57, 58}, {57, 58}},
                                SlabCase{"fruit", "Banana_0", {57, 58}, {57, 58}}),
              [](const testing::TestParamInfo<SlabCase>& param) { return std::string(param.param.label); });

// A plate takes fruit it lacks and the dressed dish when it has syrup and
// the plate holds no waffle or ice cream yet; a bare waffle must be dressed
// on the slab first, and a place without a plate takes nothing.
struct PlateCase {
  const char* label;
  const char* picker;  // "WaffleSlab": the dressed dish
  std::vector<int> table;
  bool plateSetOut;
  std::vector<int> plateBefore;
  std::vector<int> plateAfter;  // == plateBefore: sent back
};
class WafflePlateDropTest : public WaffleReleaseTest, public kitchenkit::WithCase<PlateCase> {};

KITCHEN_TEST_P(WafflePlateDropTest, APlateTakesFruitAndTheDressedDishByTheStreetsRules) {
  const PlateCase& c = GetParam();
  Play();
  StackWaffles(2);
  DressTable(c.table);
  if (c.plateSetOut) PlateSetOut(0);
  Dress(PlateDish(0), c.plateBefore);
  DragOnto(c.picker, Place(0));
  std::vector<int> listed = PlateRecord(0)->ingredientIDs;
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, c.plateAfter);
  const bool taken = c.plateAfter != c.plateBefore;
  if (std::string(c.picker) == "WaffleSlab") {
    EXPECT_EQ(TableRecord()->ingredientIDs.empty(), taken) << "a placed dish leaves the slab";
    EXPECT_EQ(Shown(LayerOf(Table(), "W")), !taken) << "a returned dish shows on the slab again";
    EXPECT_TRUE(Shown(Table()));
  }
}

KITCHEN_CASES(Plate, WafflePlateDropTest,
              kitchenkit::Cases(PlateCase{"fruit_on_a_plate", "Banana_0", {}, true, {}, {59}},
                                PlateCase{"fruit_it_has", "Banana_0", {}, true, {59}, {59}},
                                PlateCase{"fruit_without_a_plate", "Banana_0", {}, false, {}, {}},
                                PlateCase{"bare_waffle", "Waffle_1", {}, true, {}, {}},
                                PlateCase{"dressed_dish", "WaffleSlab", {57, 58}, true, {}, {57, 58}},
                                PlateCase{"dressed_dish_over_fruit", "WaffleSlab", {57, 58}, true, {60}, {57, 58, 60}},
                                PlateCase{"dish_without_syrup", "WaffleSlab", {57}, true, {}, {}},
                                PlateCase{"dish_over_a_waffle", "WaffleSlab", {57, 58}, true, {57, 63}, {57, 63}}),
              [](const testing::TestParamInfo<PlateCase>& param) { return std::string(param.param.label); });

// The dressed dish goes under an empty dome plate whose lid then settles;
// the dish's own copy is used up by it, and no other tween of the game stops.
TEST_F(WaffleReleaseTest, TheDressedDishGoesUnderAnEmptyDomeAndOnlyItsLidsTweensAreTouched) {
  Play();
  DressTable({K::kWaffleId, K::kStrawberrySyrupId}, 9);
  // A tween elsewhere in the game (a coin flying, a popup sliding) runs meanwhile.
  engine::GameObject* elsewhere = scene.Object("Elsewhere", {0, 0, 0});
  engine::DOMoveX(elsewhere->transform(), 4.0f, 1.0f);
  touch.DownWorld(At(Table()));
  touch.DragToWorld({2.0f, 0.5f, 0});
  touch.DragToWorld(At(Dome(1)));
  EXPECT_GT(DomeLid(1)->transform()->localPosition().y, kLidShut - 1e-4f);
  touch.Up();
  EXPECT_FALSE(kitchen->selectedObject) << "used up under the dome";
  EXPECT_TRUE(Shown(Stored(1)));
  std::vector<int> stored = StoredRecord(1)->ingredientIDs;
  std::sort(stored.begin(), stored.end());
  EXPECT_EQ(stored, (std::vector<int>{K::kWaffleId, K::kStrawberrySyrupId})) << "the stored dish keeps its list";
  EXPECT_TRUE(TableRecord()->ingredientIDs.empty());
  RunGameSeconds(1.2f);
  EXPECT_NEAR(DomeLid(1)->transform()->localPosition().y, 0.36f, 1e-3f);
  EXPECT_NEAR(At(elsewhere).x, 4.0f, 1e-3f) << "the other tween ran to its end";
  EXPECT_FALSE(Global::isAlldoomFilled) << "two domes are still empty";
}

// Filling the last empty dome while every other one holds a waffle runs the
// mission check; a dome that holds a dish, or one filled during a lesson,
// takes nothing.
struct DomeCase {
  const char* label;
  bool othersHoldWaffles;
  bool targetFull;
  bool lesson;
  bool stored;
  bool allFilled;
};
class WaffleDomeDropTest : public WaffleReleaseTest, public kitchenkit::WithCase<DomeCase> {};

KITCHEN_TEST_P(WaffleDomeDropTest, ADomeTakesTheDishWhenEmptyAndNoLessonPlays) {
  const DomeCase& c = GetParam();
  Play();
  DressTable({K::kWaffleId, K::kChocolateSyrupId});
  if (c.othersHoldWaffles) {
    for (int i : {0, 2}) {
      Stored(i)->SetActive(true);
      Dress(Stored(i), {K::kWaffleId, K::kMapleSyrupId});
    }
  }
  if (c.targetFull) {
    Stored(1)->SetActive(true);
    Dress(Stored(1), {K::kIceCreamId, K::kMapleSyrupId});
  }
  if (c.lesson) LessonAt(LessonStep::DragWaffleToPlate);
  calls.Clear();
  DragOnto("WaffleSlab", Dome(1));
  EXPECT_EQ(StoredRecord(1)->Contains(K::kChocolateSyrupId), c.stored);
  EXPECT_EQ(TableRecord()->ingredientIDs.empty(), c.stored);
  EXPECT_EQ(Global::isAlldoomFilled, c.allFilled);
  EXPECT_EQ(calls.Has("Missions.CheckMissions"), c.allFilled);
}

KITCHEN_CASES(Domes, WaffleDomeDropTest,
              kitchenkit::Cases(DomeCase{"last_empty_dome", true, false, false, true, true},
                                DomeCase{"one_of_several", false, false, false, true, false},
                                DomeCase{"full_dome", true, true, false, false, false},
                                DomeCase{"during_a_lesson", false, false, true, false, false}),
              [](const testing::TestParamInfo<DomeCase>& param) { return std::string(param.param.label); });

// The level-10 check that the level is played on one plate: every fruit
// laid on a plate keeps the flag only on the first plate that took one.
TEST_F(WaffleReleaseTest, TheOnePlateCheckHoldsOnlyForTheFirstPlateUsed) {
  Global::levelNumber = 10;
  Play();
  PlateSetOut(0);
  PlateSetOut(1);
  DragOnto("Banana_0", Place(1));
  EXPECT_TRUE(Global::isLevelCompleteUsingOneTableTop);
  DragOnto("Blackberry_0", Place(0));
  EXPECT_FALSE(Global::isLevelCompleteUsingOneTableTop);
  DragOnto("StrawBerry_0", Place(1));
  EXPECT_TRUE(Global::isLevelCompleteUsingOneTableTop);
  EXPECT_EQ(kitchen->previousPlateID, 1);
}

// A drag over a plate that would take the held fruit enlarges it; one that
// holds the fruit already stays as it is.
TEST_F(WaffleReleaseTest, APlateGrowsUnderFruitItWouldTake) {
  Play();
  PlateSetOut(0);
  PlateSetOut(1);
  Dress(PlateDish(1), {K::kBananaId});
  touch.DownWorld(At(engine::GameObject::Find("Banana_0")));
  touch.DragToWorld(At(Place(0)));
  EXPECT_FLOAT_EQ(Place(0)->transform()->localScale().x, 1.125f);
  touch.DragToWorld(At(Place(1)));
  EXPECT_FLOAT_EQ(Place(1)->transform()->localScale().x, 1.0f) << "it has a banana";
  EXPECT_FLOAT_EQ(Place(0)->transform()->localScale().x, 1.125f) << "unchanged over a plate that refuses";
  touch.Up();
  EXPECT_FLOAT_EQ(Place(0)->transform()->localScale().x, 1.0f) << "every release rests the plates";
}

// A lid over an empty dome rises under the dressed dish with syrup and shuts
// again once the dish moves off, comparing the lid's own height.
TEST_F(WaffleReleaseTest, ADomeLidRisesUnderTheDressedDishAndShutsWhenItLeaves) {
  Play();
  DressTable({K::kWaffleId, K::kBlueberrySyrupId});
  touch.DownWorld(At(Table()));
  touch.DragToWorld(At(Dome(0)));
  RunGameSeconds(0.5f);
  touch.DragToWorld(At(Dome(0)) + engine::Vector3{0.01f, 0, 0});
  RunGameSeconds(0.5f);
  EXPECT_NEAR(DomeLid(0)->transform()->localPosition().y, 1.0f, 0.01f) << "raised";
  EXPECT_EQ(DomeLid(0)->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 25);
  // Over the slab (off the press point), off every dome.
  touch.DragToWorld(At(Table()) + engine::Vector3{0.3f, 0, 0});
  RunGameSeconds(0.5f);
  EXPECT_NEAR(DomeLid(0)->transform()->localPosition().y, kLidShut, 0.01f) << "shut again";
  EXPECT_EQ(DomeLid(0)->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 13);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
}

}  // namespace
}  // namespace waffletest
