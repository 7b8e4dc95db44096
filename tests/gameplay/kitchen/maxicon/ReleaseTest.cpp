// The tex-mex kitchen's drag, release and flight home through the router:
// what a plate, a food-warmer slot and a customer take, what flies back and
// how it arrives, what the drag enlarges, and the churros refill button.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenFixture.h"
#include "state/global/Global.h"

namespace {

using maxicontest::MaxiconKitchenTest;

// Fixture for the single-scenario tests; the table-driven tests below derive from the base fixture
// directly, because each pairs it with its own case type. Nothing is opened here, so a test must
// call Open() before it touches a station.
class ReleaseTest : public MaxiconKitchenTest {
 protected:
  // Plate `plate` laid out by a touch on the plate source.
  void LayOut() { TapAt(At(plateSource)); }
  // The bool has to be asserted by the caller: a false result means the hand still holds
  // something, and checks on what arrived home would then be meaningless.
  bool HandEmptyAfterFlight() { return RunUntilHandEmpty(); }
};

// A drop on a plate, by what is dropped and what the plate holds.
struct PlateDropCase {
  const char* what;
  std::function<void(MaxiconKitchenTest&)> plate;                   // plate 0 made ready
  // Runs after plate has run, so it can rely on the kitchen being open and plate 0 being ready. It
  // may create the item, as CookedOn does, and returns the object whose position starts the drag.
  std::function<engine::GameObject*(MaxiconKitchenTest&)> dragged;  // the object pressed
  std::vector<int> dishAfter;                                       // plate 0's ids once all has settled
  // True also relaxes the final visibility check, since a used pan item may stay hidden whereas a
  // refused one must be showing again.
  bool takenAtOnce;                                                 // nothing in the hand right after the drop
};
class PlateDropTest : public MaxiconKitchenTest, public kitchenkit::WithCase<PlateDropCase> {};

// In the ids, 14 is the quesadilla, 15 the chicken steak, 16 the chimichanga and 19 the rice that
// Bowl(2) gives. An empty dishAfter covers both a plate that was never laid out and one that was
// laid out but refused the item.
const PlateDropCase kPlateDrops[] = {
    {"a cooked quesadilla on an empty laid-out plate",
     [](MaxiconKitchenTest& t) { t.TapAt(t.At(t.plateSource)); },
     [](MaxiconKitchenTest& t) { return t.CookedOn(0, 14); },
     {14},
     true},
    {"a chicken steak on a plate with a quesadilla",
     [](MaxiconKitchenTest& t) { t.DishOn(0, {14}); },
     [](MaxiconKitchenTest& t) { return t.CookedOn(4, 15); },
     {14},
     false},
    {"a topping on a dish",
     [](MaxiconKitchenTest& t) { t.DishOn(0, {15}); },
     [](MaxiconKitchenTest& t) { return t.Bowl(2); },
     {15, 19},
     true},
    {"the same topping twice",
     [](MaxiconKitchenTest& t) {
       // The rice is already in the dish, so dropping Bowl(2) must leave {15, 19} and not produce
       // {15, 19, 19}.
       t.DishOn(0, {15, 19});
     },
     [](MaxiconKitchenTest& t) { return t.Bowl(2); },
     {15, 19},
     false},
    {"a topping on a plate never laid out",
     [](MaxiconKitchenTest&) {},
     [](MaxiconKitchenTest& t) { return t.Bowl(1); },
     {},
     false},
    {"a burnt item",
     [](MaxiconKitchenTest& t) { t.TapAt(t.At(t.plateSource)); },
     [](MaxiconKitchenTest& t) { return t.CookedOn(8, 16, true); },
     {},
     false},
    {"a smoothie",
     [](MaxiconKitchenTest& t) { t.TapAt(t.At(t.plateSource)); },
     [](MaxiconKitchenTest& t) { return t.glass; },
     {},
     false},
};

KITCHEN_TEST_P(PlateDropTest, APlateTakesWhatMakesItADishAndEverythingElseFliesHome) {
  const PlateDropCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    Open();
    c.plate(*this);
    engine::GameObject* source = c.dragged(*this);
    // Read before the drag, because the same object is compared with this position once everything
    // has settled.
    const engine::Vector3 home = At(source);
    DragDrop(home, At(PlateObject(0)));
    // Checked before any further frames run. An accepted item leaves the hand within the release
    // itself, while a refused one is still held as it starts its flight, so waiting first would
    // make both look alike.
    EXPECT_EQ(!kitchen->selectedObject, c.takenAtOnce);
    ASSERT_TRUE(RunUntilHandEmpty());
    // Compared after the flight, so a refused item that altered the dish on its way home would be
    // caught as well.
    EXPECT_EQ(Dish(0)->ingredientIDs, c.dishAfter);
    EXPECT_FLOAT_EQ(At(source).x, home.x) << "the station's item is home again";
    EXPECT_TRUE(source->activeSelf() || c.takenAtOnce);
  }
}
KITCHEN_CASES(Drops, PlateDropTest, kitchenkit::CasesIn(kPlateDrops));

TEST_F(ReleaseTest, AMainItemThatWentOnAPlateFreesItsPan) {
  Open();
  LayOut();
  engine::GameObject* food = CookedOn(2, 14);
  // Drops the sounds made by laying out the plate and preparing the pan, so that the pour sound
  // checked at the end can come only from the drop.
  sound.Clear();
  DragDrop(At(food), At(PlateObject(0)));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(Pan(2)->isEmpty);
  EXPECT_TRUE(Piece(0, "Q")->activeSelf());
  // The pan's food object outlives the drop: it goes back to its pan with no sprite, which is why
  // both its position and its empty sprite name are checked. Code holding this pointer must not
  // take its existence to mean there is food on the pan.
  EXPECT_FLOAT_EQ(At(food).x, At(PanObject(2)).x);
  EXPECT_EQ(SpriteNameOf(food), "") << "the pan shows nothing once its item is used";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_POUR_SAUCE));
}

// The plate already has a main item (14), so the steak (15) is refused. The pan has to stay
// reserved during the flight: isIngredientInHand is still true just after the release and is
// cleared only on arrival, while isEmpty must be false at the end.
TEST_F(ReleaseTest, AMainItemSentBackGoesOnCookingOnItsPan) {
  Open();
  LayOut();
  DishOn(0, {14});
  engine::GameObject* steak = CookedOn(5, 15);
  DragDrop(At(steak), At(PlateObject(0)));
  ASSERT_TRUE(kitchen->selectedObject) << "refused: it flies home";
  EXPECT_TRUE(Pan(5)->isIngredientInHand);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(Pan(5)->isIngredientInHand) << "the pan has it again";
  EXPECT_FALSE(Pan(5)->isEmpty);
  EXPECT_EQ(steak->name(), "ChickenSteak");
  EXPECT_EQ(Dish(0)->ingredientIDs, (std::vector<int>{14})) << "the plate is as it was";
}

// A drop on a food-warmer slot.
struct WarmerCase {
  const char* what;
  std::function<engine::GameObject*(MaxiconKitchenTest&)> dragged;
  bool stored;
};
class WarmerDropTest : public MaxiconKitchenTest, public kitchenkit::WithCase<WarmerCase> {};

// The first two cases cover the two sources a warmer slot accepts, a pan and another slot, and
// each frees its source in a different way. The target is slot 1, so the kept quesadilla starts in
// slot 0.
const WarmerCase kWarmerDrops[] = {
    {"a cooked chimichanga from its pan", [](MaxiconKitchenTest& t) { return t.CookedOn(9, 16); }, true},
    {"a kept quesadilla from the other slot", [](MaxiconKitchenTest& t) { return t.KeptIn(0, 14); }, true},
    {"a burnt quesadilla", [](MaxiconKitchenTest& t) { return t.CookedOn(1, 14, true); }, false},
    {"a topping", [](MaxiconKitchenTest& t) { return t.Bowl(0); }, false},
};

KITCHEN_TEST_P(WarmerDropTest, AFreeWarmerSlotKeepsOnlyACookedMainItem) {
  const WarmerCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    // Set before Open() so that the kitchen is opened with the bought levels in place; both
    // storable items are then expected to carry the price 6.
    IngredientRow(0).upgradeLevel = 1;  // the quesadilla kept at its bought price, 6
    IngredientRow(2).upgradeLevel = 1;
    Open();
    engine::GameObject* source = c.dragged(*this);
    // Name and parent are saved before the drop because a successful move out of a slot renames
    // the source to "Cooked Ingredients", after which the item could no longer be identified by
    // name.
    const std::string name = source->name();
    engine::GameObject* from = engine::ParentOf(source);
    sound.Clear();
    DragDrop(At(source), At(Slot(1)));
    if (c.stored) {
      EXPECT_FALSE(kitchen->selectedObject);
      EXPECT_TRUE(Stored(1)->activeSelf());
      EXPECT_EQ(Stored(1)->name(), name);
      auto* record = Stored(1)->GetComponent<IngredientDetails>();
      // The expected id follows from the saved name: "Chimichanga" gives 16, and the other stored
      // case, a quesadilla, gives 14.
      const int id = name == "Chimichanga" ? 16 : 14;
      EXPECT_EQ(record->ID, id);
      EXPECT_EQ(record->price, 6);
      EXPECT_EQ(record->XP, Ingredients::XPFor(id));
      // Occupancy is expressed through the collider: a filled slot has it disabled, and a free or
      // vacated slot has it enabled.
      EXPECT_FALSE(Slot(1)->GetComponent<engine::BoxCollider>()->enabled()) << "the slot is taken";
      EXPECT_TRUE(sound.Heard(SoundState::SFX_MEX_COSTER));
      EXPECT_FALSE(source->activeSelf());
      ASSERT_NE(from, nullptr);
      // The parent's component tells the two sources apart. A pan reports itself empty, whereas a
      // slot must re-enable its collider and reset its item record to the ID -1 so that it can be
      // filled again.
      if (auto* pan = from->GetComponent<FryingPanDetails>()) {
        EXPECT_TRUE(pan->isEmpty) << "the pan is free for the next one";
      } else {
        EXPECT_TRUE(from->GetComponent<engine::BoxCollider>()->enabled()) << "the slot it left is free again";
        EXPECT_EQ(source->name(), "Cooked Ingredients");
        EXPECT_EQ(source->GetComponent<IngredientDetails>()->ID, -1);
      }
    } else {
      EXPECT_TRUE(kitchen->selectedObject) << "refused: it flies home";
      ASSERT_TRUE(RunUntilHandEmpty());
      EXPECT_FALSE(Stored(1)->activeSelf());
      EXPECT_TRUE(Slot(1)->GetComponent<engine::BoxCollider>()->enabled());
    }
  }
}
KITCHEN_CASES(Warmer, WarmerDropTest, kitchenkit::CasesIn(kWarmerDrops));

// Three drops on one customer with a single smoothie order. The count of ordered items must stay
// at 1 after the quesadilla and after the early smoothie, and fall to 0 only when the same glass
// is offered with isComing cleared.
TEST_F(ReleaseTest, ACustomerNeverTakesAMainItemOrServesWhileWalking) {
  Open();
  maxicontest::Guest guest = Seat(0, {maxicontest::kSmoothie});
  engine::GameObject* food = CookedOn(0, 14);
  DragDrop(At(food), At(guest.figure));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(guest.live->numberOfItemOrdered, 1);
  EXPECT_FLOAT_EQ(At(food).x, At(PanObject(0)).x) << "back on its pan";

  guest.move->isComing = true;
  DragDrop(At(glass), At(guest.figure));
  EXPECT_TRUE(kitchen->selectedObject) << "a customer still walking in is not served";
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(guest.live->numberOfItemOrdered, 1);
  // The glass at the station is hidden through its renderer while its copy is in the hand, so the
  // renderer being on again is what shows the arrival.
  EXPECT_TRUE(glass->GetComponent<engine::SpriteRenderer>()->enabled()) << "the glass is home again";

  guest.move->isComing = false;
  DragDrop(At(glass), At(guest.figure));
  EXPECT_FALSE(kitchen->selectedObject) << "a waiting customer takes it";
  EXPECT_EQ(guest.live->numberOfItemOrdered, 0);
}

TEST_F(ReleaseTest, ATapOnAPickedItemShowsItsSourceAgainAndFliesTheCopyHome) {
  Open();
  DishOn(0, {14, 17}, 100);
  // Picking up a dish hides its holder, and the release without a drag must show it in the same
  // call, before any frame is stepped.
  touch.DownWorld(At(PlateObject(0)));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_FALSE(Holder(0)->activeSelf());
  touch.Up();
  EXPECT_TRUE(Holder(0)->activeSelf()) << "shown again at once";
  // The copy is home already: its flight arrives in the step that starts it.
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  // The dish must survive being picked up and put back, with both ids in their old order.
  EXPECT_EQ(Dish(0)->ingredientIDs, (std::vector<int>{14, 17}));
  EXPECT_TRUE(PlateObject(0)->GetComponent<engine::SpriteRenderer>()->enabled());

  engine::GameObject* food = CookedOn(3, 14);
  TapAt(At(food));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(Pan(3)->isIngredientInHand) << "back on its pan, still cooking";
  EXPECT_FALSE(Pan(3)->isEmpty);
}

TEST_F(ReleaseTest, AFlightHomeCovers25UnitsASecondAndArrivesWithinHalfAUnit) {
  Open();
  const engine::Vector3 home = At(corn);
  touch.DownWorld(home);
  // Two moves make this a real drag instead of a tap; the last one ends exactly 2 units above
  // home, which fixes the length of the flight.
  touch.DragToWorld(home + engine::Vector3{-1.0f, 3.0f, 0});
  touch.DragToWorld(home + engine::Vector3{0.0f, 2.0f, 0});
  touch.Up();  // over nothing: it flies home
  ASSERT_TRUE(kitchen->selectedObject);
  // 2 units at 25 a second, done within half a unit: about 0.06 s, 4 frames at 60 a second.
  int frames = 0;
  // The limit of 100 makes a flight that does not end fail the frame check below instead of
  // hanging the test.
  while (kitchen->selectedObject && frames < 100) {
    Step();
    ++frames;
  }
  // One frame covers 25 / 60, about 0.42 units. The flight needs 2 - 0.5 = 1.5 units, so 1.5 /
  // 0.42 is about 3.6, rounded up to 4 frames; the bounds allow one frame either way.
  EXPECT_GE(frames, 3);
  EXPECT_LE(frames, 5);
  EXPECT_TRUE(corn->GetComponent<engine::SpriteRenderer>()->enabled()) << "the portion shows again";
}

TEST_F(ReleaseTest, AnItemWhoseStationWasDestroyedOnTheWayHomeEndsQuietly) {
  Open();
  engine::GameObject* food = CookedOn(0, 14);
  touch.DownWorld(At(food));
  touch.DragToWorld({0, 1.5f, 0});
  touch.DragToWorld({0.5f, 1.0f, 0});
  touch.Up();
  ASSERT_TRUE(kitchen->selectedObject);
  // Destroyed only after the assertion that the item is still in the hand, so the flight is under
  // way when its destination disappears. The hand must still empty itself, otherwise the next
  // touch in this test could not pick anything up.
  engine::Destroy(PanObject(0));
  ASSERT_TRUE(RunUntilHandEmpty());

  touch.DownWorld(At(glass));
  touch.DragToWorld({0, 1.5f, 0});
  touch.Up();
  ASSERT_TRUE(kitchen->selectedObject);
  engine::Destroy(smoothieHolder);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);

  // A copy itself gone on the way ends the flight without an arrival.
  touch.DownWorld(At(Bowl(1)));
  touch.DragToWorld({0, 1.5f, 0});
  touch.Up();
  ASSERT_TRUE(kitchen->selectedObject);
  engine::Destroy(kitchen->selectedObject.get());
  // Runs well past the length of a normal flight, so that later frames also have to cope with the
  // missing copy.
  Step(30);
  EXPECT_FALSE(kitchen->selectedObject);
}

// What the drag enlarges under a held main item or topping.
struct HighlightCase {
  const char* what;
  std::vector<int> dish;  // plate 0's ids
  std::function<engine::GameObject*(MaxiconKitchenTest&)> held;
  bool grows;
};
class DragHighlightTest : public MaxiconKitchenTest, public kitchenkit::WithCase<HighlightCase> {};

// The rule follows the kind of item held: a main item needs a plate without any main item, so 15
// blocks 14, while a topping is blocked only by itself. On {14, 19} the rice does not enlarge the
// plate but the salad does.
const HighlightCase kHighlights[] = {
    {"a quesadilla over a plate with only a topping",
     {17},
     [](MaxiconKitchenTest& t) { return t.CookedOn(0, 14); },
     true},
    {"a quesadilla over a plate with a main item",
     {15},
     [](MaxiconKitchenTest& t) { return t.CookedOn(0, 14); },
     false},
    {"rice over a plate without rice", {14}, [](MaxiconKitchenTest& t) { return t.Bowl(2); }, true},
    {"rice over a plate with rice", {14, 19}, [](MaxiconKitchenTest& t) { return t.Bowl(2); }, false},
    {"salad over a plate with rice", {14, 19}, [](MaxiconKitchenTest& t) { return t.Bowl(1); }, true},
    {"a smoothie enlarges no plate", {14}, [](MaxiconKitchenTest& t) { return t.glass; }, false},
};

KITCHEN_TEST_P(DragHighlightTest, APlateGrowsUnderAnItemItLacks) {
  const HighlightCase& c = GetParam();
  SCOPED_TRACE(c.what);
  {
    Open();
    DishOn(0, c.dish);
    engine::GameObject* source = c.held(*this);
    touch.DownWorld(At(source));
    touch.DragToWorld(At(PlateObject(0)) + engine::Vector3{0, 0.1f, 0});
    const float scale = PlateObject(0)->transform()->localScale().x;
    // An enlarged plate is its original scale plus 0.125, an added amount and not a factor.
    EXPECT_NEAR(scale, c.grows ? kitchen->platesOrignalScale + 0.125f : kitchen->platesOrignalScale, 1e-4);
    // The item is still held here, so the shrinking must come from the drag leaving the plate and
    // not from the release.
    touch.DragToWorld(At(Slot(0)));
    EXPECT_NEAR(PlateObject(0)->transform()->localScale().x, kitchen->platesOrignalScale, 1e-4)
        << "over anything else it shrinks back";
    touch.Up();
  }
}
KITCHEN_CASES(Highlights, DragHighlightTest, kitchenkit::CasesIn(kHighlights));

TEST_F(ReleaseTest, TheBinsLidOpensOnlyUnderTheItem) {
  Open();
  engine::GameObject* open = kitchen->dustbin->transform()->Find("open")->gameObject();
  touch.DownWorld(At(Bowl(0)));
  touch.DragToWorld(At(kitchen->dustbin.get()));
  EXPECT_TRUE(open->activeSelf());
  touch.DragToWorld(At(PlateObject(3)));
  EXPECT_FALSE(open->activeSelf()) << "over anything else it closes";
  // Opens the lid a second time so that the release happens over the bin, which is a different way
  // to close it from dragging away.
  touch.DragToWorld(At(kitchen->dustbin.get()));
  touch.Up();
  EXPECT_FALSE(open->activeSelf()) << "the release closes it";
}

TEST_F(ReleaseTest, WithTheChurrosUsedUpEachReleaseShowsTheRefillButton) {
  Open();
  ChurrosTray(8, 0);
  Step();
  // Switched on by hand so that the later check has something to detect; the release must turn the
  // shadow off as well as show the button.
  tray->shadowObj[0]->SetActive(true);
  // The touch is on a topping bowl, unrelated to the churros, because the button has to appear on
  // a release of something else too.
  TapAt(At(Bowl(0)));
  EXPECT_TRUE(kitchen->refillSpecialItem->activeSelf());
  EXPECT_FALSE(tray->shadowObj[0]->activeSelf());
  ASSERT_TRUE(RunUntilHandEmpty());
}

TEST_F(ReleaseTest, TheTableTopCheckWantsADifferentDishOnEveryPlate) {
  Open();
  struct Case {
    const char* what;
    std::vector<int> products;  // per plate; -1 empty
    bool different;
  };
  const Case cases[] = {
      {"four different dishes", {1, 2, 3, 4}, true},
      {"two the same", {1, 2, 2, 4}, false},
      {"one plate empty", {1, 2, -1, 4}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case overwrites all four plates, so nothing carries over from the case before. In {1,
    // 2, -1, 4} the values all differ, yet the result must be false because -1 marks an empty
    // plate.
    for (int p = 0; p < 4; ++p) Dish(p)->productID = c.products[static_cast<size_t>(p)];
    EXPECT_EQ(kitchen->CheckTableTopForDifferentDishesl(), c.different);
  }
}

// A tray laid out with fewer pieces than a full one: the piece flown home
// shows its own slot's shadow again and leaves the next one as its taking
// found it (shown: that piece is still on the tray).
TEST_F(ReleaseTest, AChurrosPieceFlownHomeGivesBackTheShadowsItsTakingMoved) {
  Open();
  // Five pieces with a stock of 3: the piece taken is the one at index 3 - 1 = 2. Its shadow goes
  // off and the one at index 3 is on, and the flight home must restore the first without
  // disturbing the second.
  ChurrosTray(5, 3);
  for (int i = 0; i < 5; ++i) tray->transform()->GetChild(i)->gameObject()->set_name("SpecialItem2");
  Step();
  touch.DownWorld(At(tray->gameObject()));
  ASSERT_EQ(kitchen->itemSelected.get(), tray->transform()->GetChild(2)->gameObject());
  ASSERT_FALSE(tray->shadowObj[2]->activeSelf());
  ASSERT_TRUE(tray->shadowObj[3]->activeSelf());
  touch.DragToWorld({0, 1.5f, 0});
  touch.DragToWorld({0.5f, 1.0f, 0});
  touch.Up();
  ASSERT_TRUE(HandEmptyAfterFlight());
  EXPECT_TRUE(tray->shadowObj[2]->activeSelf());
  EXPECT_TRUE(tray->shadowObj[3]->activeSelf()) << "the next piece on the tray keeps its shadow";
  EXPECT_TRUE(tray->transform()->GetChild(2)->gameObject()->activeSelf());
  // Taking a piece must not spend stock by itself, so the count is still 3 after the return.
  EXPECT_EQ(Global::ChurrosCount(), 3) << "nothing used up";
}

// The same tray, a piece tapped and let go where it lay: it is given back
// at once, to the slot its taking used, not to one counted from a full tray.
TEST_F(ReleaseTest, AChurrosPieceGivenBackAtOnceShowsTheShadowOfItsOwnSlot) {
  Open();
  ChurrosTray(5, 3);
  for (int i = 0; i < 5; ++i) tray->transform()->GetChild(i)->gameObject()->set_name("SpecialItem2");
  Step();
  touch.DownWorld(At(tray->gameObject()));
  ASSERT_EQ(kitchen->itemSelected.get(), tray->transform()->GetChild(2)->gameObject());
  ASSERT_FALSE(tray->shadowObj[2]->activeSelf());
  // Called directly while the touch is still down, so the piece is given back without a release or
  // a flight, and the checks can follow without stepping any frames.
  kitchen->EnableItem();
  EXPECT_TRUE(tray->shadowObj[2]->activeSelf());
  EXPECT_TRUE(tray->transform()->GetChild(2)->gameObject()->activeSelf());
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
}

}  // namespace
