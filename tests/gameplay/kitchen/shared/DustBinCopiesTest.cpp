// The bin's last rows every street shares: a finished item's copy thrown
// away, charged at its own price, its source put back and forgotten.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCopies.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"
#include "gameplay/level/session/GameManager.h"

namespace sharedtest {
namespace {

// The hold fields a street's bin reads, under the game's names.
struct BinKitchen {
  engine::Ref<engine::GameObject> selectedObject;
  engine::Ref<engine::GameObject> itemSelected;
  bool isItemSelected = false;
  bool canMatchWithCustomers = false;
  bool doScale = false;
  float scaleX = 0;
  float scaleY = 0;
  engine::Ref<engine::ui::Text> scoreDeduction;
  engine::Ref<engine::Animator> scoreDeductionAnimator;
};

class DustBinCopiesTest : public SharedKitchenTest {
 protected:
  // A plate place holding a dish worth `price`, the dish lifted: hidden, its
  // copy in the hand.
  engine::GameObject* LiftedDish(BinKitchen& k, int price, const std::string& copyName = "Item(Clone)") {
    engine::GameObject* place = scene.Object("Plate_0");
    place->AddComponent<PlateDetails>()->isEmpty = false;
    engine::GameObject* dish = scene.Object("Item", {}, place);
    kitchenkit::Drawn(dish, "dish");
    dish->AddComponent<ProductManager>()->productPrice = price;
    dish->SetActive(false);
    k.itemSelected = dish;
    k.isItemSelected = true;
    k.canMatchWithCustomers = true;
    k.selectedObject = scene.Object(copyName);
    return dish;
  }
};

// A lifted dish thrown away empties its plate for the next dish and costs
// what the dish was worth; the copy leaves the hand and the kitchen no
// longer offers the source to customers.
TEST_F(DustBinCopiesTest, AThrownPlateDishEmptiesItsPlateAtTheDishsPrice) {
  BinKitchen k;
  engine::GameObject* dish = LiftedDish(k, 14);
  engine::GameObject* held = k.selectedObject.get();
  ASSERT_TRUE(streetkitchen::ThrowFinishedCopy(k, held));
  EXPECT_TRUE(dish->activeSelf()) << "the plate shows again";
  EXPECT_TRUE(engine::ParentOf(dish)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(GameManager::coinsLost, 14);
  EXPECT_FALSE(k.selectedObject);
  EXPECT_FALSE(k.itemSelected);
  EXPECT_FALSE(k.isItemSelected);
  EXPECT_FALSE(k.canMatchWithCustomers);
}

// What is not a finished copy stays in the hand, uncharged: a topping's
// copy, or a dish copy whose source is no longer held.
TEST_F(DustBinCopiesTest, NothingElseIsThrownNorCharged) {
  struct Case {
    const char* what;
    const char* copyName;
    bool forgetSource;
  };
  for (const Case& c :
       {Case{"a topping", "Salsa_1(Clone)", false}, Case{"a dish without its source", "Item(Clone)", true}}) {
    BinKitchen k;
    engine::GameObject* dish = LiftedDish(k, 9, c.copyName);
    if (c.forgetSource) k.itemSelected = nullptr;
    engine::GameObject* held = k.selectedObject.get();
    EXPECT_FALSE(streetkitchen::ThrowFinishedCopy(k, held)) << c.what;
    EXPECT_EQ(k.selectedObject.get(), held) << c.what;
    EXPECT_FALSE(dish->activeSelf()) << c.what;
    EXPECT_EQ(GameManager::coinsLost, 0) << c.what;
  }
}

}  // namespace
}  // namespace sharedtest
