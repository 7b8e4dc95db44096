// What every bundled street's level 1 makes at its start, as the level map
// opens it: under 2,000 objects, without the screens the level does not show
// (the kitchen upgrades with their delivery popup, the achievements), which
// are made when first opened, and with no more of the tutorial's messages
// than the steps it has come to.

#include <string>

#include "BundledStreetTestSupport.h"
#include "engine/core/Engine.h"
#include "progression/tutorial/OnBoarding.h"
#include "scenes/achievements/AchievementsView.h"
#include "scenes/kitchenupgrade/KitchenUpgradeView.h"
#include "support/StreetScenes.h"

namespace bundledstreettest {
namespace {

using StartStreet = streetscenes::StreetScene;

constexpr size_t kStreetLevelStartObjects = 2000;

int NamedInScene(const std::string& name) {
  int n = 0;
  for (GameObject* go : engine::AllSceneObjects(true))
    if (go->name() == name) ++n;
  return n;
}

class StreetLevelStartObjectsTest : public BundledStreetTest, public testing::WithParamInterface<StartStreet> {};

TEST_P(StreetLevelStartObjectsTest, TheLevelStartsUnderTheBoundWithoutTheScreensItDoesNotShow) {
  const StartStreet c = GetParam();
  c.registerScene();
  Global::cityID = c.street;
  Global::isGamePlayState = true;
  engine::SceneManager::LoadScene(c.scene);
  Step(4, kFrame);

  EXPECT_LT(engine::AllSceneObjects(true).size(), kStreetLevelStartObjects) << "street " << c.street;
  for (const char* screen : {kitchenupgradescene::kKitchenUpgradeCanvasName,
                             kitchenupgradescene::kItemDeliveryCanvasName, achievementsscene::kAchievementsCanvasName})
    EXPECT_EQ(NamedInScene(screen), 0) << "street " << c.street << ": " << screen << " made before it was opened";
  // The tutorial's messages: those of the steps shown so far, and the
  // demo's result step the scene readies; a handful, not every lesson's.
  OnBoarding* tutorial = OnBoarding::instance();
  ASSERT_NE(tutorial, nullptr);
  int made = 0;
  for (GameObject* message : tutorial->inGameOnBoardingObjs()) made += message != nullptr;
  EXPECT_LE(made, 3) << "street " << c.street;
}

INSTANTIATE_TEST_SUITE_P(EveryStreet, StreetLevelStartObjectsTest,
                         testing::ValuesIn(streetscenes::kBundledStreetScenes),
                         [](const testing::TestParamInfo<StartStreet>& param) {
                           return std::string("Street") + std::to_string(param.param.street);
                         });

}  // namespace
}  // namespace bundledstreettest
