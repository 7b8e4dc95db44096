// The churros refill icon's press belongs to one touch: a press on the icon
// and a release on it open the refill popup; a later touch that starts
// elsewhere and is released over the icon opens nothing.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenFixture.h"
#include "gameplay/level/ingame/InGameState.h"

namespace maxicontest {
namespace {

class RefillPressTest : public MaxiconKitchenTest {
 protected:
  void SetUp() override {
    MaxiconKitchenTest::SetUp();
    Open();
    screen = engine::GameObject::Create("InGame")->AddComponent<InGameState>();
    screen->refillPopup = Hidden(scene.Object("Refill_Popup"));
    screen->refillPopupPos = scene.Object("RefillPopupPos", {1, 2, 0})->transform();
    icon = scene.Touchable("ChurrosRefillButton", {7.5f, 1.8f, 0}, nullptr, kitchen, {0.8f, 0.8f, 1.0f});
    kitchen->refillSpecialItem = icon;
  }

  InGameState* screen = nullptr;
  engine::GameObject* icon = nullptr;
};

TEST_F(RefillPressTest, ALaterTouchFromElsewhereReleasedOverTheIconOpensNothing) {
  TapAt(At(icon));
  ASSERT_TRUE(engine::ShownSelf(screen->refillPopup.get())) << "a tap on the icon opens the popup";
  screen->refillPopup->SetActive(false);
  icon->SetActive(true);

  // A touch on an empty plate, dragged over the icon and let go there.
  touch.DownWorld(At(PlateObject(0)));
  touch.DragToWorld((At(PlateObject(0)) + At(icon)) * 0.5f);
  touch.DragToWorld(At(icon));
  touch.Up();
  EXPECT_FALSE(engine::ShownSelf(screen->refillPopup.get()));
  EXPECT_FALSE(kitchen->isRefillButtonPressed);

  touch.DownWorld(At(PlateObject(1)));
  touch.Up();
  TapAt(At(icon));
  EXPECT_TRUE(engine::ShownSelf(screen->refillPopup.get())) << "a new press on the icon opens it again";
}

}  // namespace
}  // namespace maxicontest
