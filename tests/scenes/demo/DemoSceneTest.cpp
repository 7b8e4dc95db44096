// The show-case scene played the way a person plays it: drag the sauce onto
// the plate, press the button, watch the customer cheer and the coin bob.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputDriver.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "scenes/demo/DemoScene.h"
#include "support/EngineTest.h"

using namespace engine;

class DemoSceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The size is fixed before the scene loads; the painting test relies on it for its frame size
    // and pixel positions.
    Screen::SetSize(1280, 720);
    demo::RegisterDemoScene();
    SceneManager::LoadScene(demo::kDemoSceneName);
    Step(2);
    kitchen = FindObjectOfType<demo::DemoKitchen>();
    // A fatal failure here keeps the test body from running, so the tests can use the kitchen
    // without checking it.
    ASSERT_NE(kitchen, nullptr);
  }
  demo::DemoKitchen* kitchen = nullptr;
};

TEST_F(DemoSceneTest, SauceDroppedOnThePlateIsServedAndFliesHome) {
  Transform* sauce = GameObject::Find("Item_Sauce")->transform();
  // Kept as a copy, since the transform itself moves during the drag.
  const Vector3 home = sauce->position();
  InputDriver input;
  input.PressObject("Item_Sauce");
  input.MoveToObject("Plate");
  input.Hold(2);
  EXPECT_NEAR(sauce->position().x, GameObject::Find("Plate")->transform()->position().x, 0.05f)
      << "the sauce follows the pointer";
  input.Release();
  EXPECT_EQ(kitchen->served, 1);
  EXPECT_EQ(kitchen->scoreText->text(), "<color=#ffd54a>Served: 1</color>");
  Step(30);
  EXPECT_EQ(sauce->position(), home);

  // Dropped anywhere else it only flies back.
  input.PressObject("Item_Sauce");
  input.MoveToWorld({-1, 2, 0});
  input.Release();
  Step(40);
  // The count is still 1 from the first drop, so a miss adds nothing.
  EXPECT_EQ(kitchen->served, 1);
  EXPECT_EQ(sauce->position(), home);
}

TEST_F(DemoSceneTest, ButtonServesAndTheCustomerCheersWithSound) {
  ASSERT_FALSE(kitchen->sounds->isPlaying());
  // The click comes after the silence check, so the sound heard below can only have started with
  // it.
  ASSERT_TRUE(ui::UiDriver::Click("ServeButton"));
  EXPECT_EQ(kitchen->served, 1);
  Step(3);
  EXPECT_TRUE(kitchen->customer->GetCurrentAnimatorStateInfo(0).IsName("Happy"));
  EXPECT_TRUE(kitchen->sounds->isPlaying()) << "the serve sound plays (silent until its file exists)";
  auto* body = GameObject::Find("Customer/Body")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(body->sprite()->name(), "Customer_Happy");
  // The cheer ends by itself: no further input is given during these 120 frames.
  Step(120);
  EXPECT_TRUE(kitchen->customer->GetCurrentAnimatorStateInfo(0).IsName("Waiting")) << "back to waiting";
}

TEST_F(DemoSceneTest, CoinBobsAndTheFramePaints) {
  Transform* coin = GameObject::Find("Coin")->transform();
  float y0 = coin->position().y;
  Step(24);
  // The coin is sampled after 24 frames, while it is well above its start; a different bob speed
  // would need another frame count.
  EXPECT_GT(coin->position().y, y0 + 0.1f);
  engine::Image frame;
  RenderPipeline::Render(frame);
  ASSERT_EQ(frame.width(), 1280);
  ASSERT_EQ(frame.height(), 720);
  // The sky behind the street is the camera's colour, the banner is dark.
  Rgba sky = frame.at(5, 5);
  // Channels are compared loosely, not against exact colours, so small changes of shade still
  // pass.
  EXPECT_GT(sky.b, sky.r);
  Rgba banner = frame.at(640, 20);
  EXPECT_LT(banner.r, 80);
}
