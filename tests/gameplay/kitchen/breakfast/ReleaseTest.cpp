// The breakfast kitchen's drag and release through the router, with the
// flight home: a tap sends the item home at once, a cooked item goes on a
// plate that has no main item yet or onto a hot-plate place, a finished
// item is served, and whatever does not belong where it is dropped flies
// back to where it was taken.

#include <gtest/gtest.h>

#include <string>

#include "gameplay/kitchen/breakfast/BreakfastKitchenFixture.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/level/session/GameManager.h"

namespace breakfasttest {
namespace {

// Drives whole gestures through the touch input and not through single kitchen methods. A drop
// that is accepted empties the hand at once, while a refused one starts a flight, so those tests
// wait with RunUntilHandEmpty() before they look at the result.
class BreakfastReleaseTest : public BreakfastKitchenTest {
 protected:
  void SetUp() override {
    BreakfastKitchenTest::SetUp();
    GameManager::canGoInside = true;
    Global::set_SausageUnlocked(1);
    Global::set_BaconUnlocked(1);
    // The unlocks and the warmer's level are set before Start(), so that the kitchen starts with
    // them in place.
    ApplianceRow(K::kFoodWarmer).upgradeLevel = 3;  // four hot-plate places
    Start([](K& k) {
      for (int i = 0; i < 4; ++i) {
        // Both tables differ by place and from each other, so a wrong index or a wrong table shows
        // up as a wrong size. Index 2 gives 0.3 + 0.2 = 0.5 by 0.35 + 0.2 = 0.55 for the kept
        // sausage, and index 0 of the target table gives 0.2 for the kept egg.
        k.storageItemScale[static_cast<size_t>(i)] = {0.3f + 0.1f * i, 0.35f + 0.1f * i};
        k.storageItemTargetScale[static_cast<size_t>(i)] = {0.2f + 0.1f * i, 0.25f + 0.1f * i};
      }
    });
    // The street's dishes, as the customer table holds them for the plates.
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet))
      handler->item.push_back(DishTemplates::CreateTemplateObject(t.productId, handler->transform()));
    // The held item rides on the pointer, so a drop lands where the test points.
    kitchen->offsetY = 0;
    // The tests cook in pans as far along as index 8, so the whole row is shown, whatever the
    // kitchen left hidden.
    for (int i = 0; i < 12; ++i) Pan(i)->SetActive(true);
  }

  // Reads the position at the moment of the call. A test that compares with the starting point has
  // to store it before the drag, because a pan item is itself moved by the hand.
  static engine::Vector3 At(const engine::GameObject* go) { return go->transform()->position(); }

  // A cooked (or burnt) item of `name` lying in pan `pan`, worth its id.
  engine::GameObject* CookedIn(int pan, const std::string& name, int id) {
    // The pan is marked as taken first. Otherwise a test that expects it to be freed, or to stay
    // occupied after a refused drop, would prove nothing.
    PanDetails(pan)->isEmpty = false;
    engine::GameObject* piece = PanPiece(pan);
    piece->set_name(name);
    piece->SetActive(true);
    // The sprite is named after the item, as in "cookedSausage", so a test can tell whether the
    // look travelled to the hot plate with it.
    piece->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("cooked" + name));
    if (!piece->GetComponent<IngredientDetails>()) piece->AddComponent<IngredientDetails>();
    piece->GetComponent<IngredientDetails>()->ID = id;
    return piece;
  }
};

TEST_F(BreakfastReleaseTest, ATapOnACupSendsItsCopyHomeAtOnceAndTheCupShowsAgain) {
  Machine(0)->SetActive(true);
  sound.Clear();
  TapAt(At(Cup(0)));
  // The flight home takes several frames, so the cup can be checked only after the hand has
  // emptied. The assertion stops the test if that never happens.
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(Cup(0)));
  EXPECT_TRUE(Cup(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_GLASS_RETURN));
}

TEST_F(BreakfastReleaseTest, ACookedEggGoesOnAPlateWithOnlySidesAndFreesItsPan) {
  DishOnPlate(0, -1);
  PlateRecord(0)->productID = -1;
  // The plate holds toast and no main item: the product id is -1, the ingredient list has one
  // side, and the toast layer is showing. This is the state in which an egg may still be added.
  PlateRecord(0)->ingredientIDs = {K::kToastId};
  PlateRecord(0)->canPutIngredients = true;
  Layer(0, "Tt")->SetActive(true);
  engine::GameObject* egg = CookedIn(1, "Eggs", K::kEggId);
  sound.Clear();
  DragDrop(At(egg), At(Place(0)));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(PanDetails(1)->isEmpty) << "the pan is free";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_POUR_SAUCE));
}

TEST_F(BreakfastReleaseTest, ACookedEggOnAPlateWithBaconFliesBackToItsPan) {
  // The plate already carries bacon as its main item. Everything else matches the accepted case
  // above, including canPutIngredients, so the bacon is what turns the egg away.
  DishOnPlate(0, 246);
  PlateRecord(0)->ingredientIDs = {K::kBaconId};
  PlateRecord(0)->canPutIngredients = true;
  Layer(0, "B")->SetActive(true);
  engine::GameObject* egg = CookedIn(1, "Eggs", K::kEggId);
  const engine::Vector3 home = At(egg);
  DragDrop(home, At(Place(0)));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(PanDetails(1)->isEmpty) << "still frying in its pan";
  EXPECT_NEAR(At(egg).x, home.x, 0.01f);
  // Rules out that the egg was added behind the bacon even though it also flew home.
  EXPECT_NE(PlateRecord(0)->ingredientIDs, (std::vector<int>{K::kBaconId, K::kEggId}));
}

TEST_F(BreakfastReleaseTest, ACookedSausageOnHotPlatePlaceThreeIsKeptThereAtThatPlacesSize) {
  IngredientRow(K::kSausage).upgradeLevel = 2;
  engine::GameObject* sausage = CookedIn(8, "Sausage", K::kSausageId);
  // Places are counted from 0 here but from 1 in their object names.
  engine::GameObject* place = Storage(2);  // "Storage3"
  DragDrop(At(sausage), At(place));
  EXPECT_FALSE(kitchen->selectedObject);
  engine::GameObject* kept = place->transform()->GetChild(0)->gameObject();
  EXPECT_TRUE(Shown(kept));
  EXPECT_EQ(kept->name(), "Sausage");
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->ID, K::kSausageId);
  // Follows from the upgrade level of 2 set at the top of the test, so the kept item is given a
  // price of its own when it lands.
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->price, 20) << "the sausage's price at its level";
  EXPECT_FLOAT_EQ(kept->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(kept->transform()->localScale().y, 0.55f);
  EXPECT_EQ(SpriteNameOf(kept), "cookedSausage");
  EXPECT_TRUE(PanDetails(8)->isEmpty);
  EXPECT_FALSE(place->GetComponent<engine::BoxCollider>()->enabled()) << "the place holds it";
}

TEST_F(BreakfastReleaseTest, AnEggKeptOnTheHotPlateTakesItsHotPlateLook) {
  engine::GameObject* egg = CookedIn(0, "Eggs", K::kEggId);
  DragDrop(At(egg), At(Storage(0)));
  engine::GameObject* kept = Storage(0)->transform()->GetChild(0)->gameObject();
  // The egg takes its size from storageItemTargetScale, whose first entry is 0.2, while the
  // sausage above takes its own from storageItemScale.
  EXPECT_FLOAT_EQ(kept->transform()->localScale().x, 0.2f) << "an egg's size for place 1";
  // The hot-plate sprite is looked at after a short run of game time, not straight after the drop.
  RunGameSeconds(0.05f);
  EXPECT_EQ(SpriteNameOf(kept), "eggOnHotPlate");
}

TEST_F(BreakfastReleaseTest, ABurntItemOnTheHotPlateFliesBack) {
  // The id is the same as that of good bacon, so the name ending in "_Burnt" is what marks the
  // item as refused.
  engine::GameObject* burnt = CookedIn(4, "Bacon_Burnt", K::kBaconId);
  const engine::Vector3 home = At(burnt);
  DragDrop(home, At(Storage(1)));
  ASSERT_TRUE(RunUntilHandEmpty());
  // The child's id of -1 means that the place is still empty.
  EXPECT_EQ(Storage(1)->transform()->GetChild(0)->GetComponent<IngredientDetails>()->ID, -1);
  EXPECT_NEAR(At(burnt).x, home.x, 0.01f);
}

TEST_F(BreakfastReleaseTest, ACupDroppedOnAPlateFliesBack) {
  Machine(0)->SetActive(true);
  DragDrop(At(Cup(0)), At(Place(0)));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(Cup(0)));
  EXPECT_TRUE(Cup(0)->GetComponent<engine::SpriteRenderer>()->enabled());
}

TEST_F(BreakfastReleaseTest, APanItemOnACustomerIsNotServedAndFliesBack) {
  // The guest wants product 245, the finished egg dish. The egg from the pan is an ingredient that
  // has not been on a plate, so the order stays open with its one item.
  kitchenkit::Guest g = Order(0, {245});
  engine::GameObject* egg = CookedIn(0, "Eggs", K::kEggId);
  DragDrop(At(egg), At(g.figure));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(g.live->isServed);
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
}

TEST_F(BreakfastReleaseTest, AJuiceDroppedOnACustomerWhoOrderedItIsServed) {
  Machine(0)->SetActive(true);
  kitchenkit::Guest g = Order(0, {K::kOrangeJuiceId});
  DragDrop(At(Cup(0)), At(g.figure));
  // No waiting is needed here, because the serve happens within the release itself and leaves no
  // flight to finish.
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(Shown(Cup(0)));
}

TEST_F(BreakfastReleaseTest, OnceTheTimeIsUpAReleaseOnlySendsTheItemHome) {
  Machine(0)->SetActive(true);
  kitchenkit::Guest g = Order(0, {K::kOrangeJuiceId});
  touch.DownWorld(At(Cup(0)));
  touch.DragToWorld(At(g.figure));
  // The clock runs out in the middle of the drag: the cup was picked up while play was still going
  // on, and only the release meets a session with no time left.
  auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  session->timeRemaining = 0;
  // Set just before the release as a marker. If it is still true afterwards, the release returned
  // before the part that clears it.
  Global::isTapped = true;
  touch.Up();
  EXPECT_FALSE(g.live->isServed);
  EXPECT_TRUE(Global::isTapped) << "the release stopped at once";
  engine::Ref<engine::GameObject> held = kitchen->selectedObject;
  ASSERT_TRUE(held);
  Step(60);
  EXPECT_NEAR(At(held.get()).x, At(Cup(0)).x, 0.5f) << "flown home";
}

TEST_F(BreakfastReleaseTest, APastryTappedAndLetGoShowsTheShadowOfThePieceItCameFrom) {
  // Four pieces on the tray, three left: piece 1 is handed out, and coming
  // home it shows shadow 1 again, counted by the tray's own pieces.
  Global::set_BreakfastDanishPastryUnlock(1);
  // The piece handed out is the number of pieces minus the number left: 4 - 3 = 1. With all four
  // left it would be piece 0.
  Global::set_BreakfastDanishPastryCount(3);
  TapAt(At(pastryTray));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(PastryShadow(1)));
  EXPECT_TRUE(PastryPiece(1)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(Global::BreakfastDanishPastryCount(), 3) << "nothing used up";
}

TEST_F(BreakfastReleaseTest, WithThePastriesUsedUpEveryReleaseShowsTheRefillButton) {
  Global::set_BreakfastDanishPastryUnlock(1);
  Global::set_BreakfastDanishPastryCount(0);
  // The tap lands on the dust bin and not on the pastry tray, so the button is shown without the
  // tray being touched.
  TapAt(At(kitchen->dustbin.get()));
  EXPECT_TRUE(Shown(kitchen->refillSpecialItem));
}

}  // namespace
}  // namespace breakfasttest
