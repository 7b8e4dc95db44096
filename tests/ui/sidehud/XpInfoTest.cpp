// The experience info popup (made once, reused, closed by the back key first)
// and the corner visibility of UI rectangles.

#include <string>

#include "SideHudTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "ui/sidehud/RenderExtension.h"
#include "ui/sidehud/XpInfoHandler.h"

namespace sidehud_test {
namespace {

// Adds one XpInfoHandler to the empty canvas scene. The popup prefab is not registered here: a
// test that wants the popup calls RegisterPopup before DisplayInfoPopup, and a test that skips it
// gets the failed load.
class XpInfoTest : public SideHudTest {
 protected:
  void SetUp() override {
    SideHudTest::SetUp();
    XpInfoHandler::ResetForTests();
    handler = GameObject::Create("XpInfoHandler")->AddComponent<XpInfoHandler>();
  }
  void TearDown() override {
    // The base class resets the engine first, so the handler's static state is cleared only after
    // the scene is gone.
    SideHudTest::TearDown();
    XpInfoHandler::ResetForTests();
  }
  void RegisterPopup() {
    // The factory raises builds each time it runs, which is how a test tells a reused popup from a
    // new one. It puts the canvas in camera mode but assigns no camera, so the world camera
    // checked later is set outside this factory.
    engine::RegisterPrefab(std::string(XpInfoHandler::XP_INFO_POPUP_NAME), [this] {
      ++builds;
      GameObject* popup = GameObject::Create("Canvas_XpInfo");
      popup->AddComponent<engine::ui::Canvas>()->set_renderMode(engine::ui::RenderMode::ScreenSpaceCamera);
      popup->AddComponent<XpInfoPopup>();
      return popup;
    });
  }
  XpInfoHandler* handler = nullptr;
  int builds = 0;
};

TEST_F(XpInfoTest, ThePopupIsMadeOnceAndTheBackKeyClosesItFirst) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->set_tag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  RegisterPopup();

  EXPECT_FALSE(handler->OnBack()) << "no popup yet: the screen's handler goes on";
  handler->DisplayInfoPopup();
  ASSERT_TRUE(handler->infoPopup);
  EXPECT_TRUE(handler->IsInfoPopupOpened());
  EXPECT_TRUE(handler->infoPopup->activeSelf());
  EXPECT_EQ(handler->infoPopup->GetComponent<engine::ui::Canvas>()->worldCamera(), camera);

  EXPECT_TRUE(handler->OnBack());
  EXPECT_FALSE(handler->infoPopup->activeSelf());
  EXPECT_FALSE(handler->IsInfoPopupOpened());
  EXPECT_FALSE(handler->OnBack()) << "closed: the key is not consumed";

  // Closing only deactivates the popup, so this pointer stays valid and can be compared after the
  // second opening.
  GameObject* first = handler->infoPopup.get();
  handler->DisplayInfoPopup();
  EXPECT_EQ(handler->infoPopup.get(), first) << "reused";
  EXPECT_EQ(builds, 1);
  // Its close button goes through the handler.
  first->GetComponent<XpInfoPopup>()->HidePopup();
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(handler->IsInfoPopupOpened());
}

TEST_F(XpInfoTest, WithoutThePrefabNothingOpens) {
  // The capture must exist before the call, since the error is logged during DisplayInfoPopup.
  engine::LogCapture log;
  handler->DisplayInfoPopup();
  EXPECT_FALSE(handler->infoPopup);
  EXPECT_FALSE(handler->IsInfoPopupOpened());
  EXPECT_FALSE(handler->OnBack());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Prefabs/XpInfo/Canvas_XpInfo"));
}

TEST_F(XpInfoTest, TheHandlerIsASceneSingleton) {
  EXPECT_EQ(XpInfoHandler::Instance(), handler);
  // The newcomer gives way: after one step its whole object is gone and Instance still returns the
  // first handler. Once that one is destroyed too, Instance is null instead of pointing at a dead
  // object.
  GameObject::Create("Second")->AddComponent<XpInfoHandler>();
  Step();
  EXPECT_EQ(XpInfoHandler::Instance(), handler);
  EXPECT_EQ(GameObject::Find("Second"), nullptr);
  engine::Destroy(handler->gameObject());
  Step();
  EXPECT_EQ(XpInfoHandler::Instance(), nullptr);
}

TEST_F(SideHudTest, CornersCountInsideTheScreenRectangleWithExclusiveFarEdges) {
  // A 100 x 100 rectangle at the overlay canvas's centre: screen x 590 to
  // 690, y 310 to 410.
  GameObject* go = GameObject::Create("Badge", canvas->transform());
  auto* rect = engine::ui::RectTransform::Ensure(go);
  rect->set_anchorMin({0.5f, 0.5f});
  rect->set_anchorMax({0.5f, 0.5f});
  rect->set_sizeDelta({100, 100});
  Step();
  struct Case {
    const char* what;
    engine::Rect view;
    int corners;
  };
  // In the second case the view spans x 500 to 640, so the corners at x 590 count and those at 690
  // do not. In the third the view equals the rectangle, and only the corner at (590, 310) lies off
  // both far edges.
  const Case cases[] = {
      {"whole screen", {0, 0, 1280, 720}, 4},
      {"left half of it", {500, 300, 140, 200}, 2},
      {"far edges exclusive", {590, 310, 100, 100}, 1},
      {"elsewhere", {0, 0, 100, 100}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RenderExtension::CountCornersVisibleFrom(rect, nullptr, c.view), c.corners);
    EXPECT_EQ(RenderExtension::IsFullyVisibleFrom(rect, nullptr, c.view), c.corners == 4);
    EXPECT_EQ(RenderExtension::IsVisibleFrom(rect, nullptr, c.view), c.corners > 0);
  }
  // A missing rectangle counts as no corners.
  EXPECT_EQ(RenderExtension::CountCornersVisibleFrom(nullptr, nullptr, {0, 0, 1280, 720}), 0);
}

}  // namespace
}  // namespace sidehud_test
