// The popcorn kitchen at the start of play and at the end of a level: the
// cola started once the level's goals were shown, the drinks' steam hidden,
// and the reset the result screen asks for (bags, mixing slab, hand,
// freezer, customers, dispensers, orders).

#include <gtest/gtest.h>

#include "contracts/Contract.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenFixture.h"

namespace popcorntest {
namespace {

class PopcornResetTest : public PopcornKitchenTest {};

// --- The start of play ------------------------------------------------------------------------

// Every shown cola dispenser gets its drop and starts its cola once the
// goals were shown; a hidden one stays idle.
TEST_F(PopcornResetTest, TheShownDispensersStartTheirColaWithTheirDrop) {
  ApplianceRow(K::kColaMachineEntry).capacity = {1, 1, 1, 1};
  Start();
  ASSERT_TRUE(Shown(Machine(0)));
  ASSERT_FALSE(Shown(Machine(1)));
  contracts::Get<contracts::StreetKitchen>().StartPreparingMainBeverage();
  EXPECT_TRUE(Shown(drinks->colaDrop[0]->gameObject()));
  EXPECT_EQ(drinks->productDetails[0]->ID, -1) << "the cup is emptied for its cola";
  EXPECT_FALSE(Shown(drinks->colaDrop[1]->gameObject()));
  EXPECT_EQ(drinks->productDetails[1]->ID, K::kColaId) << "a hidden dispenser stays idle";
}

TEST_F(PopcornResetTest, TheResultHandOverHidesTheSteam) {
  Start();
  drinks->steamParticle[1]->gameObject()->SetActive(true);
  contracts::Get<contracts::StreetKitchen>().DisableAllParticles();
  EXPECT_FALSE(Shown(drinks->steamParticle[1]->gameObject()));
}

// --- The end of a level -----------------------------------------------------------------------

// The reset empties every bag (four ingredients and all), empties and shows
// the mixing slab, puts the customers and dispensers away, drops the hand
// and forgets the orders.
TEST_F(PopcornResetTest, TheResetEmptiesTheKitchen) {
  UnlockEverything();
  Global::levelNumber = 40;
  Start();
  engine::GameObject* figure = Order(0, {811}).figure;
  ProductManager* bag = PlateRecord(1);
  bag->productID = 811;
  bag->productPrice = 20;
  bag->XP = 8;
  bag->ingredientIDs = {K::kPopcornId, K::kLimeSugarId, K::kChocolateId, K::kOreoId};
  bag->ingredientContains = std::vector<int>{K::kPopcornId};
  PlateItem(1)->SetActive(true);
  Place(1)->GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.3f));
  ProductManager* mixed = Slab()->GetComponent<ProductManager>();
  mixed->ingredientIDs = {K::kPopcornId, K::kStrawberrySugarId};
  mixed->productPrice = 6;
  Slab()->SetActive(false);
  Cup(0)->SetActive(true);
  auto* held = scene.Object("Slab(Clone)");
  held->transform()->set_localScale({1.5f, 1.5f, 1});
  kitchen->selectedObject = held;
  kitchen->scaleX = kitchen->scaleY = 1.0f;
  kitchen->doScale = false;
  kitchen->itemSelected = Slab();
  kitchen->isItemSelected = true;
  K::selectedSlab = 2;

  contracts::Get<contracts::StreetKitchen>().ResetProgress();
  EXPECT_EQ(bag->productID, -1);
  EXPECT_EQ(bag->productPrice, 0);
  EXPECT_EQ(bag->XP, 0);
  EXPECT_TRUE(bag->ingredientIDs.empty());
  EXPECT_FALSE(bag->ingredientContains.has_value());
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "");
  EXPECT_FALSE(Shown(PlateItem(1)));
  EXPECT_EQ(Place(1)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  EXPECT_TRUE(mixed->ingredientIDs.empty());
  EXPECT_TRUE(Shown(Slab()));
  EXPECT_FALSE(Shown(figure));
  EXPECT_FALSE(Shown(Cup(0)));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(held->pendingDestroy());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_EQ(kitchen->scaleX, 0.0f);
  EXPECT_EQ(K::selectedSlab, -1);
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
}

// A locked freezer is left as it is; an unlocked one shows its container of
// the level bought and the places of the level played (all of level 3's in
// super-chef levels).
TEST_F(PopcornResetTest, TheResetOpensTheFreezerOnlyWhenUnlocked) {
  Global::levelNumber = 1;
  Start();
  kitchen->ResetProgress();
  for (int i = 0; i < kStoragePlaces; ++i) {
    EXPECT_FALSE(Shown(StoragePlace(i))) << i;
    EXPECT_TRUE(Shown(kitchen->StorageLock[static_cast<size_t>(i)])) << i;
  }
  for (int level = 0; level < 4; ++level) EXPECT_FALSE(Shown(kitchen->storageContainerTop[static_cast<size_t>(level)]));

  kitchen->PopcornFreezerUnlock = 1;
  ApplianceRow(K::kFoodFreezerEntry).upgradeLevel = 1;
  Global::isSuperChefGameMode = true;
  kitchen->ResetProgress();
  for (int i = 0; i < kStoragePlaces; ++i) {
    EXPECT_TRUE(Shown(StoragePlace(i))) << "level 3 holds three: " << i;
    EXPECT_FALSE(Shown(kitchen->StorageLock[static_cast<size_t>(i)])) << i;
  }
  EXPECT_TRUE(Shown(kitchen->storageContainerTop[1])) << "the container of the level bought";
  EXPECT_TRUE(Shown(kitchen->storageContainerBase[1]));
  EXPECT_FALSE(Shown(kitchen->storageContainerTop[3]));
}

}  // namespace
}  // namespace popcorntest
