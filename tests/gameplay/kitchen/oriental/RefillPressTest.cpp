// The pudding refill button's press belongs to one touch: a tap on the
// button opens the refill popup and keeps the bin from taking throws while
// it is up; a later touch that starts elsewhere and is released over the
// button opens nothing.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/kitchen/oriental/OrientalTouchFixture.h"
#include "gameplay/level/ingame/InGameState.h"

namespace {

using orientaltouchtest::OrientalTouchTest;

class RefillPressTest : public OrientalTouchTest {
 protected:
  void SetUp() override {
    OrientalTouchTest::SetUp();
    Open();
    screen = engine::GameObject::Create("InGame")->AddComponent<InGameState>();
    screen->refillPopup = Hidden(Scene().Object("Refill_Popup"));
    screen->refillPopupPos = Scene().Object("RefillPopupPos", {1, 2, 0})->transform();
    icon = kitchen->refillSpecialItem.get();
    icon->SetActive(true);
  }

  InGameState* screen = nullptr;
  engine::GameObject* icon = nullptr;
};

TEST_F(RefillPressTest, ATapOpensThePopupAndALaterTouchFromElsewhereReleasedOverTheButtonOpensNothing) {
  TapAt(At(icon));
  ASSERT_TRUE(engine::ShownSelf(screen->refillPopup.get())) << "a tap on the button opens the popup";
  EXPECT_FALSE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled()) << "no throws while it is up";
  EXPECT_TRUE(icon->activeSelf()) << "a tap leaves the button shown";
  screen->refillPopup->SetActive(false);

  // A touch on a side stock, dragged over the button and let go there.
  touch.DownWorld(At(Side(0)));
  touch.DragToWorld((At(Side(0)) + At(icon)) * 0.5f);
  touch.DragToWorld(At(icon));
  touch.Up();
  EXPECT_FALSE(engine::ShownSelf(screen->refillPopup.get()));
  EXPECT_FALSE(kitchen->isRefillButtonPressed);
}

}  // namespace
