// The pizza kitchen's drag, release, flight home and dust bin through the
// router: where a dropped copy goes, what flies back (and how it arrives),
// and what a throw costs.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/pizza/PizzaTouchFixture.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/global/Global.h"

namespace {

using pizzatest::PizzaTouchTest;

// Drives the pizza kitchen with touches and checks where a lifted copy ends up: used on a target,
// thrown in the dust bin, or flown back to its source. The tests open the kitchen with
// OpenForTouch, set food out, then press, drag and release at positions read from the objects
// themselves. An empty kitchen->selectedObject right after a release means the copy was consumed;
// one still set means it is flying home, and RunUntilHandEmpty waits for it to land. OpenForTouch
// has to run before the station helpers, because they reach into the kitchen it builds.
class ReleaseTest : public PizzaTouchTest {
 protected:
  // A base on plate 0 and a cheese dropped on it: a raw pizza with cheese.
  void CheesePizzaOnPlate0() {
    // The base has to lie on plate 0 before the cheese is dropped, or the cheese has no pizza to
    // join.
    TapAt(At(RoundBase()));
    DragDrop(At(Cheese()), At(PlateObject(0)));
  }
};

TEST_F(ReleaseTest, AToppingDroppedOnAPizzaJoinsItAndIsUsedUp) {
  OpenForTouch();
  CheesePizzaOnPlate0();
  // The comparison is ordered: base 7 first, cheese 10 after it, so a topping recorded twice or
  // ahead of its base fails as well.
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, (std::vector<int>{7, 10}));
  EXPECT_FALSE(kitchen->selectedObject) << "the cheese copy is used up, not flown back";
  EXPECT_TRUE(Layer(0, 0, 10)->activeSelf());
}

TEST_F(ReleaseTest, ADroppedCopyThatFitsNoTargetFliesHomeAndIsPutAway) {
  OpenForTouch();
  // A topping dropped on a customer is never served: the customer shakes, the topping flies home.
  pizzatest::Guest guest = Seat(0, {pizzatest::kRoundCheese});
  DragDrop(At(Cheese()), At(guest.figure));
  EXPECT_TRUE(kitchen->selectedObject) << "still in the air";
  // The order count is read both during the flight and after the landing, so a serve set off by
  // the arrival would be caught too.
  EXPECT_EQ(guest.live->numberOfItemOrdered, 1);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(guest.live->numberOfItemOrdered, 1);
  EXPECT_EQ(Cheese()->transform()->position().x, At(Cheese()).x) << "the bowl never moved";
}

// One drop of plate 0's pizza on oven slot 0: cheese and ovenLocked set the scene, bakes is the
// expected result. Each refused row breaks a single condition, so a failure points at the check
// that stopped working.
struct OvenCase {
  const char* what;
  bool cheese;
  bool ovenLocked;
  bool bakes;
};
class OvenDropTest : public PizzaTouchTest, public kitchenkit::WithCase<OvenCase> {};
const OvenCase kOvenCases[] = {
    {"raw with cheese into a free slot", true, false, true},
    {"no cheese", false, false, false},
    {"a locked slot", true, true, false},
};

KITCHEN_TEST_P(OvenDropTest, TheOvenTakesOnlyARawPizzaWithCheese) {
  const OvenCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    OpenForTouch();
    TapAt(At(RoundBase()));
    if (c.cheese) DragDrop(At(Cheese()), At(PlateObject(0)));
    // Lock and emptiness are both set by hand, so in the locked row the lock is the only thing
    // that can turn the pizza away.
    Oven(0)->isUnlocked = !c.ovenLocked;
    Oven(0)->isEmpty = true;
    DragDrop(At(PlateItem(0)), At(OvenObject(0)));
    if (c.bakes) {
      EXPECT_FALSE(Oven(0)->isEmpty);
      EXPECT_TRUE(Oven(0)->isBaking);
      EXPECT_TRUE(PlateObject(0)->GetComponent<PlateDetails>()->isEmpty) << "the plate is free again";
      EXPECT_FALSE(kitchen->selectedObject);
    } else {
      // The slot must stay empty while the refused pizza is still in the air; the plate is looked
      // at only after the landing.
      EXPECT_TRUE(Oven(0)->isEmpty);
      EXPECT_TRUE(kitchen->selectedObject) << "refused: it flies home";
      ASSERT_TRUE(RunUntilHandEmpty());
      EXPECT_TRUE(PlateItem(0)->activeSelf()) << "home again on its plate";
      EXPECT_FALSE(PlateObject(0)->GetComponent<PlateDetails>()->isEmpty);
    }
  }
}
KITCHEN_CASES(Ovens, OvenDropTest, kitchenkit::CasesIn(kOvenCases));

// A plate place's picture goes while its pizza is lifted and comes back once
// the pizza has left it, whichever way it went: it used to stay off for the
// rest of the level after a pizza went into the oven or onto another plate.
struct LeftPlateCase {
  const char* what;
  // Only the customer row uses a baked pizza, since an unbaked one is not accepted as a serve.
  bool baked;  // a baked pizza served, else a raw one with cheese
  // Also the index into the targets array of the test, so the two have to be changed together.
  int to;      // 0: the oven, 1: plate 1, 2: the customer, 3: nowhere (it flies home)
};
class LeftPlateTest : public PizzaTouchTest, public kitchenkit::WithCase<LeftPlateCase> {};
const LeftPlateCase kLeftPlateCases[] = {
    {"into the oven", false, 0},
    {"onto another plate", false, 1},
    {"served", true, 2},
    {"flown home", false, 3},
};

KITCHEN_TEST_P(LeftPlateTest, APlateShowsItsPictureAgainOnceItsPizzaHasLeftIt) {
  const LeftPlateCase& c = GetParam();
  SCOPED_TRACE(c.what);
  OpenForTouch();
  // Seated in every row because the target list needs a figure to point at; the order matches the
  // baked pizza, so the customer row really serves.
  pizzatest::Guest guest = Seat(0, {pizzatest::kRoundCheese});
  if (c.baked) {
    // Puts a finished pizza straight on the plate, priced 20 with 3 XP. No touch built it, so its
    // item is switched on by hand.
    Pizza(0, pizzatest::kRoundCheese, 20, 3);
    PlateItem(0)->SetActive(true);
  } else {
    RawCheesePizza();
  }
  Oven(0)->isUnlocked = true;
  Oven(0)->isEmpty = true;
  auto* picture = PlateObject(0)->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(picture, nullptr);
  // The picture has to be on before the lift, or the last check would say nothing about what the
  // drag did to it.
  ASSERT_TRUE(picture->enabled());
  // In the order of LeftPlateCase::to: oven, plate 1, customer, and a point away from the targets
  // for the flight home.
  const engine::Vector3 targets[] = {At(OvenObject(0)), At(PlateObject(1)), At(guest.figure), {6.0f, -4.5f, 0}};
  DragDrop(At(PlateItem(0)), targets[c.to]);
  ASSERT_TRUE(RunUntilHandEmpty());
  if (c.to == 3) {
    EXPECT_TRUE(PlateItem(0)->activeSelf()) << "home again on its plate";
  } else {
    EXPECT_TRUE(PlateObject(0)->GetComponent<PlateDetails>()->isEmpty) << "the pizza did not leave the plate";
  }
  EXPECT_TRUE(picture->enabled()) << "the plate is drawn without its picture";
}
KITCHEN_CASES(Ways, LeftPlateTest, kitchenkit::CasesIn(kLeftPlateCases));

TEST_F(ReleaseTest, APizzaThatMissesTheOvenInTheLessonTakesTheLessonBackAStep) {
  OpenForTouch();
  CheesePizzaOnPlate0();
  // The lesson is placed by hand at its ready-for-baking step, and the recorded messages are then
  // cleared so the exact lists below hold only what this one drag causes.
  onBoarding->playing = true;
  onBoarding->pizzaFirstTime = true;
  onBoarding->current = InGameBoardingIDs::roundPizzaReadyForBakingMsg;
  onBoarding->previous = InGameBoardingIDs::roundPizzaReadyForBakingMsg;
  onBoarding->displayed.clear();
  onBoarding->hidden.clear();
  // Lifted: the lesson asks for the oven; dropped over nothing: it asks again for the lift.
  DragDrop(At(PlateItem(0)), {6.0f, -4.5f, 0});
  using Id = InGameBoardingIDs;
  // The lift hides the ready message and shows the oven one; the miss hides the oven one and shows
  // the ready one again. That is why the two lists mirror each other.
  EXPECT_EQ(onBoarding->hidden, (std::vector<Id>{Id::roundPizzaReadyForBakingMsg, Id::roundPizzaPlaceInTheOvenMsg}));
  EXPECT_EQ(onBoarding->displayed, (std::vector<Id>{Id::roundPizzaPlaceInTheOvenMsg, Id::roundPizzaReadyForBakingMsg}));
  EXPECT_TRUE(Global::IsFTUE031_L2_FTUEPutItInTheOven_DragStart());
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(PlateItem(0)->activeSelf()) << "the pizza is back on its plate";
}

TEST_F(ReleaseTest, AReleaseWithoutMovingIsATapTheSourceShowsAgain) {
  OpenForTouch();
  CheesePizzaOnPlate0();
  // Pressing alone already lifts: the copy is in the hand and the plate's item is hidden before
  // any movement.
  touch.DownWorld(At(PlateItem(0)));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_FALSE(PlateItem(0)->activeSelf()) << "lifted off its plate";
  touch.Up();
  // Read before any frame is run, so the source has to reappear in the release itself and not when
  // the copy lands.
  EXPECT_TRUE(PlateItem(0)->activeSelf());
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, (std::vector<int>{7, 10}));
}

TEST_F(ReleaseTest, ACopyWhoseSourceWasDestroyedOnTheWayHomeEndsQuietly) {
  OpenForTouch();
  auto* wings = Item("Appetizer0", pizzatest::kChickenWings, 6, 1);
  scene.Object("WingsHolder", At(wings))->transform();
  touch.DownWorld(At(wings));
  ASSERT_TRUE(kitchen->selectedObject);
  // The copy is called "Appetizer" although its source is "Appetizer0": the digit is not carried
  // over.
  EXPECT_EQ(kitchen->selectedObject->name(), "Appetizer");
  touch.DragToWorld({0, 1.5f, 0});
  touch.DragToWorld({0.5f, 1.0f, 0});
  touch.Up();  // over nothing: it flies home
  ASSERT_TRUE(kitchen->selectedObject);
  // Destroyed while the copy is under way, so the flight has to finish with no source left to show
  // again.
  engine::Destroy(wings);
  ASSERT_TRUE(RunUntilHandEmpty());
  // Object and flag must both be cleared, because the second half of this test lifts another item
  // with the same hand.
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);

  // A copy itself gone on the way ends the flight without an arrival.
  auto* other = Item("Appetizer1", pizzatest::kChickenWings, 6, 1);
  touch.DownWorld(At(other));
  touch.DragToWorld({0, 1.5f, 0});
  touch.Up();
  ASSERT_TRUE(kitchen->selectedObject);
  engine::Destroy(kitchen->selectedObject.get());
  Step(30);
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(ReleaseTest, AReturningIcedTeaSoundsItsGlassWithoutHavingBeenDraggedFar) {
  OpenForTouch();
  auto* holder = scene.Object("TeaHolder", {5.0f, -2.0f, 0});
  auto* glass = Item("Main Beverage", pizzatest::kPeachIcedTea, 4, 1, holder);
  for (int i = 0; i < 3; ++i) scene.Object("HolderPart" + std::to_string(i), {}, holder);
  touch.DownWorld(At(glass));
  ASSERT_TRUE(kitchen->selectedObject);
  // The glass is hidden by its renderer being turned off, while a plate's item is deactivated, so
  // this reads enabled() and not activeSelf().
  EXPECT_FALSE(glass->GetComponent<engine::SpriteRenderer>()->enabled()) << "the glass is in the hand";
  // Forgets the sounds of the lift, so the two heard below can only come from the release and the
  // return.
  sound.Clear();
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_DELIVERY));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_GLASS_RETURN));
  EXPECT_TRUE(glass->GetComponent<engine::SpriteRenderer>()->enabled());
}

TEST_F(ReleaseTest, AFlightHomeCovers25UnitsASecondAndArrivesWithinHalfAUnit) {
  OpenForTouch();
  auto* wings = Item("Appetizer0", pizzatest::kChickenWings, 6, 1);
  const engine::Vector3 home = At(wings);
  touch.DownWorld(home);
  touch.DragToWorld(home + engine::Vector3{-2.5f, 1.0f, 0});
  // The drag ends exactly 5 units left of home. Arrival counts from half a unit away, which leaves
  // the 4.5 units timed below.
  touch.DragToWorld(home + engine::Vector3{-5.0f, 0.0f, 0});
  touch.Up();
  ASSERT_TRUE(kitchen->selectedObject);
  // 4.5 units to cover at 25 a second: about 0.18 s, 11 frames at 60 a second.
  int frames = 0;
  // The cap ends the loop if the copy never lands; the upper bound then fails instead of the test
  // hanging.
  while (kitchen->selectedObject && frames < 100) {
    Step();
    ++frames;
  }
  // The window is tight enough to notice a changed speed: at 20 units a second the flight takes
  // 13.5 frames, at 30 only 9, and both fall outside.
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 13);
}

struct ThrowCase {
  const char* what;
  const char* held;  // "cheese", "tea", "wings", "truffle", "pizza"
  bool superChef;
  int price;  // -1: the tray piece's own price
};
class DustBinTest : public PizzaTouchTest, public kitchenkit::WithCase<ThrowCase> {};

const ThrowCase kThrows[] = {
    {"a topping costs its ingredient price at the bought level", "cheese", false, 3},
    {"in super-chef mode too", "cheese", true, 3},
    {"an iced tea its product price", "tea", false, 4},
    {"a plate of wings", "wings", false, 6},
    {"a truffle piece its product price", "truffle", false, -1},
    {"a raw pizza what its plate holds", "pizza", false, 1},
};

KITCHEN_TEST_P(DustBinTest, AThrowCostsTheItemsPriceAndCountsADiscard) {
  const ThrowCase& c = GetParam();
  SCOPED_TRACE(c.what);
  // The cheese bought at level 2 (price 3); in super-chef mode the bowl's name reads level 3.
  upgrades->Ingredient(PizzaKitchenManager::kStreet, 3, 2, 0, {1, 2, 3, 4});
  // Holds super-chef mode for the whole test when the row asks for it, and is filled before
  // OpenForTouch so the kitchen opens in that mode.
  std::optional<kitchenkit::SuperChefLevel> superChef;
  if (c.superChef) superChef.emplace();
  OpenForTouch();
  const int level = PizzaKitchenManager::IngredientLevel(3);
  // OpenForTouch switched on the level 0 bowl; it goes off before the bought level's bowl comes
  // on, so a single cheese bowl is shown.
  kitchen->pizzaCheese[0]->SetActive(false);
  kitchen->pizzaCheese[static_cast<size_t>(level)]->SetActive(true);
  engine::GameObject* source = nullptr;
  // Copied into a std::string so that the comparisons below compare text and not pointers.
  const std::string held = c.held;
  if (held == "cheese") {
    source = kitchen->pizzaCheese[static_cast<size_t>(level)].get();
  } else if (held == "tea") {
    source = Item("Main Beverage", pizzatest::kPeachIcedTea, 4, 1, scene.Object("TeaHolder", {5, -2, 0}));
  } else if (held == "wings") {
    source = Item("Appetizer0", pizzatest::kChickenWings, 6, 1, scene.Object("WingsHolder", {5, -2, 0}));
  } else if (held == "truffle") {
    TruffleTray(8, 8);
    engine::GameObject* trayObject = tray->gameObject();  // the pieces' holder
    Step();
    source = trayObject->transform()->GetChild(0)->gameObject();
  } else {
    // A base with no cheese, so the plate holds one ingredient and the row expects a price of 1.
    TapAt(At(RoundBase()));
    source = PlateItem(0);
  }
  // Read before the throw, while the piece certainly still exists.
  const int price = c.price >= 0 ? c.price : source->GetComponent<ProductDetails>()->price;
  // The zero-earnings flag checked below depends on the level having earned nothing at the moment
  // of the throw.
  LevelEarnings::OfThisRun().SetOutright(0);
  // The counter is static, so the test compares the change and not an absolute value.
  const int discardsBefore = Global::discardDishesIntoDustbinInALevel;
  DragDrop(At(source), At(kitchen->dustbin.get()));
  EXPECT_FALSE(kitchen->selectedObject) << "thrown away, not flown home";
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, discardsBefore + 1);
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(price));
  if (held == "pizza") {
    EXPECT_TRUE(PlateObject(0)->GetComponent<PlateDetails>()->isEmpty) << "the plate is free";
    EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
  }
  if (held == "truffle") {
    // The tray was filled with 8, so one thrown piece leaves 7.
    EXPECT_EQ(Global::ChocolateTruffleCount(), 7);
  }
}
KITCHEN_CASES(Throws, DustBinTest, kitchenkit::CasesIn(kThrows));

TEST_F(ReleaseTest, PressingTheDustBinWithNothingHeldChangesNothing) {
  OpenForTouch();
  const int discardsBefore = Global::discardDishesIntoDustbinInALevel;
  TapAt(At(kitchen->dustbin.get()));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, discardsBefore);
  // A throw would have written a minus sign and a price here; the empty text shows that nothing
  // was charged.
  EXPECT_EQ(kitchen->scoreDeduction->text(), "");
}

}  // namespace
