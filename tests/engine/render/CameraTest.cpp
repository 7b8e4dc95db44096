// Cameras: the screen <-> world conversions the touch code leans on (screen
// points turned into world points at depth 20), rays, and which camera is main.

#include "RenderTest.h"

namespace render_tests {
namespace {

using engine::Camera;
using engine::Screen;
using engine::Vector3;

using CameraTest = RenderTest;

void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol) << actual.ToString();
  EXPECT_NEAR(actual.y, expected.y, tol) << actual.ToString();
  EXPECT_NEAR(actual.z, expected.z, tol) << actual.ToString();
}

TEST_F(CameraTest, ScreenPointsBecomeWorldPointsAtTheGivenDepth) {
  Camera* cam = MakeCamera(0, 0, 5);  // 1280 x 720 screen: half width 5 * 16 / 9
  const float halfW = 5.0f * 1280.0f / 720.0f;
  struct Case {
    Vector3 screen, world;
  } cases[] = {
      {{640, 360, 20}, {0, 0, 10}},             // centre; z = camera z + depth
      {{0, 0, 20}, {-halfW, -5, 10}},           // bottom-left corner: screen y grows upward
      {{1280, 720, 20}, {halfW, 5, 10}},        // top-right corner
      {{960, 540, 0}, {halfW / 2, 2.5f, -10}},  // depth 0 lies on the camera's plane
  };
  for (const Case& c : cases) ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
}

TEST_F(CameraTest, WorldToScreenInvertsScreenToWorldForMovedCamerasAndOtherScreens) {
  Screen::SetSize(2340, 1080);
  Camera* cam = MakeCamera(3.5f, -2, 5.22f);
  for (Vector3 screen :
       {Vector3{0, 0, 20}, Vector3{1170, 540, 20}, Vector3{2000.5f, 77.25f, 20}, Vector3{-50, 1200, 3}}) {
    Vector3 world = cam->ScreenToWorldPoint(screen);
    ExpectNear(cam->WorldToScreenPoint(world), screen, 2e-3f);
  }
  // z of WorldToScreenPoint is the distance in front of the camera.
  EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 0}).z, 10.0f, 1e-5f);
  EXPECT_NEAR(cam->worldUnitsPerPixel(), 2 * 5.22f / 1080, 1e-7f);
}

TEST_F(CameraTest, ViewportRectLimitsTheConversionsToItsPartOfTheScreen) {
  Camera* cam = MakeCamera(0, 0, 5);
  cam->rect = {0.5f, 0, 0.5f, 1};  // right half: 640 x 720
  EXPECT_EQ(cam->pixelWidth(), 640);
  EXPECT_EQ(cam->pixelHeight(), 720);
  EXPECT_NEAR(cam->aspect(), 640.0f / 720.0f, 1e-6f);
  ExpectNear(cam->ScreenToWorldPoint({960, 360, 20}), {0, 0, 10});
  ExpectNear(cam->ScreenToWorldPoint({640, 0, 20}), {-5 * 640.0f / 720.0f, -5, 10});
  ExpectNear(cam->WorldToViewportPoint({0, 5, 0}), {0.5f, 1.0f, 10});
}

TEST_F(CameraTest, ScreenPointRayStartsOnTheNearPlaneUnderThePointerAndLooksAlongZ) {
  Camera* cam = MakeCamera(1, 2, 5);
  engine::Ray ray = cam->ScreenPointToRay({320, 180, 0});
  Vector3 under = cam->ScreenToWorldPoint({320, 180, 0});
  ExpectNear(ray.origin, {under.x, under.y, -10 + cam->nearClipPlane});
  ExpectNear(ray.direction, {0, 0, 1});
  ExpectNear(ray.GetPoint(5), {under.x, under.y, -10 + cam->nearClipPlane + 5});
}

TEST_F(CameraTest, MainIsTheFirstCreatedEnabledActiveCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);  // no camera at all: the game checks for null

  Camera* first = MakeCamera(0, 0, 5, "First");
  Camera* second = MakeCamera(0, 0, 5, "Second");
  Camera* untagged = MakeCamera(0, 0, 5, "Untagged");
  untagged->gameObject()->set_tag("Untagged");
  EXPECT_EQ(Camera::main(), first);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{first, second, untagged}));

  first->set_enabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->set_enabled(true);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  first->gameObject()->SetActive(true);
  EXPECT_EQ(Camera::main(), first);

  engine::Destroy(first->gameObject());
  Step();
  EXPECT_EQ(Camera::main(), second);
  engine::DestroyImmediate(second->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged}));
}

// The order is the cameras' making, not their waking: a camera made on a
// hidden object wakes (and enrols) after a later one, and is still the main
// one once shown.
TEST_F(CameraTest, MainFollowsTheOrderCamerasWereMadeInWhateverOrderTheyWoke) {
  engine::GameObject* hidden = engine::GameObject::Create("Hidden");
  hidden->SetActive(false);
  engine::GameObject* earlyObject = engine::GameObject::Create("Early", hidden->transform());
  earlyObject->set_tag("MainCamera");
  auto* early = earlyObject->AddComponent<Camera>();
  Camera* later = MakeCamera(0, 0, 5, "Later");
  EXPECT_EQ(Camera::main(), later);
  hidden->SetActive(true);
  EXPECT_EQ(Camera::main(), early);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{early, later}));
}

TEST_F(CameraTest, CopiedCameraCountsAsItsOwnCamera) {
  Camera* original = MakeCamera();
  engine::GameObject* copy = engine::Instantiate(original->gameObject());
  ASSERT_EQ(Camera::allCameras().size(), 2u);
  original->set_enabled(false);
  EXPECT_EQ(Camera::main(), copy->GetComponent<Camera>());
}

TEST_F(CameraTest, ScreenSizeAndItsEventBelongToTheEngine) {
  int fired = 0;
  Screen::resized().Add([&] { ++fired; });
  Screen::SetSize(1280, 720);  // unchanged
  EXPECT_EQ(fired, 0);
  Screen::SetSize(1080, 2340);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 2340);
  EXPECT_EQ(Screen::safeArea(), engine::Rect(0, 0, 1080, 2340));  // whole screen until a back end says otherwise
  Screen::SetSafeArea({0, 132, 1080, 2076});
  EXPECT_EQ(Screen::safeArea(), engine::Rect(0, 132, 1080, 2076));

  // A new engine starts from the defaults; nothing of the old one survives.
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{clock_});
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_EQ(Screen::dpi(), 160.0f);
  EXPECT_EQ(Screen::safeArea(), engine::Rect(0, 0, 1280, 720));
  Screen::SetSize(800, 600);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace render_tests
