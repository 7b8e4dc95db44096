// The steps the kitchens' level start and end share: the counter's stock
// shown at the level bought for the rows whose flag (or the kitchen's copy)
// is set; the auto-cooker or the pans placed when a kitchen takes the scene;
// the hand and the counter cleared after a level, the hand readied for the
// next pick only where the street lets go, the selected plate place
// forgotten by a kitchen that keeps one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"

namespace sharedtest {
namespace lifecycle {
namespace {

int gFlag = 0;
int Flag() { return gFlag; }

// The fields the shared steps read, for a kitchen with a selected plate
// place (WithSlab) and one without.
struct CounterKitchen {
  std::vector<IngredientChunk> bread, cheese, ham, onion;
  int onionCopy = 0;
  engine::Ref<engine::GameObject> fryingPanParentObj;
  std::vector<engine::Ref<engine::GameObject>> ingredientCookable;
  engine::Ref<engine::GameObject> autoCooker;
  bool isItemSelected = true;
  engine::Ref<engine::GameObject> itemSelected;
  engine::Ref<engine::GameObject> selectedObject;
  bool doScale = false;
  float scaleX = 0;
  float scaleY = 0;
};
struct WithSlab : CounterKitchen {
  static inline int selectedSlab = 2;
};

constexpr streetkitchen::CounterStock<CounterKitchen> kStock[] = {
    {&CounterKitchen::bread, 0},
    {&CounterKitchen::cheese, 1, &Flag},
    {&CounterKitchen::onion, 2, nullptr, &CounterKitchen::onionCopy},
};

class KitchenLifecycleTest : public SharedKitchenTest {
 protected:
  // Three levels of chunks of one piece each, all hidden.
  std::vector<IngredientChunk> Chunks(const std::string& name) {
    std::vector<IngredientChunk> chunks(3);
    for (int level = 0; level < 3; ++level) {
      engine::GameObject* piece = scene.Object(name + std::to_string(level));
      piece->SetActive(false);
      chunks[static_cast<size_t>(level)].obj = {piece};
    }
    return chunks;
  }
  static std::string Shown(const std::vector<IngredientChunk>& chunks) {
    std::string levels;
    for (size_t level = 0; level < chunks.size(); ++level)
      if (chunks[level].obj.front()->activeSelf()) levels += std::to_string(level);
    return levels;
  }
};

TEST_F(KitchenLifecycleTest, TheStockShowsAtTheLevelBoughtForTheRowsWhoseFlagOrCopyIsSet) {
  struct Case {
    const char* what;
    int flag;
    int copy;
    std::string bread, cheese, onion;
  };
  const std::vector<Case> cases = {
      {"nothing unlocked", 0, 0, "1", "", ""},
      {"the saved flag set", 1, 0, "1", "1", ""},
      {"the kitchen's copy set", 0, 1, "1", "", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CounterKitchen k;
    k.bread = Chunks("Bread");
    k.cheese = Chunks("Cheese");
    k.ham = Chunks("Ham");
    k.onion = Chunks("Onion");
    gFlag = c.flag;
    k.onionCopy = c.copy;

    streetkitchen::ShowCounterStock(k, kStock, [](int) { return 1; });

    EXPECT_EQ(Shown(k.bread), c.bread);
    EXPECT_EQ(Shown(k.cheese), c.cheese);
    EXPECT_EQ(Shown(k.onion), c.onion);
    // A chunk no row names is left as it is.
    EXPECT_EQ(Shown(k.ham), "");
  }
}

TEST_F(KitchenLifecycleTest, TheAutoCookerTakesThePansPlaceOnlyWhenSwitchedOn) {
  for (const bool autoCooking : {false, true}) {
    SCOPED_TRACE(autoCooking ? "auto-cooker on" : "pans");
    CounterKitchen k;
    k.fryingPanParentObj = scene.Object("Pans");
    k.fryingPanParentObj->SetActive(!autoCooking);
    k.ingredientCookable = {scene.Object("RawEgg")};
    k.autoCooker = scene.Object("AutoCooker");
    k.autoCooker->SetActive(false);

    streetkitchen::PlaceCookingStation(k, autoCooking);

    EXPECT_EQ(k.fryingPanParentObj->activeSelf(), !autoCooking);
    EXPECT_EQ(k.autoCooker->activeSelf(), autoCooking);
    // Without the cooker the raw items stay as the scene has them.
    EXPECT_EQ(k.ingredientCookable.front()->activeSelf(), !autoCooking);
  }
}

TEST_F(KitchenLifecycleTest, AfterALevelTheHandIsEmptyAndTheSelectedPlaceForgottenWhereTheKitchenKeepsOne) {
  engine::GameObject* place = scene.Object("Place");
  engine::GameObject* dish = scene.Object("Item", {0, 0, 0}, place);

  WithSlab k;
  k.itemSelected = scene.Object("Source");
  k.selectedObject = scene.Object("Copy");
  WithSlab::selectedSlab = 2;
  streetkitchen::ClearHandAndCounter(k, {place->transform()});

  EXPECT_FALSE(k.isItemSelected);
  EXPECT_EQ(k.itemSelected.get(), nullptr);
  EXPECT_EQ(k.selectedObject.get(), nullptr);
  EXPECT_EQ(WithSlab::selectedSlab, -1);
  EXPECT_FALSE(dish->activeSelf());

  // A kitchen without a selected plate place is cleared the same way.
  CounterKitchen plain;
  plain.selectedObject = scene.Object("Copy2");
  streetkitchen::ClearHandAndCounter(plain, {place->transform()});
  EXPECT_EQ(plain.selectedObject.get(), nullptr);
}

// Letting go readies the hand for the next pick even when it held nothing;
// a street that keeps hold leaves the hand's pick record as it was.
TEST_F(KitchenLifecycleTest, AnEmptyHandIsReadiedForTheNextPickOnlyWhereTheStreetLetsGo) {
  for (const bool letGo : {true, false}) {
    SCOPED_TRACE(letGo ? "let go" : "kept hold of");
    CounterKitchen k;
    k.doScale = false;
    k.scaleX = 3;
    streetkitchen::ClearHandAndCounter(k, {}, letGo);
    EXPECT_EQ(k.doScale, letGo);
    EXPECT_FLOAT_EQ(k.scaleX, letGo ? 0.0f : 3.0f);
  }
}

}  // namespace
}  // namespace lifecycle
}  // namespace sharedtest
