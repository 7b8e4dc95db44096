// The oriental kitchen's drag and release through the router: what a plate
// and a customer take, what flies back, the dish checks and the nine-pan
// check the missions read, what the drag enlarges, and the pudding refill
// button.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/oriental/OrientalTouchFixture.h"
#include "state/global/Global.h"

namespace {

using orientaltouchtest::OrientalTouchTest;
namespace ot = orientaltouchtest;

// The one-off scenarios use this fixture. The table-driven suites derive from OrientalTouchTest
// directly, so their table functions tap plateSource themselves instead of calling LayPlate.
class ReleaseTest : public OrientalTouchTest {
 protected:
  // Lays the plate through a tap, as a player would, so the kitchen must already be open. The
  // callers then look for the new plate on place 0, as no other place has been filled yet.
  void LayPlate() { TapAt(At(plateSource)); }
};

// A drop on a plate, by what is dropped and what the plate holds.
struct PlateDropCase {
  const char* what;
  std::function<void(OrientalTouchTest&)> plate;                   // place 0 made ready
  std::function<engine::GameObject*(OrientalTouchTest&)> dragged;  // the object pressed
  // Compared in order: noodles that receive a steak must read {steak, noodles}, so the protein
  // comes first even though it was added last.
  std::vector<int> dishAfter;                                      // place 0's ids once all has settled
  bool takenAtOnce;                                                // nothing in the hand right after the drop
};
class PlateDropTest : public OrientalTouchTest, public kitchenkit::WithCase<PlateDropCase> {};

// The table is built before a test object exists, so each function gets the running fixture as its
// argument and prepares the kitchen only once the test body calls it.
const PlateDropCase kPlateDrops[] = {
    {"a cooked tofu on a freshly laid plate",
     [](OrientalTouchTest& t) { t.TapAt(t.At(t.plateSource)); },
     [](OrientalTouchTest& t) { return t.CookedOn(0, ot::kTofu); },
     {ot::kTofu},
     true},
    {"a steak on a plate holding tofu",
     [](OrientalTouchTest& t) { t.DishOn(0, {ot::kTofu}, 189); },
     [](OrientalTouchTest& t) { return t.CookedOn(8, ot::kSteak); },
     {ot::kTofu},
     false},
    {"a steak on a plate holding only noodles",
     [](OrientalTouchTest& t) { t.DishOn(0, {ot::kNoodles}); },
     [](OrientalTouchTest& t) { return t.CookedOn(8, ot::kSteak); },
     {ot::kSteak, ot::kNoodles},
     true},
    {"bok choy on a fresh plate",
     [](OrientalTouchTest& t) { t.TapAt(t.At(t.plateSource)); },
     [](OrientalTouchTest& t) { return t.Side(0); },
     {ot::kBokChoy},
     true},
    {"bok choy on a plate that has it",
     [](OrientalTouchTest& t) {
       t.DishOn(0, {ot::kFish, ot::kBokChoy}, 196);
     },
     [](OrientalTouchTest& t) { return t.Side(0); },
     {ot::kFish, ot::kBokChoy},
     false},
    {"noodles on a place with no plate laid",
     [](OrientalTouchTest&) {},
     [](OrientalTouchTest& t) { return t.Side(2); },
     {},
     false},
    {"a burnt fish",
     [](OrientalTouchTest& t) { t.TapAt(t.At(t.plateSource)); },
     [](OrientalTouchTest& t) { return t.CookedOn(4, ot::kFish, true); },
     {},
     false},
    {"a green-tea glass",
     [](OrientalTouchTest& t) { t.TapAt(t.At(t.plateSource)); },
     [](OrientalTouchTest& t) { return t.glass; },
     {},
     false},
};

KITCHEN_TEST_P(PlateDropTest, APlateTakesWhatItLacksAndEverythingElseFliesHome) {
  const PlateDropCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    Open();
    c.plate(*this);
    engine::GameObject* source = c.dragged(*this);
    // Read before the drag so that it is the resting position. It holds for taken and refused
    // items alike, because the source object ends up back at its station in both cases.
    const engine::Vector3 home = At(source);
    DragDrop(home, At(PlateObject(0)));
    // This has to be checked before the wait below. Once the hand has emptied, an item that was
    // taken and one that flew home look the same from here.
    EXPECT_EQ(!kitchen->selectedObject, c.takenAtOnce);
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_EQ(Dish(0)->ingredientIDs, c.dishAfter);
    EXPECT_FLOAT_EQ(At(source).x, home.x) << "the station's item is home again";
    EXPECT_FLOAT_EQ(At(source).y, home.y);
  }
}
KITCHEN_CASES(Drops, PlateDropTest, kitchenkit::CasesIn(kPlateDrops));

// The food object outlives its use: after the plate takes the tofu, the same object is back at pan
// 2 with no sprite, and the pan counts as empty.
TEST_F(ReleaseTest, AProteinThatWentOnAPlateFreesItsPanAndShowsItsLayer) {
  Open();
  LayPlate();
  engine::GameObject* food = CookedOn(2, ot::kTofu);
  DragDrop(At(food), At(PlateObject(0)));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(Pan(2)->isEmpty);
  EXPECT_TRUE(Layer(0, "T")->activeSelf());
  EXPECT_EQ(Dish(0)->productID, 189);
  EXPECT_FLOAT_EQ(At(food).x, At(PanObject(2)).x);
  EXPECT_EQ(SpriteNameOf(food), "") << "the pan shows nothing once its piece is used";
}

// The plate already holds tofu, so a second protein is refused. The pan's isIngredientInHand stays
// true for the whole flight and drops only on landing, which is why it is read once before the
// wait and once after it.
TEST_F(ReleaseTest, AProteinSentBackGoesOnFryingInItsPan) {
  Open();
  DishOn(0, {ot::kTofu}, 189);
  engine::GameObject* steak = CookedOn(9, ot::kSteak);
  DragDrop(At(steak), At(PlateObject(0)));
  ASSERT_TRUE(kitchen->selectedObject) << "refused: it flies home";
  EXPECT_TRUE(Pan(9)->isIngredientInHand);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(Pan(9)->isIngredientInHand) << "the pan has it again";
  EXPECT_FALSE(Pan(9)->isEmpty);
  EXPECT_EQ(steak->name(), "Steak");
  EXPECT_FLOAT_EQ(At(steak).x, At(PanObject(9)).x);
}

TEST_F(ReleaseTest, ADropOnAPlateRunsTheDishChecksTheMissionsRead) {
  Open();
  // The list starts with another dish's id, so the expected "190,189," shows that the drop appends
  // to what is there and does not overwrite it.
  AsianKitchenManager::set_itemIDAsiaStreat("190,");
  LayPlate();
  // Cleared after the plate is laid, so the mission check found below can only come from the drop.
  calls.Clear();
  DragDrop(At(CookedOn(0, ot::kTofu)), At(PlateObject(0)));
  EXPECT_TRUE(Global::isMainDishMadeInKitchen);
  EXPECT_EQ(AsianKitchenManager::itemIDAsiaStreat(), "190,189,");
  EXPECT_EQ(Global::MakeEverySingleAsianDish(), 1);
  EXPECT_FALSE(Global::isFillTheTabletopWithDifferentAsianDishes) << "three places are still empty";
  EXPECT_TRUE(calls.Has("Missions.CheckMissions"));

  // These three dishes are put down directly, with no release, so their ids join the list only at
  // the next drop.
  DishOn(1, {ot::kFish}, 190);
  DishOn(2, {ot::kSteak}, 191);
  DishOn(3, {ot::kTofu, ot::kNoodles}, 192);
  DragDrop(At(Side(0)), At(PlateObject(0)));
  EXPECT_EQ(Dish(0)->productID, 193) << "tofu and bok choy";
  EXPECT_TRUE(Global::isFillTheTabletopWithDifferentAsianDishes);
  // The drop turns place 0 from 189 into 193, then the ids not yet listed are added in place
  // order: 193 from place 0, nothing from place 1 because 190 is already there, 191 from place 2
  // and 192 from place 3. The earlier 189 stays although no plate holds it any more.
  EXPECT_EQ(AsianKitchenManager::itemIDAsiaStreat(), "190,189,193,191,192,");
}

struct NinePanCase {
  const char* what;
  int filled;
  bool oneHidden;
  bool oneLocked;
  bool flag;
};
class NinePanTest : public OrientalTouchTest, public kitchenkit::WithCase<NinePanCase> {};

// Only pans that are filled, shown and unlocked count. Nine filled with one hidden or one locked
// leaves eight, which is not enough, while twelve shows that the limit is a minimum and not an
// exact number.
const NinePanCase kNinePans[] = {
    {"nine pans frying", 9, false, false, true},     {"eight pans frying", 8, false, false, false},
    {"nine with one hidden", 9, true, false, false}, {"nine with one locked", 9, false, true, false},
    {"all twelve", 12, false, false, true},
};

KITCHEN_TEST_P(NinePanTest, AReleaseWithMoreThanEightPansInUseClearsTheNinePanFlag) {
  const NinePanCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    Open();
    // Marking the pan record as not empty is enough here; no food object is needed for the pan to
    // count as in use.
    for (int p = 0; p < c.filled; ++p) Pan(p)->isEmpty = false;
    if (c.oneHidden) PanObject(0)->SetActive(false);
    if (c.oneLocked) Pan(1)->isUnlocked = false;
    // The tap on the bin carries no item. It is there to produce a release, and the pan check runs
    // as part of that release.
    TapAt(At(kitchen->dustbin.get()));
    EXPECT_EQ(Global::IsAsianNinePanAreUsedOnce(), c.flag);
  }
}
KITCHEN_CASES(Pans, NinePanTest, kitchenkit::CasesIn(kNinePans));

TEST_F(ReleaseTest, ACustomerNeverTakesAProteinOrServesWhileWalking) {
  Open();
  // The guest wants green tea, so when the glass is refused further down, the reason is the
  // walking and not a wrong order.
  kitchenkit::Guest guest = Seat(0, {ot::kGreenTea});
  engine::GameObject* fish = CookedOn(4, ot::kFish);
  DragDrop(At(fish), At(guest.figure));
  ASSERT_TRUE(kitchen->selectedObject) << "a protein goes on a plate first: it flies back";
  // The hand must be empty before the next drag can pick up the glass.
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FLOAT_EQ(At(fish).x, At(PanObject(4)).x);

  guest.move->isComing = true;
  DragDrop(At(glass), At(guest.figure));
  EXPECT_TRUE(kitchen->selectedObject) << "a customer still walking in takes nothing";
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(glass->GetComponent<engine::SpriteRenderer>()->enabled()) << "the glass shows again";
}

TEST_F(ReleaseTest, ATimeUpReleaseSendsTheItemHomeWithoutPlacingIt) {
  Open();
  LayPlate();
  auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  session->timeRemaining = 0;
  engine::GameObject* food = CookedOn(0, ot::kTofu);
  // Nine pans in use would set the flag on an ordinary release, as the nine-pan cases show. That
  // makes the false value below proof that this release stopped before its checks.
  for (int p = 0; p < 9; ++p) Pan(p)->isEmpty = false;
  DragDrop(At(food), At(PlateObject(0)));
  EXPECT_TRUE(Dish(0)->ingredientIDs.empty()) << "nothing goes on a plate once the time is up";
  EXPECT_FALSE(Global::IsAsianNinePanAreUsedOnce()) << "the release ends before its checks";
  Step(60);
  EXPECT_FLOAT_EQ(At(food).x, At(PanObject(0)).x) << "flown home";
  EXPECT_FLOAT_EQ(At(food).y, At(PanObject(0)).y);
}

// What the drag enlarges under a held protein or side.
struct HighlightCase {
  const char* what;
  std::vector<int> dish;  // place 0's ids
  std::function<engine::GameObject*(OrientalTouchTest&)> held;
  bool grows;
};
class DragHighlightTest : public OrientalTouchTest, public kitchenkit::WithCase<HighlightCase> {};

// The burnt steak is held over a plate with no ingredients, which lacks everything, so only its
// being burnt keeps the plate from growing.
const HighlightCase kHighlights[] = {
    {"tofu over a plate with only a side",
     {ot::kNoodles},
     [](OrientalTouchTest& t) { return t.CookedOn(0, ot::kTofu); },
     true},
    {"tofu over a plate with fish", {ot::kFish}, [](OrientalTouchTest& t) { return t.CookedOn(0, ot::kTofu); }, false},
    {"bok choy over a plate without it", {ot::kTofu}, [](OrientalTouchTest& t) { return t.Side(0); }, true},
    {"bok choy over a plate with it", {ot::kTofu, ot::kBokChoy}, [](OrientalTouchTest& t) { return t.Side(0); }, false},
    {"soy gravy over a plate with bok choy",
     {ot::kTofu, ot::kBokChoy},
     [](OrientalTouchTest& t) { return t.Side(1); },
     true},
    {"a burnt steak enlarges no plate",
     {},
     [](OrientalTouchTest& t) { return t.CookedOn(8, ot::kSteak, true); },
     false},
    {"a glass enlarges no plate", {ot::kTofu}, [](OrientalTouchTest& t) { return t.glass; }, false},
};

KITCHEN_TEST_P(DragHighlightTest, APlateGrowsUnderAnItemItLacks) {
  const HighlightCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    Open();
    DishOn(0, c.dish);
    engine::GameObject* held = c.held(*this);
    touch.DownWorld(At(held));
    touch.DragToWorld({0, 1.5f, 0});
    touch.DragToWorld(At(PlateObject(0)));
    const float rest = kitchen->platesOrignalScale;
    // The growth is expected as 0.125 on top of the resting scale: a plate resting at 1.0 shows
    // 1.125.
    EXPECT_FLOAT_EQ(PlateObject(0)->transform()->localScale().x, c.grows ? rest + 0.125f : rest);
    touch.Up();
    // Checked for plates that grew and plates that did not, and whether or not the release put the
    // item on the plate.
    EXPECT_FLOAT_EQ(PlateObject(0)->transform()->localScale().x, rest) << "the release puts every plate back";
  }
}
KITCHEN_CASES(Plates, DragHighlightTest, kitchenkit::CasesIn(kHighlights));

TEST_F(ReleaseTest, AGrownPlateShrinksBackUnderAPlateThatCannotTakeTheItem) {
  Open();
  DishOn(0, {ot::kNoodles});
  DishOn(1, {ot::kFish});
  touch.DownWorld(At(CookedOn(0, ot::kTofu)));
  touch.DragToWorld(At(PlateObject(0)));
  ASSERT_FLOAT_EQ(PlateObject(0)->transform()->localScale().x, 1.125f);
  // The drag goes straight from one plate to the next with no stop on empty ground, so the move
  // onto the second plate must itself shrink the first one.
  touch.DragToWorld(At(PlateObject(1)));
  EXPECT_FLOAT_EQ(PlateObject(0)->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(PlateObject(1)->transform()->localScale().x, 1.0f);
  // The remembered plate has to be dropped along with the growth, otherwise the kitchen would
  // still refer to a plate that is back at rest.
  EXPECT_FALSE(kitchen->scaledPlatformPlate);
  touch.Up();
}

TEST_F(ReleaseTest, WithThePuddingsUsedUpEachReleaseShowsTheRefillButton) {
  Open();
  PuddingTray(4, 0);
  Step();
  // Hidden by hand after the step, so that only the release that follows can be what shows it
  // again.
  kitchen->refillSpecialItem->SetActive(false);
  TapAt(At(kitchen->dustbin.get()));
  EXPECT_TRUE(kitchen->refillSpecialItem->activeSelf());
  EXPECT_FALSE(tray->shadowObj[0]->activeSelf());
}

TEST_F(ReleaseTest, TheBinsLidOpensOnlyUnderTheItem) {
  Open();
  engine::GameObject* lidOpen = kitchen->dustbin->transform()->Find("open")->gameObject();
  // The noodles are carried over the bin but never let go there, so the lid is seen to follow the
  // drag alone. They are released over place 0, where the lid must stay shut.
  touch.DownWorld(At(Side(2)));
  touch.DragToWorld(At(kitchen->dustbin.get()));
  EXPECT_TRUE(lidOpen->activeSelf());
  touch.DragToWorld({0, 1.5f, 0});
  touch.DragToWorld(At(PlateObject(0)));
  EXPECT_FALSE(lidOpen->activeSelf());
  touch.Up();
  EXPECT_FALSE(lidOpen->activeSelf());
}

}  // namespace
