// The bakery's flight home and its arrival: the put-down sound of each kind
// of item, an oven's cake caught on its way home and dropped where it fits
// nothing, a source taken down during the flight, and a level that ends
// while the item flies.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/kitchen/bakery/BakeryTouchFixture.h"

namespace bakerytest {
namespace {

class BakeryFlyBackTest : public BakeryTouchTest {
 public:
  // Somewhere no item fits: a bare counter.
  static constexpr engine::Vector3 kCounter{0, 1.5f, 0};
  void PlaceCounter() { scene.Touchable("Counter", kCounter, nullptr, nullptr, {1.0f, 1.0f, 1.0f}); }
  kitchenkit::SoundRecorder& Sounds() { return sound; }
};

TEST_F(BakeryFlyBackTest, AnItemBackFromAWrongPlaceLandsWithTheSoundOfItsKind) {
  struct Case {
    const char* what;
    std::function<engine::GameObject*(BakeryFlyBackTest&)> source;
    std::vector<SoundState> heard;
    std::vector<SoundState> notHeard;
  };
  const std::vector<Case> cases = {
      {"cup", [](BakeryFlyBackTest& t) { return t.cup; }, {SoundState::SFX_MAIN_BEVERAGE_DELIVERY}, {}},
      {"waffle", [](BakeryFlyBackTest& t) { return t.waffle; }, {SoundState::SFX_PLATE_PUT_DOWN}, {}},
      {"donut", [](BakeryFlyBackTest& t) { return t.donutTray; }, {SoundState::SFX_SELECT_APPETIZER}, {}},
      {"raspberry",
       [](BakeryFlyBackTest& t) { return t.kitchen->strawberry[0].get(); },
       {SoundState::SFX_SELECT_APPETIZER},
       {}},
      {"butter cream", [](BakeryFlyBackTest& t) { return t.ButterCream(); }, {}, {SoundState::SFX_SELECT_APPETIZER}},
      {"cake from a worktop",
       [](BakeryFlyBackTest& t) {
         t.ButterCreamCake(0);
         t.Sounds().Clear();
         return t.Worktop(0);
       },
       {SoundState::SFX_PLATE_ON_WOOD},
       {}},
  };
  Open();
  PlaceCounter();
  Global::set_DonutCount(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sound.Clear();
    engine::GameObject* source = c.source(*this);
    DragDrop(At(source), kCounter);
    ASSERT_TRUE(kitchen->selectedObject);
    ASSERT_TRUE(RunUntilHandEmpty());
    for (SoundState s : c.heard) EXPECT_TRUE(sound.Heard(s)) << static_cast<int>(s);
    for (SoundState s : c.notHeard) EXPECT_FALSE(sound.Heard(s)) << static_cast<int>(s);
    EXPECT_FALSE(kitchen->itemSelected);
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_TRUE(kitchen->wrongDelivery);
    EXPECT_FALSE(kitchen->shouldPlaySFX);
  }
}

// An oven's cake caught while it flies home and dropped where it fits
// nothing goes back into its oven, whole and no longer in the hand, and the
// kitchen forgets it.
TEST_F(BakeryFlyBackTest, AnOvensCakeCaughtOnItsWayHomeAndDroppedAgainGoesBackIntoItsOven) {
  struct Case {
    const char* what;
    bool onCustomer;
  };
  const Case cases[] = {{"on the counter", false}, {"on a customer who does not want it", true}};
  Open();
  PlaceCounter();
  Guest guest = Seat(0, {99});
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BakedCakeInOven(0, 70, kSquareBaseId);
    const engine::Vector3 drop = c.onCustomer ? At(guest.figure) : kCounter;
    DragDrop(At(OvenSlot(0)), drop);
    ASSERT_TRUE(kitchen->selectedObject);
    ASSERT_TRUE(Oven(0)->isInHand);
    // Caught on the way and dragged back there: decided on arrival.
    kitchen->selectedObject->transform()->set_position(drop);
    kitchen->moved = true;
    kitchen->OnMouseUpCustom1();
    EXPECT_FALSE(kitchen->selectedObject);
    EXPECT_FALSE(Oven(0)->isInHand);
    engine::GameObject* holder = Child(OvenItem(0), "SquareCakeBase");
    EXPECT_TRUE(SpriteOn(holder));
    EXPECT_TRUE(SpriteOn(Child(holder, "ButterCream")));
    EXPECT_FALSE(kitchen->itemSelected);
    EXPECT_FALSE(kitchen->isItemSelected);
    Step(2);
    // A topping picked up next is a topping, not that cake.
    TapAt(At(SquareBase()));
    DragDrop(At(ButterCream()), At(Worktop(0)));
    EXPECT_EQ(WorktopRecord(0)->ingredientIDs, (std::vector<int>{kSquareBaseId, kButterCreamId}));
    WorktopRecord(0)->Reset();
    Details(0)->isEmpty = true;
    OvenItem(0)->GetComponent<ProductManager>()->Reset();
    Oven(0)->isEmpty = true;
  }
}

TEST_F(BakeryFlyBackTest, ASourceTakenDownDuringTheFlightEndsTheHoldQuietly) {
  Open();
  PlaceCounter();
  DragDrop(At(cup), kCounter);
  ASSERT_TRUE(kitchen->selectedObject);
  engine::Destroy(engine::ParentOf(cup));
  cup = nullptr;
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  // The next hold starts clean.
  touch.DownWorld(At(Glaze()));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_FALSE(kitchen->isItemSelected);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
}

TEST_F(BakeryFlyBackTest, AFlightThatLandsAfterTheLevelEndedLeavesTheHoldForTheReset) {
  Open();
  PlaceCounter();
  DragDrop(At(cup), kCounter);
  ASSERT_TRUE(kitchen->selectedObject);
  GameManager::canGoInside = false;
  RunGameSeconds(1.0f);
  EXPECT_TRUE(kitchen->selectedObject);
  EXPECT_EQ(kitchen->itemSelected.get(), cup);
  EXPECT_FALSE(SpriteOn(cup));
}

}  // namespace
}  // namespace bakerytest
