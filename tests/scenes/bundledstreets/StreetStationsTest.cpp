// The sandwich, oriental, tex-mex and bakery streets' stations as a player
// meets them in play: none lies under the level's HUD buttons; the kitchen's
// set-up shows the stocks of the bought levels (and only of the unlocked
// items), each taking the touch that uses it; a sandwich order shows its
// layers; and a plate's dish holder is there for the plate stack to lay a
// plate out on.

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "BundledStreetChecks.h"
#include "BundledStreetTestSupport.h"
#include "engine/physics/Collider.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "support/HudButtons.h"
#include "support/SceneTree.h"

namespace bundledstreettest {
namespace {

using scenetree::Child;

class StreetStationsTest : public BundledStreetTest {
 protected:
  // A stock kept once per upgrade level: its four objects, level by level,
  // and whether its item is unlocked.
  struct Stock {
    const char* what;
    std::vector<GameObject*> levels;
    bool unlocked;
  };
  // The four levels of a list that holds several stocks, from `from`.
  static std::vector<GameObject*> Levels(const std::vector<GameObject*>& list, size_t from = 0) {
    if (from + 4 > list.size()) return {};
    return {list.begin() + static_cast<long>(from), list.begin() + static_cast<long>(from + 4)};
  }
  // After the set-up with level 0 bought of everything, only the level-0
  // object of each unlocked stock shows and takes touches.
  static void ExpectOnlyTheBoughtLevelOfTheUnlockedTakesTouches(const std::vector<Stock>& stocks) {
    for (const Stock& stock : stocks) {
      ASSERT_EQ(stock.levels.size(), 4u) << stock.what;
      for (size_t l = 0; l < 4; ++l)
        EXPECT_EQ(Touchable(stock.levels[l]), l == 0 && stock.unlocked) << stock.what << " " << l;
    }
  }
};

// The level's HUD buttons take the touches on them before the kitchen does:
// the soup pot, the raw tofu, the raw quesadilla and the waffle maker each
// used to lie under the mission button, and every tap meant for them opened
// the missions instead (and stopped the level's clock).
TEST_F(StreetStationsTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  // Each street's scene and layout object stays the fixture's member a build fills.
  struct Street {
    const char* name;
    std::function<void()> build;
    street::StreetScene& scene;
    const street::StreetLayout& layout;
    std::vector<std::string> stations;
  };
  const Street streets[] = {
      {"sandwich", [this] { BuildSandwich(); }, sandwich, sandwich.layout,
       sandwichstreet::SandwichStreetLayout::PlayStations()},
      {"oriental", [this] { BuildOriental(); }, oriental, oriental.layout,
       orientalstreet::OrientalStreetLayout::PlayStations()},
      {"tex-mex", [this] { BuildTexMex(); }, texmex, texmex.layout, maxiconstreet::MaxiconStreetLayout::PlayStations()},
      {"bakery", [this] { BuildBakery(); }, bakery, bakery.layout, bakerystreet::BakeryStreetLayout::PlayStations()},
  };
  for (const Street& street : streets) {
    SCOPED_TRACE(street.name);
    TearDown();
    SetUp();
    street.build();
    Step(2, kFrame);
    EXPECT_EQ(hudbuttons::StationsUnderHudButtons(street.scene, street.layout, street.stations),
              std::vector<std::string>{});
  }
}

// Every level's tray is its own object, named with its level, and a touch
// answers only to the bought level's: the set-up shows that one, with its
// pieces. The trays used to stay hidden, so no sandwich could ever be made.
TEST_F(StreetStationsTest, TheSandwichSetUpShowsTheTraysOfTheBoughtLevelsOfTheUnlockedIngredients) {
  for (const bool tomatoAndHam : {false, true}) {
    SCOPED_TRACE(tomatoAndHam ? "tomato and ham unlocked" : "a new player's");
    TearDown();
    SetUp();
    Global::set_SandwichAvocadoUnlocked(1);
    Global::set_SandwichTomatoUnlocked(tomatoAndHam ? 1 : 0);
    Global::set_SandwichHamUnlocked(tomatoAndHam ? 1 : 0);
    Global::set_SandwichLettuceUnlocked(0);
    Global::set_SandwichOnionUnlocked(0);
    BuildSandwich({.withScreenHost = false});
    auto* kitchen = sandwich.kitchenObject->GetComponent<SandwichKitchenManager>();
    ASSERT_NE(kitchen, nullptr);
    kitchen->StartGameplay();
    ExpectOnlyTheBoughtLevelOfTheUnlockedTakesTouches({
        {"bread", Levels(sandwich.bread), true},
        {"cheese", Levels(sandwich.cheese), true},
        {"avocado", Levels(sandwich.avocado), true},
        {"tomato", Levels(sandwich.tomato), tomatoAndHam},
        {"ham", Levels(sandwich.ham), tomatoAndHam},
        {"lettuce", Levels(sandwich.lettuce), false},
        {"onion", Levels(sandwich.onion), false},
    });
  }
}

// Every level's raw protein and side stock is its own object, named with its
// level, and a touch answers only to the bought level's: the set-up shows
// that one, with its pieces. The stocks used to stay hidden, so no protein
// could ever be fried and no side taken.
TEST_F(StreetStationsTest, TheOrientalSetUpShowsTheStocksOfTheBoughtLevelsOfTheUnlockedItems) {
  for (const bool fishSteakAndSoyGravy : {false, true}) {
    SCOPED_TRACE(fishSteakAndSoyGravy ? "fish, steak and soy gravy unlocked" : "a new player's");
    TearDown();
    SetUp();
    const int unlocked = fishSteakAndSoyGravy ? 1 : 0;
    Global::set_FishUnlocked(unlocked);
    Global::set_SteakUnlocked(unlocked);
    Global::set_SoyGravy(unlocked);
    BuildOriental({.withScreenHost = false});
    auto* kitchen = oriental.kitchenObject->GetComponent<AsianKitchenManager>();
    ASSERT_NE(kitchen, nullptr);
    kitchen->StartGameplay();
    ExpectOnlyTheBoughtLevelOfTheUnlockedTakesTouches({
        {"tofu", Levels(oriental.ingredientCookable, 0), true},
        {"fish", Levels(oriental.ingredientCookable, 4), fishSteakAndSoyGravy},
        {"steak", Levels(oriental.ingredientCookable, 8), fishSteakAndSoyGravy},
        {"bok choy", Levels(oriental.bokChoy), true},
        {"noodles", Levels(oriental.noodles), true},
        {"soy gravy", Levels(oriental.soyGravy), fishSteakAndSoyGravy},
    });
  }
}

// Every level's raw source and topping is its own object, named with its
// level, and a touch answers only to the bought level's: the set-up shows
// that one, with its decorations. The sources used to stay hidden, so no
// quesadilla could ever be cooked.
TEST_F(StreetStationsTest, TheTexMexSetUpShowsTheSourcesOfTheBoughtLevelsOfTheUnlockedItems) {
  for (const bool riceAndSteak : {false, true}) {
    SCOPED_TRACE(riceAndSteak ? "rice and chicken steak unlocked" : "a new player's");
    TearDown();
    SetUp();
    Global::set_RiceUnlocked(riceAndSteak ? 1 : 0);
    Global::set_ChickenSteakUnlocked(riceAndSteak ? 1 : 0);
    Global::set_ChimichangaUnlocked(0);
    BuildTexMex({.withScreenHost = false});
    auto* kitchen = texmex.kitchenObject->GetComponent<MaxiconKitchenManager>();
    ASSERT_NE(kitchen, nullptr);
    kitchen->StartGameplay();
    ExpectOnlyTheBoughtLevelOfTheUnlockedTakesTouches({
        {"quesadilla", Levels(texmex.ingredientCookable, 0), true},
        {"chicken steak", Levels(texmex.ingredientCookable, 4), riceAndSteak},
        {"chimichanga", Levels(texmex.ingredientCookable, 8), false},
        {"sour cream", Levels(texmex.sourCream), true},
        {"salad", Levels(texmex.salad), true},
        {"rice", Levels(texmex.rice), riceAndSteak},
    });
  }
}

// A customer's sandwich order is the sandwich's template copied into the
// callout, where the order builder paints each layer by its ingredient: the
// templates used to be a bare plate, so every sandwich order looked alike.
TEST_F(StreetStationsTest, EachSandwichsCalloutShowsTheLayersOfItsRecipeFromTheBottomSliceUp) {
  BuildSandwich({.withScreenHost = false});
  int sandwiches = 0;
  for (GameObject* item : sandwich.itemTemplates) {
    const int product = item->GetComponent<ProductDetails>()->ID;
    if (product < SandwichKitchenManager::kFirstSandwich || product > SandwichKitchenManager::kLastSandwich) continue;
    ++sandwiches;
    SCOPED_TRACE(product);
    const std::span<const int> recipe = DishTemplates::IngredientsOf(product);
    std::vector<int> layers;
    float below = -1e9f;
    for (int i = 0; i < item->transform()->childCount(); ++i) {
      GameObject* layer = item->transform()->GetChild(i)->gameObject();
      auto* details = layer->GetComponent<IngredientDetails>();
      ASSERT_NE(details, nullptr) << layer->name();
      EXPECT_NE(layer->GetComponent<engine::SpriteRenderer>(), nullptr) << layer->name();
      EXPECT_GT(layer->transform()->localPosition().y, below) << layer->name() << " lies on the one before";
      below = layer->transform()->localPosition().y;
      layers.push_back(details->ID);
    }
    ASSERT_FALSE(layers.empty());
    EXPECT_EQ(layers.front(), -1) << "the bottom slice first";
    EXPECT_EQ(layers.back(), SandwichKitchenManager::kBreadId) << "the top slice last";
    std::vector<int> filled(layers.begin() + 1, layers.end());
    std::sort(filled.begin(), filled.end());
    EXPECT_EQ(filled, std::vector<int>(recipe.begin(), recipe.end()));
  }
  EXPECT_EQ(sandwiches, SandwichKitchenManager::kLastSandwich - SandwichKitchenManager::kFirstSandwich + 1);
}

// Laying a plate out from the stack switches its dish holder's picture on:
// the holder must be shown to be seen, and without a picture of its own a
// plate not laid yet is not taken for one with a dish.
TEST_F(StreetStationsTest, APlatesDishHolderIsShownWithNoPictureUntilAPlateIsLaidOnIt) {
  BuildTexMex({.withScreenHost = false});
  for (engine::Transform* plate : texmex.slab) {
    GameObject* holder = Child(plate->gameObject(), 0);
    ASSERT_EQ(holder->name(), "Item");
    EXPECT_TRUE(holder->activeSelf());
    auto* picture = holder->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->enabled());
    EXPECT_EQ(picture->sprite(), nullptr);
  }
}

}  // namespace
}  // namespace bundledstreettest
