// The sandwich kitchen's drag and release: a topping offered to a plate, a
// stacked sandwich onto the grill, a grilled sandwich onto a plate, a serve
// over a customer, and what flies home instead: a refused topping, a
// sandwich the grill will not take, a sandwich taken off one grill slot and
// dropped on another, a side item on a plate, a topping on a customer, any
// drop once the level's time is over; during the result screen the flight
// ends with the copy hidden. Also the dust bin's lid under the drag and the
// refill button, which opens its popup only for a press that began on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/sandwich/SandwichTouchFixture.h"
#include "gameplay/level/ingame/InGameState.h"

namespace sandwichtest {
namespace {

class SandwichReleaseTest : public SandwichTouchTest {};

TEST_F(SandwichReleaseTest, AToppingGoesOnABreadedPlateOnceOrFliesHome) {
  Open();
  // No bread on the plate: the cheese has nothing to lie on.
  DragDrop(At(Tray(K::kCheese)), At(Plate(0)));
  ASSERT_TRUE(kitchen->selectedObject);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());

  TapAt(At(Tray(K::kBread)));
  DragDrop(At(Tray(K::kCheese)), At(Plate(0)));
  // Taken by the plate: used up at once, no flight; the layer shows.
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, (std::vector<int>{28, 29}));
  EXPECT_TRUE(Child(PlateItem(0), "Cheese")->activeSelf());

  // The same topping twice is refused and flies home.
  DragDrop(At(Tray(K::kCheese)), At(Plate(0)));
  ASSERT_TRUE(kitchen->selectedObject);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, (std::vector<int>{28, 29}));
}

TEST_F(SandwichReleaseTest, OnlyAPlatesSandwichWithCheeseTomatoOrHamIsGrilledOnAFreeSlot) {
  struct Case {
    const char* what;
    std::vector<int> toppings;
    bool slotUnlocked;
    bool slotEmpty;
    bool grills;
  };
  const Case cases[] = {
      {"bread and ham", {K::kHam}, true, true, true},       {"bread and tomato", {K::kTomato}, true, true, true},
      {"bread and cheese", {K::kCheese}, true, true, true}, {"bread and lettuce", {K::kLettuce}, true, true, false},
      {"bread and onion", {K::kOnion}, true, true, false},  {"a locked slot", {K::kHam}, false, true, false},
      {"a busy slot", {K::kHam}, true, false, false},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlateRecord(0)->Reset();
    Details(0)->isEmpty = true;
    Grill(1)->isEmpty = c.slotEmpty;
    Grill(1)->isUnlocked = c.slotUnlocked;
    GrillRecord(1)->productID = -1;
    StackOnPlate(c.toppings);
    ASSERT_FALSE(Details(0)->isEmpty);
    const int product = PlateRecord(0)->productID;
    const std::vector<int> ids = PlateRecord(0)->ingredientIDs;

    DragDrop(At(Plate(0)), At(GrillSlot(1)));
    if (c.grills) {
      EXPECT_FALSE(kitchen->selectedObject);
      EXPECT_FALSE(Grill(1)->isEmpty);
      EXPECT_TRUE(Grill(1)->enabled());
      EXPECT_EQ(GrillRecord(1)->productID, product);
      EXPECT_EQ(GrillRecord(1)->ingredientIDs, ids);
      // The plate is free for the next sandwich.
      EXPECT_TRUE(Details(0)->isEmpty);
      EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
      EXPECT_FALSE(kitchen->itemSelected);
      Grill(1)->ResetAfterPuttingInRightPlace();
      GrillRecord(1)->Reset();
    } else {
      ASSERT_TRUE(RunUntilHandEmpty());
      EXPECT_EQ(Grill(1)->isEmpty, c.slotEmpty);
      EXPECT_FALSE(Grill(1)->enabled());
      EXPECT_FALSE(Details(0)->isEmpty);
      EXPECT_EQ(PlateRecord(0)->ingredientIDs, ids);
      EXPECT_TRUE(PlateItem(0)->activeSelf());
    }
  }
}

TEST_F(SandwichReleaseTest, AGrilledSandwichMovesOnlyOntoAFreePlateAmongThePlatesBought) {
  struct Case {
    const char* what;
    int plate;
    std::vector<int> capacity;
    bool burnt;
    bool plateFree;
    bool plateUnlocked;
    bool superChef;
    bool moves;
  };
  const Case cases[] = {
      {"onto plate 0", 0, {4, 4, 4, 4}, false, true, true, false, true},
      {"onto the last plate bought", 1, {2, 4, 4, 4}, false, true, true, false, true},
      {"past the plates bought", 2, {2, 4, 4, 4}, false, true, true, false, false},
      {"past the plates bought in super-chef mode", 2, {2, 4, 4, 4}, false, true, true, true, false},
      {"burnt", 0, {4, 4, 4, 4}, true, true, true, false, false},
      {"a full plate", 0, {4, 4, 4, 4}, false, false, true, false, false},
      {"a locked plate", 0, {4, 4, 4, 4}, false, true, false, false, false},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    upgrades->Appliance(K::kStreet, K::kPlates, 0, c.capacity);
    for (int i = 0; i < 4; ++i) {
      PlateRecord(i)->Reset();
      Details(i)->isEmpty = true;
      Details(i)->isUnlocked = true;
    }
    Details(c.plate)->isEmpty = c.plateFree;
    Details(c.plate)->isUnlocked = c.plateUnlocked;
    GrilledOnSlot(2, 138, {28, 29, 33}, c.burnt);
    {
      std::unique_ptr<kitchenkit::SuperChefLevel> superChef;
      if (c.superChef) superChef = std::make_unique<kitchenkit::SuperChefLevel>();
      DragDrop(At(GrillItem(2)), At(Plate(c.plate)));
      if (!c.moves) {
        ASSERT_TRUE(RunUntilHandEmpty());
      }
    }
    if (c.moves) {
      EXPECT_FALSE(kitchen->selectedObject);
      EXPECT_FALSE(Details(c.plate)->isEmpty);
      EXPECT_EQ(PlateRecord(c.plate)->productID, 138);
      EXPECT_TRUE(PlateRecord(c.plate)->isItemPrepared);
      EXPECT_EQ(PlateRecord(c.plate)->productPrice, 14);
      EXPECT_EQ(PlateRecord(c.plate)->XP, 3);
      EXPECT_EQ(PlateRecord(c.plate)->ingredientIDs, (std::vector<int>{28, 29, 33}));
      // The grilled layers lie on the plate as they lay on the grill.
      engine::GameObject* ham = Child(PlateItem(c.plate), "Ham");
      EXPECT_TRUE(ham->activeSelf());
      EXPECT_EQ(SpriteNameOf(ham), "HamGrilled");
      EXPECT_FLOAT_EQ(ham->transform()->localPosition().y, 0.6f);
      EXPECT_FALSE(Child(PlateItem(c.plate), "Onion")->activeSelf());
      EXPECT_FALSE(Child(PlateItem(c.plate), "BasePlate")->activeSelf());
      EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_ON_WOOD));
      // The grill slot is free again.
      EXPECT_TRUE(Grill(2)->isEmpty);
      EXPECT_EQ(GrillRecord(2)->productID, -1);
    } else {
      EXPECT_TRUE(Details(c.plate)->isEmpty == c.plateFree);
      EXPECT_EQ(PlateRecord(c.plate)->productID, -1);
      EXPECT_FALSE(Grill(2)->isEmpty);
      EXPECT_FALSE(Grill(2)->isIngredientInHand);
      EXPECT_TRUE(GrillItem(2)->activeSelf());
    }
    Grill(2)->ResetAfterPuttingInRightPlace();
    GrillRecord(2)->Reset();
  }
}

TEST_F(SandwichReleaseTest, ADifferentSandwichOnEveryPlateSetsTheTableTopFlagOnce) {
  Open(/*plates=*/2);
  upgrades->Appliance(K::kStreet, K::kPlates, 0, {2, 2, 2, 2});
  GrilledOnSlot(0, 138, {28, 29, 33});
  DragDrop(At(GrillItem(0)), At(Plate(0)));
  EXPECT_FALSE(Global::isdifferentDishesOnTableTop);
  GrilledOnSlot(1, 137, {28, 29, 31});
  calls.Clear();
  DragDrop(At(GrillItem(1)), At(Plate(1)));
  EXPECT_TRUE(Global::isdifferentDishesOnTableTop);
  EXPECT_TRUE(calls.Has("Missions.CheckMissions"));
}

TEST_F(SandwichReleaseTest, ASandwichFromOneGrillSlotDroppedOnAnotherFliesHome) {
  Open();
  GrilledOnSlot(0, 138, {28, 29, 33});
  // Its record still carries the layer key it was grilled with.
  GrillRecord(0)->spriteName = "28,29,33,";
  DragDrop(At(GrillItem(0)), At(GrillSlot(1)));
  ASSERT_TRUE(RunUntilHandEmpty());
  // The second slot grills nothing; the first keeps its sandwich, back out
  // of the hand.
  EXPECT_TRUE(Grill(1)->isEmpty);
  EXPECT_FALSE(Grill(1)->enabled());
  EXPECT_EQ(GrillRecord(1)->productID, -1);
  EXPECT_FALSE(Grill(0)->isEmpty);
  EXPECT_FALSE(Grill(0)->isIngredientInHand);
  EXPECT_EQ(GrillRecord(0)->productID, 138);
  EXPECT_TRUE(GrillItem(0)->activeSelf());
  EXPECT_TRUE(SpriteOn(GrillItem(0)));
}

TEST_F(SandwichReleaseTest, SideItemsAndToppingsFindNoPlaceOnAPlateOrGrillAndFlyHome) {
  Open();
  TapAt(At(Tray(K::kBread)));
  struct Case {
    const char* what;
    engine::GameObject* from;
    engine::GameObject* to;
  };
  const Case cases[] = {
      {"a cookie on a plate", cookieTray, Plate(0)},
      {"a cola on a plate", cup, Plate(0)},
      {"a topping on the grill", Tray(K::kHam), GrillSlot(0)},
      {"a cookie on the grill", cookieTray, GrillSlot(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DragDrop(At(c.from), At(c.to));
    ASSERT_TRUE(kitchen->selectedObject);
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_EQ(PlateRecord(0)->ingredientIDs, (std::vector<int>{28}));
    EXPECT_TRUE(Grill(0)->isEmpty);
  }
  EXPECT_EQ(Global::CookiesCount(), 8);
  EXPECT_TRUE(SpriteOn(cup));
}

TEST_F(SandwichReleaseTest, AServeOverACustomerUsesTheSandwichAndAWrongOneFliesHome) {
  Open();
  kitchenkit::Guest guest = Seat(0, {138});
  GrilledOnSlot(0, 138, {28, 29, 33});
  DragDrop(At(GrillItem(0)), At(guest.figure));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_FALSE(kitchen->matched);
  EXPECT_EQ(guest.live->billAmount, 14);
  EXPECT_TRUE(Grill(0)->isEmpty);

  // A sandwich the customer did not order flies home and the customer shakes.
  kitchenkit::Guest other = Seat(1, {137});
  GrilledOnSlot(1, 138, {28, 29, 33});
  DragDrop(At(GrillItem(1)), At(other.figure));
  ASSERT_TRUE(kitchen->selectedObject);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(other.live->billAmount, 0);
  EXPECT_FALSE(Grill(1)->isEmpty);
  EXPECT_FALSE(Grill(1)->isIngredientInHand);
}

TEST_F(SandwichReleaseTest, AToppingIsNeverServedAlsoWithASourceLeftOver) {
  Open();
  kitchenkit::Guest guest = Seat(0, {Products::Cola});
  // A cola left as the hand's source (its copy gone) must not be served by a
  // topping dropped on the customer.
  kitchen->itemSelected = cup;
  kitchen->canMatchWithCustomers = true;
  DragDrop(At(Tray(K::kHam)), At(guest.figure));
  ASSERT_TRUE(kitchen->selectedObject);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(guest.live->billAmount, 0);
  EXPECT_EQ(guest.live->numberOfItemOrdered, 1);
}

TEST_F(SandwichReleaseTest, OnceTheTimeIsOverEveryDropFliesHome) {
  Open();
  auto* session = scene.Object("GameManager")->AddComponent<GameManager>();
  session->set_enabled(false);
  Step();
  GameManager::canGoInside = true;
  TapAt(At(Tray(K::kBread)));
  session->timeRemaining = 0.0f;
  DragDrop(At(Tray(K::kCheese)), At(Plate(0)));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_FALSE(kitchen->moved);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, (std::vector<int>{28}));
}

TEST_F(SandwichReleaseTest, DuringTheResultScreenTheCopyFliesHomeAndStaysHidden) {
  Open();
  StackOnPlate({K::kHam});
  screenHost->currentStateID = StateID::LevelResultState;
  DragDrop(At(Plate(0)), {0, 1.5f, 0});
  ASSERT_TRUE(RunUntil([&] { return kitchen->selectedObject && !kitchen->selectedObject->activeSelf(); }, 240));
  EXPECT_TRUE(PlateItem(0)->activeSelf());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  const engine::Vector3 at = kitchen->selectedObject->transform()->position();
  EXPECT_NEAR(at.x, kitchen->destinationPos.x, 0.1f);
  EXPECT_NEAR(at.y, kitchen->destinationPos.y, 0.1f);
}

TEST_F(SandwichReleaseTest, TheLidOpensOverTheBinAndClosesOnRelease) {
  Open();
  engine::GameObject* open = Child(kitchen->dustbin.get(), "open");
  engine::GameObject* close = Child(kitchen->dustbin.get(), "close");
  touch.DownWorld(At(Tray(K::kHam)));
  touch.DragToWorld(At(kitchen->dustbin.get()));
  EXPECT_TRUE(open->activeSelf());
  EXPECT_FALSE(close->activeSelf());
  touch.DragToWorld(At(Plate(1)));
  EXPECT_FALSE(open->activeSelf());
  EXPECT_TRUE(close->activeSelf());
  touch.DragToWorld(At(kitchen->dustbin.get()));
  touch.Up();
  EXPECT_FALSE(open->activeSelf());
  EXPECT_TRUE(close->activeSelf());
  EXPECT_FALSE(kitchen->selectedObject) << "thrown away";
}

TEST_F(SandwichReleaseTest, TheRefillPopupOpensOnlyForAPressThatBeganOnTheRefillButton) {
  Open();
  auto* level = engine::GameObject::Create("InGame")->AddComponent<InGameState>();
  level->refillPopup = Hidden(engine::GameObject::Create("Refill_Popup"));
  level->refillButton = Hidden(engine::GameObject::Create("RefillButton"));
  Step();
  engine::GameObject* button = kitchen->refillSpecialItem.get();
  button->SetActive(true);
  Global::set_CookiesCount(0);

  // A tap on the button opens the popup; the button stays.
  TapAt(At(button));
  EXPECT_TRUE(level->refillPopup->activeSelf());
  EXPECT_TRUE(button->activeSelf());
  level->refillPopup->SetActive(false);

  // A press on the button let go elsewhere opens nothing ...
  touch.DownWorld(At(button));
  touch.DragToWorld({0, 1.5f, 0});
  touch.Up();
  EXPECT_FALSE(level->refillPopup->activeSelf());
  // ... and counts for no later release over the button.
  DragDrop(At(Tray(K::kHam)), At(button));
  EXPECT_FALSE(level->refillPopup->activeSelf());
  ASSERT_TRUE(RunUntilHandEmpty());
}

}  // namespace
}  // namespace sandwichtest
