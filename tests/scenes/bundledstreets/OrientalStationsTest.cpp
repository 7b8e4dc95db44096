// The oriental street's stations as a player meets them in play: none lies
// under the level's HUD buttons, and the kitchen's set-up shows the raw
// proteins and the side stocks of the bought levels (and only of the
// unlocked ones), each taking the touch that fries a protein or takes a side.

#include <string>

#include "BundledStreetTestSupport.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiModule.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "scenes/orientalstreet/OrientalStreet.h"

namespace bundledstreettest {
namespace {

bool Touchable(const GameObject* go) {
  if (!go->activeInHierarchy()) return false;
  auto* c = go->GetComponent<engine::Collider>();
  return c != nullptr && c->enabled();
}

class OrientalStationsTest : public BundledStreetTest {
 protected:
  void BuildOriental(orientalstreet::Options options = {}) {
    Global::cityID = orientalstreet::kStreet;
    Global::isGamePlayState = true;
    oriental = orientalstreet::BuildOrientalStreet(options);
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    AsianKitchenManager::ResetForTests();
  }
  orientalstreet::OrientalStreet oriental;
};

// The level's HUD buttons take the touches on them before the kitchen does:
// the raw tofu used to lie under the mission button, and every tap meant to
// fry one opened the missions instead (and stopped the level's clock).
TEST_F(OrientalStationsTest, NoStationOfPlayLiesUnderTheLevelsHudButtons) {
  BuildOriental();
  Step(2, kFrame);
  // As in play: the level's goal tapped away, the mission button shown.
  engine::SetShown(oriental.levelView.bgOverlay, false);
  engine::SetShown(oriental.levelView.levelGoalDisplay, false);
  engine::SetShown(oriental.levelView.missionButton, true);
  engine::ui::UiModule::UpdateLayoutIfDue();
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  ASSERT_NE(events, nullptr);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  for (const std::string& station : orientalstreet::OrientalStreetLayout::PlayStations()) {
    for (int i = 0; i < oriental.layout.Count(station); ++i) {
      const engine::Vector3 at = camera->WorldToScreenPoint(oriental.layout.World(station, i));
      for (const engine::ui::RaycastResult& hit : events->RaycastAll({at.x, at.y}))
        EXPECT_EQ(engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hit.gameObject.get()),
                  nullptr)
            << station << " " << i << " lies under " << hit.gameObject->name();
    }
  }
}

// Every level's raw protein and side stock is its own object, named with its
// level, and a touch answers only to the bought level's: the set-up shows
// that one, with its pieces. The stocks used to stay hidden, so no protein
// could ever be fried and no side taken.
TEST_F(OrientalStationsTest, TheSetUpShowsTheStocksOfTheBoughtLevelsOfTheUnlockedItems) {
  struct Case {
    const char* what;
    bool fishSteakAndSoyGravyUnlocked;
  };
  for (const Case c : {Case{"a new player's", false}, Case{"fish, steak and soy gravy unlocked", true}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    const int unlocked = c.fishSteakAndSoyGravyUnlocked ? 1 : 0;
    Global::set_FishUnlocked(unlocked);
    Global::set_SteakUnlocked(unlocked);
    Global::set_SoyGravy(unlocked);
    BuildOriental({.withScreenHost = false});
    auto* kitchen = oriental.kitchenObject->GetComponent<AsianKitchenManager>();
    ASSERT_NE(kitchen, nullptr);
    kitchen->StartGameplay();
    // Level 0 bought of everything: only the level-0 objects show.
    for (int l = 0; l < 4; ++l) {
      const auto at = static_cast<size_t>(l);
      const bool bought = l == 0;
      EXPECT_EQ(Touchable(oriental.ingredientCookable[at]), bought) << "tofu " << l;
      EXPECT_EQ(Touchable(oriental.ingredientCookable[4 + at]), bought && unlocked) << "fish " << l;
      EXPECT_EQ(Touchable(oriental.ingredientCookable[8 + at]), bought && unlocked) << "steak " << l;
      EXPECT_EQ(Touchable(oriental.bokChoy[at]), bought) << "bok choy " << l;
      EXPECT_EQ(Touchable(oriental.noodles[at]), bought) << "noodles " << l;
      EXPECT_EQ(Touchable(oriental.soyGravy[at]), bought && unlocked) << "soy gravy " << l;
    }
  }
}

}  // namespace
}  // namespace bundledstreettest
