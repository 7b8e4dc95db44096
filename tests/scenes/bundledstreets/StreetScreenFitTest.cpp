// Every bundled street's kitchen on a portrait 600x800 window, as its level
// starts it: the camera's picture takes the window's whole width and the
// kitchen fills it, its widest station at the picture's edge, the way the
// pasta street's does (bars above and below only). A street whose kitchen
// the fit does not reach shows it in a small band in the middle while the
// level's HUD spreads over the whole width.

#include <algorithm>
#include <cmath>
#include <string>

#include "BundledStreetTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "gameplay/level/ingame/InGameState.h"
#include "support/StreetScenes.h"

namespace bundledstreettest {
namespace {

using FitStreet = streetscenes::StreetScene;

class StreetScreenFitTest : public BundledStreetTest, public testing::WithParamInterface<FitStreet> {};

TEST_P(StreetScreenFitTest, AtPortrait600x800TheKitchenSpansTheWindowsWidth) {
  const FitStreet c = GetParam();
  c.registerScene();
  engine::Screen::SetSize(600, 800);
  Global::cityID = c.street;
  Global::isGamePlayState = true;
  engine::SceneManager::LoadScene(c.scene);
  Step(4, kFrame);
  InGameState* level = InGameState::instance();
  ASSERT_NE(level, nullptr);
  // The level's start fits the camera to the window.
  level->ComputeSize();

  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Rect pixels = camera->pixelRect();
  EXPECT_EQ(pixels.width, 600.0f) << "street " << c.street << ": the picture is " << pixels.width << " of 600 wide";
  const engine::Rect kitchen = level->kitchenBounds;
  ASSERT_GT(kitchen.width, 0.0f) << "street " << c.street << ": the scene gives the level no kitchen to fit";
  const engine::Vector3 lo = camera->ViewportToWorldPoint({0, 0, 0});
  const engine::Vector3 hi = camera->ViewportToWorldPoint({1, 1, 0});
  const float reach = std::max(std::abs(kitchen.xMin()), std::abs(kitchen.xMax()));
  EXPECT_NEAR((hi.x - lo.x) * 0.5f, reach, 0.01f) << "street " << c.street << ": the widest station at the edge";
  EXPECT_GE(hi.y - lo.y, kitchen.height - 0.01f) << "street " << c.street << ": the kitchen whole in height";
}

INSTANTIATE_TEST_SUITE_P(EveryStreet, StreetScreenFitTest, testing::ValuesIn(streetscenes::kBundledStreetScenes),
                         [](const testing::TestParamInfo<FitStreet>& param) {
                           return std::string("Street") + std::to_string(param.param.street);
                         });

}  // namespace
}  // namespace bundledstreettest
