// The sandwich kitchen's fly-back and its landing: the source shown again on
// its station with the sound of its kind, a grill's sandwich back on its slot
// out of the hand, a copy caught during its flight and dropped somewhere
// decided where it landed, a flight whose copy or source is gone on the way
// ending quietly, and a level that is over keeping the hold for the reset.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "gameplay/kitchen/sandwich/SandwichTouchFixture.h"

namespace sandwichtest {
namespace {

class SandwichFlyBackTest : public SandwichTouchTest {
 public:
  // Somewhere nothing can be dropped on.
  static constexpr engine::Vector3 kNowhere{0, 1.5f, 0};

  // The copy in flight caught by the finger at `to` and dragged there: the
  // press moved the flight's end to the copy, the drag set `moved`.
  void CatchAt(engine::Vector3 to) {
    ASSERT_TRUE(kitchen->selectedObject);
    kitchen->selectedObject->transform()->set_position({to.x, to.y, 0});
    kitchen->destinationPos = {to.x, to.y};
    kitchen->moved = true;
  }
};

TEST_F(SandwichFlyBackTest, ALandingShowsTheSourceAgainWithTheSoundOfItsKind) {
  struct Case {
    const char* what;
    std::function<engine::GameObject*(SandwichFlyBackTest&)> pick;  // the source
    SoundState sound;
  };
  const Case cases[] = {
      {"a plate's sandwich",
       [](SandwichFlyBackTest& t) {
         t.PlateRecord(0)->Reset();
         t.Details(0)->isEmpty = true;
         t.StackOnPlate({K::kHam});
         // The plate shows its sandwich: the copy has a picture, and puts down with a sound.
         t.PlateItem(0)->GetComponent<engine::SpriteRenderer>()->set_sprite(kitchenkit::Sprite("sandwich"));
         t.DragDrop(t.At(t.Plate(0)), kNowhere);
         return t.PlateItem(0);
       },
       SoundState::SFX_PLATE_PUT_DOWN},
      {"a cola",
       [](SandwichFlyBackTest& t) {
         t.DragDrop(t.At(t.cup), kNowhere);
         return t.cup;
       },
       SoundState::SFX_GLASS_RETURN},
      {"a soup",
       [](SandwichFlyBackTest& t) {
         t.DragDrop(t.At(t.bowl), kNowhere);
         return t.bowl;
       },
       SoundState::SFX_SOUP_RETURN},
      {"a cookie",
       [](SandwichFlyBackTest& t) {
         t.DragDrop(t.At(t.cookieTray), kNowhere);
         return t.cookieTray->transform()->GetChild(0)->gameObject();
       },
       SoundState::SFX_PICK1},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* source = c.pick(*this);
    ASSERT_TRUE(kitchen->selectedObject);
    sound.Clear();
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_TRUE(source->activeSelf());
    EXPECT_TRUE(SpriteOn(source));
    EXPECT_FALSE(kitchen->itemSelected);
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_FALSE(kitchen->canMatchWithCustomers);
    EXPECT_TRUE(kitchen->wrongDelivery);
    EXPECT_TRUE(sound.Heard(c.sound));
  }
  EXPECT_TRUE(SpriteOn(Plate(0)));
  EXPECT_EQ(Global::CookiesCount(), 8);
  EXPECT_TRUE(CookieTray()->shadowObj[0]->activeSelf());
  EXPECT_FALSE(CookieTray()->shadowObj[1]->activeSelf());
}

TEST_F(SandwichFlyBackTest, AGrillsSandwichLandsBackOnItsSlotOutOfTheHand) {
  Open();
  GrilledOnSlot(0, 138, {28, 29, 33});
  DragDrop(At(GrillItem(0)), kNowhere);
  ASSERT_TRUE(Grill(0)->isIngredientInHand);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(Grill(0)->isIngredientInHand);
  EXPECT_FALSE(Grill(0)->isEmpty);
  EXPECT_TRUE(GrillItem(0)->activeSelf());
  EXPECT_TRUE(SpriteOn(GrillItem(0)));
  EXPECT_TRUE(SpriteOn(Child(GrillItem(0), "Ham")));
  EXPECT_EQ(GrillRecord(0)->productID, 138);
}

TEST_F(SandwichFlyBackTest, ACopyCaughtOnItsWayIsDecidedWhereItLands) {
  Open();
  TapAt(At(Tray(K::kBread)));

  // A topping dropped on a plate with bread: the plate takes it.
  DragDrop(At(Tray(K::kTomato)), kNowhere);
  CatchAt(At(Plate(0)));
  ASSERT_TRUE(RunUntilHandEmpty(2));
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, (std::vector<int>{28, 31}));

  // A topping the plate refuses is used up all the same: no second flight.
  DragDrop(At(Tray(K::kTomato)), kNowhere);
  CatchAt(At(Plate(0)));
  ASSERT_TRUE(RunUntilHandEmpty(2));
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, (std::vector<int>{28, 31}));

  // Into the dust bin: thrown away.
  GameManager::coinsLost = 0;
  DragDrop(At(Tray(K::kHam)), kNowhere);
  CatchAt(At(kitchen->dustbin.get()));
  ASSERT_TRUE(RunUntilHandEmpty(2));
  EXPECT_EQ(GameManager::coinsLost, 50);
}

TEST_F(SandwichFlyBackTest, AGrillsSandwichCaughtAndDroppedElsewhereIsBackOnItsSlotOutOfTheHand) {
  struct Case {
    const char* what;
    std::function<engine::Vector3(SandwichFlyBackTest&)> where;
  };
  const Case cases[] = {
      {"on a tray", [](SandwichFlyBackTest& t) { return t.At(t.Tray(K::kOnion)); }},
      {"on a plate", [](SandwichFlyBackTest& t) { return t.At(t.Plate(1)); }},
      {"on a customer who did not order it", [](SandwichFlyBackTest& t) { return t.At(t.Seat(0, {137}).figure); }},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GrilledOnSlot(0, 138, {28, 29, 33});
    DragDrop(At(GrillItem(0)), kNowhere);
    CatchAt(c.where(*this));
    ASSERT_TRUE(RunUntilHandEmpty(2));
    // Left in the hand the slot would hold its sandwich unburnt for good.
    EXPECT_FALSE(Grill(0)->isIngredientInHand);
    EXPECT_TRUE(GrillItem(0)->activeSelf());
    EXPECT_TRUE(SpriteOn(GrillItem(0)));
    EXPECT_FALSE(kitchen->itemSelected);
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_EQ(PlateRecord(1)->productID, -1);
    EXPECT_EQ(GrillRecord(0)->productID, 138);
  }
}

TEST_F(SandwichFlyBackTest, AFlightWhoseCopyOrSourceIsGoneEndsQuietly) {
  struct Case {
    const char* what;
    bool destroyCopy;
  };
  // The source's case comes last: its plate has no sandwich item afterwards.
  const Case cases[] = {{"the copy destroyed", true}, {"the source's station taken down", false}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlateRecord(0)->Reset();
    Details(0)->isEmpty = true;
    StackOnPlate({K::kHam});
    DragDrop(At(Plate(0)), kNowhere);
    ASSERT_TRUE(kitchen->selectedObject);
    if (c.destroyCopy) {
      engine::Destroy(kitchen->selectedObject.get());
    } else {
      engine::Destroy(PlateItem(0));
    }
    ASSERT_TRUE(RunUntilHandEmpty());
    RunGameSeconds(1.0f);
    if (!c.destroyCopy) {
      // The landing ended the hold, with nothing to show again.
      EXPECT_FALSE(kitchen->itemSelected);
      EXPECT_FALSE(kitchen->isItemSelected);
    }
    // The copy's end leaves its source as it was: held back for the reset.
    kitchen->itemSelected = nullptr;
    kitchen->isItemSelected = false;
  }
}

TEST_F(SandwichFlyBackTest, ALandingAfterTheLevelEndedKeepsTheHoldForTheReset) {
  Open();
  DragDrop(At(cup), kNowhere);
  ASSERT_TRUE(kitchen->selectedObject);
  GameManager::canGoInside = false;
  RunGameSeconds(1.0f);
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_EQ(kitchen->itemSelected.get(), cup);
  const engine::Vector3 at = kitchen->selectedObject->transform()->position();
  EXPECT_NEAR(at.x, At(cup).x, 0.5f);
  EXPECT_NEAR(at.y, At(cup).y, 0.5f);
}

}  // namespace
}  // namespace sandwichtest
