// The tex-mex street's stations as a player meets them in play: none lies
// under the level's HUD buttons, the kitchen's set-up shows the raw main
// items and the toppings of the bought levels (and only of the unlocked
// ones), and a plate's dish holder is there for the plate stack to lay a
// plate out on.

#include <string>

#include "BundledStreetTestSupport.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiModule.h"
#include "support/SceneTree.h"

namespace bundledstreettest {
namespace {

using scenetree::Child;

bool Touchable(const GameObject* go) {
  if (!go->activeInHierarchy()) return false;
  auto* c = go->GetComponent<engine::Collider>();
  return c != nullptr && c->enabled();
}

class TexMexStationsTest : public BundledStreetTest {};

// The level's HUD buttons take the touches on them before the kitchen does:
// the raw quesadilla used to lie under the mission button, and every tap
// meant to cook one opened the missions instead.
TEST_F(TexMexStationsTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildTexMex();
  Step(2, kFrame);
  // As in play: the level's goal tapped away, the mission button shown.
  engine::SetShown(texmex.levelView.bgOverlay, false);
  engine::SetShown(texmex.levelView.levelGoalDisplay, false);
  engine::SetShown(texmex.levelView.missionButton, true);
  engine::ui::UiModule::UpdateLayoutIfDue();
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  ASSERT_NE(events, nullptr);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  for (const std::string& station : maxiconstreet::MaxiconStreetLayout::PlayStations()) {
    for (int i = 0; i < texmex.layout.Count(station); ++i) {
      const engine::Vector3 at = camera->WorldToScreenPoint(texmex.layout.World(station, i));
      for (const engine::ui::RaycastResult& hit : events->RaycastAll({at.x, at.y}))
        EXPECT_EQ(engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hit.gameObject.get()),
                  nullptr)
            << station << " " << i << " lies under " << hit.gameObject->name();
    }
  }
}

// Every level's raw source and topping is its own object, named with its
// level, and a touch answers only to the bought level's: the set-up shows
// that one, with its decorations. The sources used to stay hidden, so no
// quesadilla could ever be cooked.
TEST_F(TexMexStationsTest, TheSetUpShowsTheSourcesOfTheBoughtLevelsOfTheUnlockedItems) {
  struct Case {
    const char* what;
    bool riceAndSteakUnlocked;
  };
  for (const Case c : {Case{"a new player's", false}, Case{"rice and chicken steak unlocked", true}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Global::set_RiceUnlocked(c.riceAndSteakUnlocked ? 1 : 0);
    Global::set_ChickenSteakUnlocked(c.riceAndSteakUnlocked ? 1 : 0);
    Global::set_ChimichangaUnlocked(0);
    BuildTexMex({.withScreenHost = false});
    auto* kitchen = texmex.kitchenObject->GetComponent<MaxiconKitchenManager>();
    ASSERT_NE(kitchen, nullptr);
    kitchen->StartGameplay();
    // Level 0 bought of everything: only the level-0 objects show.
    for (int l = 0; l < 4; ++l) {
      const bool bought = l == 0;
      EXPECT_EQ(Touchable(texmex.ingredientCookable[static_cast<size_t>(l)]), bought) << "quesadilla " << l;
      EXPECT_EQ(Touchable(texmex.ingredientCookable[static_cast<size_t>(4 + l)]), bought && c.riceAndSteakUnlocked)
          << "chicken steak " << l;
      EXPECT_FALSE(Touchable(texmex.ingredientCookable[static_cast<size_t>(8 + l)])) << "chimichanga " << l;
      EXPECT_EQ(Touchable(texmex.sourCream[static_cast<size_t>(l)]), bought) << "sour cream " << l;
      EXPECT_EQ(Touchable(texmex.salad[static_cast<size_t>(l)]), bought) << "salad " << l;
      EXPECT_EQ(Touchable(texmex.rice[static_cast<size_t>(l)]), bought && c.riceAndSteakUnlocked) << "rice " << l;
    }
  }
}

// Laying a plate out from the stack switches its dish holder's picture on:
// the holder must be shown to be seen, and without a picture of its own a
// plate not laid yet is not taken for one with a dish.
TEST_F(TexMexStationsTest, APlatesDishHolderIsShownWithNoPictureUntilAPlateIsLaidOnIt) {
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
