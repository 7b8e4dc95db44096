// A player owed a level-up enters a street's level map in the real
// "MainMenu" scene: the curtain between screens opens first, and the level-up
// screen comes as the curtain hands the taps to the map, the curtain gone
// with it. It never sits under the curtain's "Loading...", and a level tapped
// while the curtain opens is not refused (a level-up being owed) with nothing
// on the screen to say why: it waits for the level-up, whose Collect takes
// the tap, and starts once the level-up has been collected.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapSceneSupport.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/sound/SoundState.h"
#include "engine/audio/AudioService.h"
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
// The Collect button of the level-up screen that shows (the plain one or the
// one announcing a street).
engine::GameObject* LevelUpCollect() {
  MainMenuState* menu = MainMenuState::instance();
  engine::GameObject* screen = engine::ShownInHierarchy(menu->playerLevelUpScreen.get())
                                   ? menu->playerLevelUpScreen.get()
                                   : menu->newCityUnlockLevelUpScreen.get();
  engine::Transform* button = screen ? screen->transform()->Find("Panel/CollectButton") : nullptr;
  return button ? button->gameObject() : nullptr;
}
bool CurtainShown() {
  MenuSystem* host = MenuSystem::instance();
  return host && engine::ShownInHierarchy(host->cloudObject.get());
}

// The middle of the object when a finger's tap there reaches it (nothing
// lies over it), or nothing.
std::optional<engine::Vector2> Tappable(engine::GameObject* go) {
  if (!engine::ShownInHierarchy(go)) return std::nullopt;
  engine::ui::UiModule::UpdateLayoutIfDue();
  const engine::Vector2 middle =
      engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go), nullptr).center();
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  if (!events) return std::nullopt;
  const std::vector<engine::ui::RaycastResult> hits = events->RaycastAll(middle);
  if (hits.empty() ||
      engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get()) != go)
    return std::nullopt;
  return middle;
}

class LevelUpCurtainFlowTest : public UpgradeSceneTest {};

TEST_F(LevelUpCurtainFlowTest, TheLevelUpComesAsTheCurtainHandsOverTheTapsNeverUnderIt) {
  ReturningUpgradePlayer();
  Global::set_isLevelUpOnBoardingDone(true);
  Global::set_isPlayerLevelUp(true);
  // Into the level map the way the game enters it, the curtain over it,
  // which then opens.
  ASSERT_TRUE(EnterLevelMapOf(0));

  // Each frame the curtain is up: the level-up is not drawn under it, and a
  // player taps level 1 wherever a finger reaches it before the level-up shows.
  int curtainFrames = 0, levelTaps = 0;
  for (int frame = 0; frame < static_cast<int>(8.0f / kFrame) && !(LevelUpShown() && !CurtainShown()); ++frame) {
    if (CurtainShown()) {
      ++curtainFrames;
      EXPECT_FALSE(LevelUpShown()) << "the level-up shows under the curtain at frame " << frame;
    }
    const int refusedBefore = Refusals();
    std::optional<engine::Vector2> level;
    if (!LevelUpShown() && !LevelSelection::levelButtons.empty())
      level = Tappable(LevelSelection::levelButtons.front().get());
    if (level) {
      ++levelTaps;
      ASSERT_TRUE(engine::ui::UiDriver::TapAt(*level));
    }
    Step(1, kFrame);
    EXPECT_EQ(Refusals(), refusedBefore) << "a level tap is refused at frame " << frame
                                         << (LevelUpShown() ? "" : ", with no level-up on the screen");
  }
  EXPECT_GT(curtainFrames, 0) << "the map opened with no curtain: the case is gone";
  EXPECT_GT(levelTaps, 0) << "level 1 could not be tapped while the curtain opened: the case is gone";
  ASSERT_EQ(MenuSystem::instance()->currentStateID, StateID::LevelSelectionState)
      << "a level tapped with a level-up owed does not start";
  ASSERT_TRUE(LevelUpShown()) << "the level-up once the curtain has gone";
  Step(2, kFrame);

  // Its Collect takes a finger's tap on it: nothing lies over it.
  engine::GameObject* collect = LevelUpCollect();
  ASSERT_NE(collect, nullptr);
  ASSERT_TRUE(Tappable(collect)) << "the level-up's Collect is covered";
  Tap(collect);
  Step(static_cast<int>(1.0f / kFrame), kFrame);
  EXPECT_FALSE(LevelUpShown()) << "Collect closes the level-up";

  // The level tapped under the curtain starts now, with no second tap: the
  // curtain closes over the map.
  EXPECT_TRUE(MenuSystem::isLevelClicked) << "the level tapped while the curtain opened starts";
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "the curtain closes over the map";
  EXPECT_EQ(Refusals(), 0) << "no tap was refused";
}

// The city map's level-up waits for the same hand-over: entered as a level's
// result leads to it (a new load of the scene with the curtain over it) with
// a level-up owed, the level-up is never drawn under the curtain.
TEST_F(LevelUpCurtainFlowTest, TheCityMapsLevelUpComesAsTheCurtainHandsOverNeverUnderIt) {
  ReturningUpgradePlayer();
  Global::set_isLevelUpOnBoardingDone(true);
  ASSERT_NE(OpenMainMenuAsGuest(), nullptr);
  Global::set_isPlayerLevelUp(true);
  Global::loadCitySelectionState = true;
  engine::SceneManager::LoadScene(startup::kMainMenuSceneName);
  Step(1, kFrame);
  ASSERT_NE(MenuSystem::instance(), nullptr);

  int mapFrames = 0;
  for (int frame = 0; frame < static_cast<int>(8.0f / kFrame) && !(LevelUpShown() && !CurtainShown()); ++frame) {
    if (CurtainShown()) {
      if (MenuSystem::instance()->currentStateID == StateID::CitySelectionState) ++mapFrames;
      EXPECT_FALSE(LevelUpShown()) << "the level-up shows under the curtain at frame " << frame;
    }
    Step(1, kFrame);
  }
  EXPECT_GT(mapFrames, 0) << "the city map came with no curtain over it: the case is gone";
  ASSERT_EQ(MenuSystem::instance()->currentStateID, StateID::CitySelectionState);
  ASSERT_TRUE(LevelUpShown()) << "the level-up once the curtain has gone";
  EXPECT_FALSE(CurtainShown());
  Step(2, kFrame);
  engine::GameObject* collect = LevelUpCollect();
  ASSERT_NE(collect, nullptr);
  EXPECT_TRUE(Tappable(collect)) << "the level-up's Collect is covered";
}

}  // namespace
}  // namespace startup_flow::levelup_curtain
