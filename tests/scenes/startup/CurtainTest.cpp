// The cloud curtains as data: the host's "Cloud" controller and the loading
// scene's "CloudSplash", played on the built curtains under a driven clock.
// Steps of 0.125 s: a 0.8 s animation has ended after its seventh step.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "contracts/ScreenHost.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "scenes/startup/StartupViews.h"
#include "scenes/viewkit/ViewKit.h"
#include "support/ViewTestSupport.h"

namespace viewtest {
namespace {

using engine::GameObject;
constexpr float kStep = 0.125f;

// Does what the host does at the curtain's ends.
struct RecordingHost : contracts::ScreenHost {
  int transitions = 0;
  int hides = 0;
  GameObject* cloudObject = nullptr;
  void StartStateTransition() override { ++transitions; }
  void HideCloud() override {
    ++hides;
    cloudObject->SetActive(false);
    cloudObject->transform()->parent()->gameObject()->SetActive(false);
  }
};

class CurtainTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    view = startup::BuildHostView();
    host = std::make_shared<RecordingHost>();
    host->cloudObject = view.cloudObject;
    engine().SetService<contracts::ScreenHost>(host);
    Step(1, kStep);
  }
  float LeftX() const { return view.cloudObject->transform()->Find("CloudLeft")->localPosition().x; }
  float RightX() const { return view.cloudObject->transform()->Find("CloudRight")->localPosition().x; }
  // As the host fires a curtain trigger; the state switches at the next frame.
  void Fire(const std::string& trigger) {
    view.cloudAnimator->SetTrigger(trigger);
    Step(1, kStep);
    ASSERT_TRUE(view.cloudAnimator->GetCurrentAnimatorStateInfo(0).IsName(trigger)) << trigger;
  }

  startup::HostView view;
  std::shared_ptr<RecordingHost> host;
};

TEST_F(CurtainTest, ASceneStartsUnderTheClosedCurtain) {
  EXPECT_TRUE(view.cloudAnimator->GetCurrentAnimatorStateInfo(0).IsName("CloudIdleClosed"));
  EXPECT_FLOAT_EQ(LeftX(), -330);
  EXPECT_FLOAT_EQ(RightX(), 330);
}

TEST_F(CurtainTest, CloseSlidesTheHalvesInThenStartsTheTransition) {
  // Opened first, as after a scene start, so the close has somewhere to come from.
  Fire("CloudOpen");
  Step(7, kStep);
  view.cloudParent->SetActive(true);
  view.cloudObject->SetActive(true);
  Step(1, kStep);
  host->hides = 0;

  // The host's close: back to the first pose, shown, triggered.
  view.cloudAnimator->Rebind();
  Fire("CloudClose");
  EXPECT_FLOAT_EQ(LeftX(), -1400) << "the halves come in from off the screen";
  EXPECT_FLOAT_EQ(RightX(), 1400);
  Step(3, kStep);
  EXPECT_LT(LeftX(), -330);
  EXPECT_GT(LeftX(), -1400);
  Step(3, kStep);
  EXPECT_EQ(host->transitions, 0) << "0.75 s of 0.8";
  Step(1, kStep);
  EXPECT_EQ(host->transitions, 1);
  EXPECT_FLOAT_EQ(LeftX(), -330);
  EXPECT_FLOAT_EQ(RightX(), 330);
  Step(8, kStep);
  EXPECT_EQ(host->transitions, 1) << "the closed curtain stays closed and starts nothing more";
  EXPECT_TRUE(view.cloudAnimator->GetCurrentAnimatorStateInfo(0).IsName("CloudIdleClosed"));
  EXPECT_EQ(host->hides, 0);
}

TEST_F(CurtainTest, OpeningsFreeTapsFirstThenHideTheCurtain) {
  for (const char* trigger : {"CloudOpen", "CloudZoomOpen"}) {
    SCOPED_TRACE(trigger);
    view.cloudParent->SetActive(true);
    view.cloudObject->SetActive(true);
    Step(1, kStep);
    host->hides = 0;
    MenuSystem::isBackDisabled = true;

    Fire(trigger);
    Step(4, kStep);
    EXPECT_TRUE(MenuSystem::isBackDisabled) << "0.5 s";
    Step(1, kStep);
    EXPECT_FALSE(MenuSystem::isBackDisabled) << "0.625 s: a little before the curtain goes";
    EXPECT_EQ(host->hides, 0);
    Step(2, kStep);
    EXPECT_EQ(host->hides, 1);
    EXPECT_FALSE(view.cloudParent->activeSelf());
    EXPECT_EQ(host->transitions, 0);
  }
}

// The closed curtain hides the screen it changes from at every window shape,
// one even white: the halves' rounded tops left the menu HUD's top bar
// showing at both corners over a white band, their sides fell short of a
// window wider than 16:9, and the right half's rim drew a seam down the
// middle. A red screen under the curtain must show nowhere, and no pale blue
// of a cloud's rim inside the window.
TEST_F(CurtainTest, TheClosedCurtainCoversTheWholeWindowAtEverySize) {
  engine::ui::Canvas* under = viewkit::RootCanvas("Canvas_Under", 0);
  viewkit::Fill("Red", viewkit::T(under))->gameObject()->AddComponent<engine::ui::Image>()->set_color({1, 0, 0, 1});
  view.cloudParent->SetActive(true);
  view.cloudObject->SetActive(true);
  // Only the cloud is looked at (the truck's window is pale blue too).
  view.loadingTruckImage->gameObject()->SetActive(false);
  // Both ways the curtain stands closed: its halves met, or (a scene reached
  // through it) the closed picture under them.
  for (const bool closedPicture : {false, true}) {
    view.closedCloudObject->SetActive(closedPicture);
    view.cloudObject->SetActive(!closedPicture);
    for (const auto& [width, height] :
         {std::pair{1280, 720}, {1920, 1080}, {800, 600}, {600, 800}, {700, 320}, {2340, 1080}, {1024, 768}}) {
      SCOPED_TRACE(std::string(closedPicture ? "the closed picture" : "the halves") + " at " + std::to_string(width) +
                   "x" + std::to_string(height));
      engine::Screen::SetSize(width, height);
      Step(2, kStep);
      ASSERT_TRUE(view.cloudAnimator->GetCurrentAnimatorStateInfo(0).IsName("CloudIdleClosed"));
      engine::Image frame;
      engine::RenderPipeline::Render(frame);
      ASSERT_EQ(frame.width(), width);
      int shown = 0, rim = 0;
      std::pair<int, int> firstShown{-1, -1}, firstRim{-1, -1};
      for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
          const engine::Rgba p = frame.at(x, y);
          if (p.r > 200 && p.g < 80 && p.b < 80 && shown++ == 0) firstShown = {x, y};
          if (p.b > p.r + 8 && rim++ == 0) firstRim = {x, y};
        }
      EXPECT_EQ(shown, 0) << "the screen under the curtain shows at " << shown << " pixels, the first at ("
                          << firstShown.first << ", " << firstShown.second << ") from the top left";
      EXPECT_EQ(rim, 0) << "a cloud's rim shows at " << rim << " pixels, the first at (" << firstRim.first << ", "
                        << firstRim.second << ") from the top left";
    }
  }
}

class SplashCurtainTest : public ViewTest {};

TEST_F(SplashCurtainTest, ShowingTheCurtainWooshesAndThenLoadsTheFirstStreet) {
  startup::SplashView view = startup::BuildSplashView();
  engine::SceneManager::RegisterScene("City1", [] { GameObject::Create("Street"); });
  Step(1, kStep);
  auto* sfx = view.soundManagerForSplash->sfxSource.get();
  ASSERT_NE(sfx, nullptr);
  EXPECT_FALSE(sfx->isPlaying());

  // What the loading controller does for a brand-new player.
  for (GameObject* go : view.cloudObj) go->SetActive(true);
  Step(1, kStep);
  EXPECT_TRUE(sfx->isPlaying()) << "the woosh plays as the curtain starts";
  Step(5, kStep);
  EXPECT_FALSE(Global::isGamePlayState) << "0.75 s of 0.8";
  Step(1, kStep);
  EXPECT_TRUE(Global::isGamePlayState);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  Step(1, kStep);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "City1");
}

}  // namespace
}  // namespace viewtest
