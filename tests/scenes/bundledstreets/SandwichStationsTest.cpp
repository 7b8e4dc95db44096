// The sandwich street's stations as a player meets them in play: none lies
// under the level's HUD buttons, the kitchen's set-up shows the ingredient
// trays of the bought levels (and only of the unlocked ingredients) with the
// tray a touch answers to, and a sandwich order shows its layers.

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "BundledStreetTestSupport.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiModule.h"
#include "gameplay/appliances/items/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "scenes/sandwichstreet/SandwichStreet.h"

namespace bundledstreettest {
namespace {

bool Touchable(const GameObject* go) {
  if (!go->activeInHierarchy()) return false;
  auto* c = go->GetComponent<engine::Collider>();
  return c != nullptr && c->enabled();
}

class SandwichStationsTest : public BundledStreetTest {
 protected:
  void BuildSandwich(sandwichstreet::Options options = {}) {
    Global::cityID = sandwichstreet::kStreet;
    Global::isGamePlayState = true;
    sandwich = sandwichstreet::BuildSandwichStreet(options);
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    SandwichKitchenManager::ResetForTests();
  }

  sandwichstreet::SandwichStreet sandwich;
};

// The level's HUD buttons take the touches on them before the kitchen does:
// the soup pot used to lie under the mission button, and every tap meant to
// start a soup opened the missions instead.
TEST_F(SandwichStationsTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildSandwich();
  Step(2, kFrame);
  // As in play: the level's goal tapped away, the mission button shown.
  engine::SetShown(sandwich.levelView.bgOverlay, false);
  engine::SetShown(sandwich.levelView.levelGoalDisplay, false);
  engine::SetShown(sandwich.levelView.missionButton, true);
  engine::ui::UiModule::UpdateLayoutIfDue();
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  ASSERT_NE(events, nullptr);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  for (const std::string& station : sandwichstreet::SandwichStreetLayout::PlayStations()) {
    for (int i = 0; i < sandwich.layout.Count(station); ++i) {
      const engine::Vector3 at = camera->WorldToScreenPoint(sandwich.layout.World(station, i));
      for (const engine::ui::RaycastResult& hit : events->RaycastAll({at.x, at.y}))
        EXPECT_EQ(engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hit.gameObject.get()),
                  nullptr)
            << station << " " << i << " lies under " << hit.gameObject->name();
    }
  }
}

// Every level's tray is its own object, named with its level, and a touch
// answers only to the bought level's: the set-up shows that one, with its
// pieces. The trays used to stay hidden, so no sandwich could ever be made.
TEST_F(SandwichStationsTest, TheSetUpShowsTheTraysOfTheBoughtLevelsOfTheUnlockedIngredients) {
  struct Case {
    const char* what;
    bool tomatoAndHamUnlocked;
  };
  for (const Case c : {Case{"a new player's", false}, Case{"tomato and ham unlocked", true}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Global::set_SandwichAvocadoUnlocked(1);
    Global::set_SandwichTomatoUnlocked(c.tomatoAndHamUnlocked ? 1 : 0);
    Global::set_SandwichHamUnlocked(c.tomatoAndHamUnlocked ? 1 : 0);
    Global::set_SandwichLettuceUnlocked(0);
    Global::set_SandwichOnionUnlocked(0);
    BuildSandwich({.withScreenHost = false});
    auto* kitchen = sandwich.kitchenObject->GetComponent<SandwichKitchenManager>();
    ASSERT_NE(kitchen, nullptr);
    kitchen->StartGameplay();
    // Level 0 bought of everything: only the level-0 trays show.
    for (size_t l = 0; l < 4; ++l) {
      const bool bought = l == 0;
      EXPECT_EQ(Touchable(sandwich.bread[l]), bought) << "bread " << l;
      EXPECT_EQ(Touchable(sandwich.cheese[l]), bought) << "cheese " << l;
      EXPECT_EQ(Touchable(sandwich.avocado[l]), bought) << "avocado " << l;
      EXPECT_EQ(Touchable(sandwich.tomato[l]), bought && c.tomatoAndHamUnlocked) << "tomato " << l;
      EXPECT_EQ(Touchable(sandwich.ham[l]), bought && c.tomatoAndHamUnlocked) << "ham " << l;
      EXPECT_FALSE(Touchable(sandwich.lettuce[l])) << "lettuce " << l;
      EXPECT_FALSE(Touchable(sandwich.onion[l])) << "onion " << l;
    }
  }
}

// A customer's sandwich order is the sandwich's template copied into the
// callout, where the order builder paints each layer by its ingredient: the
// templates used to be a bare plate, so every sandwich order looked alike.
TEST_F(SandwichStationsTest, EachSandwichsCalloutShowsTheLayersOfItsRecipeFromTheBottomSliceUp) {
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

}  // namespace
}  // namespace bundledstreettest
