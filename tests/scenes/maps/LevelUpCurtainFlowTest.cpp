// A player owed a level-up enters the city map or a street's level map in the
// real "MainMenu" scene: the curtain between screens opens first, and the
// level-up screen comes only after it has gone, over the map the player sees,
// with its Collect button taking the tap (not under the curtain's
// "Loading...", where the player saw it for the curtain's last frames).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapSceneSupport.h"
#include "app/mainmenu/MainMenuState.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

// Named: the test files build as one unit, whose unnamed namespaces meet.
namespace startup_flow::levelup_curtain {
namespace {

bool LevelUpShown() {
  MainMenuState* menu = MainMenuState::instance();
  return menu && (engine::ShownInHierarchy(menu->playerLevelUpScreen.get()) ||
                  engine::ShownInHierarchy(menu->newCityUnlockLevelUpScreen.get()));
}
bool CurtainShown() {
  MenuSystem* host = MenuSystem::instance();
  return host && engine::ShownInHierarchy(host->cloudObject.get());
}

enum class Map { City, Level };
struct Entry {
  const char* name;
  Map map;
  StateID state;
};

class LevelUpCurtainFlowTest : public UpgradeSceneTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(LevelUpCurtainFlowTest, TheLevelUpComesAfterTheMapsCurtainHasOpenedAndTakesTheTap) {
  const Entry& entry = GetParam();
  ReturningUpgradePlayer();
  Global::set_isLevelUpOnBoardingDone(true);
  Global::set_isPlayerLevelUp(true);
  ASSERT_TRUE(LaunchToLoginChoice());
  TapOn("GuestButton");
  ASSERT_TRUE(RunUntilScene(startup::kMainMenuSceneName, 5));
  Step(3, kFrame);
  // Into the map the way the game enters it: a new load of the scene with
  // the curtain over it, which then opens.
  Global::cityID = 0;
  CitySelectionState::isPlayButtonClicked = false;
  if (entry.map == Map::Level) Global::loadLevelSelectionScreen = true;
  if (entry.map == Map::City) Global::loadCitySelectionState = true;
  engine::SceneManager::LoadScene(startup::kMainMenuSceneName);
  Step(1, kFrame);

  int curtainFrames = 0;
  for (int frame = 0; frame < static_cast<int>(8.0f / kFrame) && !(LevelUpShown() && !CurtainShown()); ++frame) {
    if (CurtainShown()) {
      ++curtainFrames;
      EXPECT_FALSE(LevelUpShown()) << "the level-up shows under the curtain at frame " << frame;
    }
    Step(1, kFrame);
  }
  EXPECT_GT(curtainFrames, 0) << "the map opened with no curtain: the case is gone";
  ASSERT_EQ(MenuSystem::instance()->currentStateID, entry.state);
  ASSERT_TRUE(RunUntil(LevelUpShown, 3, "the level-up after the curtain"));
  Step(2, kFrame);

  // Its Collect takes a finger's tap on it: nothing lies over it.
  MainMenuState* menu = MainMenuState::instance();
  engine::GameObject* screen = engine::ShownInHierarchy(menu->playerLevelUpScreen.get())
                                   ? menu->playerLevelUpScreen.get()
                                   : menu->newCityUnlockLevelUpScreen.get();
  engine::Transform* button = screen->transform()->Find("Panel/CollectButton");
  ASSERT_NE(button, nullptr);
  engine::GameObject* collect = button->gameObject();
  ASSERT_TRUE(Shown(collect));
  engine::ui::UiModule::UpdateLayoutIfDue();
  const engine::Vector2 middle =
      engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(collect), nullptr).center();
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  ASSERT_NE(events, nullptr);
  const std::vector<engine::ui::RaycastResult> hits = events->RaycastAll(middle);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get()),
            collect)
      << "the tap lands on " << hits.front().gameObject->name();
  Tap(collect);
  Step(static_cast<int>(1.0f / kFrame), kFrame);
  EXPECT_FALSE(LevelUpShown()) << "Collect closes the level-up";
  EXPECT_EQ(MenuSystem::instance()->currentStateID, entry.state);
}

INSTANTIATE_TEST_SUITE_P(Maps, LevelUpCurtainFlowTest,
                         ::testing::Values(Entry{"CityMap", Map::City, StateID::CitySelectionState},
                                           Entry{"LevelMap", Map::Level, StateID::LevelSelectionState}),
                         [](const ::testing::TestParamInfo<Entry>& e) { return std::string(e.param.name); });

}  // namespace
}  // namespace startup_flow::levelup_curtain
