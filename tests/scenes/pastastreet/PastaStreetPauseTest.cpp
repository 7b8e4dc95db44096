// The pasta street's pause and settings screens and the way from a level's
// end to its result screen, driven as a player does: the level HUD's pause
// button, the pause screen's buttons and the back key.

#include <functional>
#include <utility>
#include <vector>

#include "app/pause/PauseMenuState.h"
#include "app/settings/SettingScript.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Tutorial.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Selectable.h"
#include "gameplay/level/handover/LevelResultHandOver.h"
#include "progression/results/LevelResultState.h"
#include "scenes/pastastreet/PastaStreetTestSupport.h"
#include "scenes/settings/SettingsView.h"
#include "scenes/startup/StartupServices.h"
#include "state/global/Global.h"

namespace pastastreettest {
namespace {

class PastaStreetPauseTest : public PastaStreetTest {
 protected:
  // Level 1 of a player past the demo level (whose pause is refused).
  void StartLevel() {
    // The run-wide adapters that let the pause screen open the settings.
    startup::InstallStartupServices(engine());
    ServerDataHandler::set_OpenDemoLevel(false);
    WriteLevel(1, 90, 60, {"0,1,60,0,0"});
    Build();
    PlayUntilStarted();
  }
  void Click(engine::ui::Button* button) {
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    Step(1, kFrame);
  }
  void Back() { keys.KeyPress(engine::KeyCode::Escape); }
  StateID Current() const { return street.host->currentStateID; }
  bool PauseShown() const { return street.pauseView.pauseMenu->activeInHierarchy(); }

  void ResetStatics() override {
    PastaStreetTest::ResetStatics();
    PauseMenuState::ResetForTests();
    LevelResultHandOver::ResetForTests();
  }

  engine::InputDriver keys{kFrame};
};

TEST_F(PastaStreetPauseTest, ThePauseButtonStopsTheLevelAndTheBackKeyResumesIt) {
  StartLevel();
  ASSERT_NE(street.pause, nullptr);
  Click(street.levelView.pauseButton);
  EXPECT_EQ(Current(), StateID::PauseMenuState);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(PauseShown());

  Back();
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(PauseShown());

  // The back key in play pauses as the button does.
  Back();
  EXPECT_EQ(Current(), StateID::PauseMenuState);
  Click(street.pauseView.resumeButton);
  EXPECT_EQ(Current(), StateID::InGameState);
}

// A returning player whose save lacks the first lessons' marks (a save
// written before they existed, or one cut short between its writes) plays a
// level that has no lesson of its own: the level holds the lesson as playing
// with no step on screen. Nothing would ever end it, so the pause button and
// the back key must still pause.
TEST_F(PastaStreetPauseTest, ALessonHeldWithNoStepShownLeavesThePauseToThePlayer) {
  Global::set_isPastaOnBoardingDone(false);
  Global::set_isCoffeeOnBoardingDone(false);
  Global::latestLevelUnlocked.at(0) = 3;  // levels 1 and 2 won
  startup::InstallStartupServices(engine());
  ServerDataHandler::set_OpenDemoLevel(false);
  WriteLevel(3, 90, 60, {"0,1,60,0,0"});
  Build();
  PlayUntilStarted();
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  ASSERT_TRUE(tutorial.onBoardingPlaying()) << "the level no longer holds the lesson: the case is gone";
  ASSERT_EQ(tutorial.currentBoardingID(), InGameBoardingIDs::defaultID);

  struct Way {
    const char* name;
    std::function<void()> pause;
  };
  const Way ways[] = {{"the pause button", [&] { Click(street.levelView.pauseButton); }},
                      {"the back key", [&] { Back(); }}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    way.pause();
    EXPECT_EQ(Current(), StateID::PauseMenuState);
    EXPECT_TRUE(PauseShown());
    Click(street.pauseView.resumeButton);
    EXPECT_EQ(Current(), StateID::InGameState);
  }
}

TEST_F(PastaStreetPauseTest, SettingsOpenOverThePauseAndTheBackKeyReturnsToIt) {
  StartLevel();
  Click(street.levelView.pauseButton);
  Click(street.pauseView.settingsButton);
  ASSERT_NE(street.settings, nullptr);
  EXPECT_TRUE(street.settings->enabled());
  EXPECT_FALSE(PauseShown());

  Back();
  EXPECT_FALSE(street.settings->enabled());
  EXPECT_TRUE(PauseShown());
  EXPECT_EQ(Current(), StateID::PauseMenuState) << "the first press closes the settings only";
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

// Most levels never open the settings: the screen is made at its first
// opening, on the canvas the level made with its own objects, so the canvas
// keeps its place among the level's canvases (the lessons' canvas, of the
// same order, is drawn and touched after it); the next opening finds the
// same objects.
TEST_F(PastaStreetPauseTest, TheSettingsAreMadeAtTheirFirstOpeningOnTheCanvasTheLevelMade) {
  StartLevel();
  ASSERT_NE(street.settings, nullptr);
  auto place = [] {
    const std::vector<engine::GameObject*> roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i]->name() == settingscene::kSettingsCanvasName) return std::make_pair(roots[i], static_cast<int>(i));
    return std::make_pair(static_cast<engine::GameObject*>(nullptr), -1);
  };
  const auto before = place();
  ASSERT_NE(before.first, nullptr);
  EXPECT_EQ(before.first->transform()->childCount(), 0) << "nothing of the screen before it opens";
  EXPECT_FALSE(street.settings->built());
  EXPECT_FALSE(street.settings->settingScreen);

  Click(street.levelView.pauseButton);
  Click(street.pauseView.settingsButton);
  ASSERT_TRUE(street.settings->built());
  ASSERT_TRUE(street.settings->settingScreen);
  engine::GameObject* shown = street.settings->settingScreen.get();
  EXPECT_TRUE(shown->activeInHierarchy());
  EXPECT_EQ(shown->transform()->root()->gameObject(), before.first) << "on the canvas the level made";
  EXPECT_EQ(place(), before) << "in its place among the level's canvases";
  ASSERT_TRUE(street.settings->closedClouds);
  EXPECT_EQ(street.settings->closedClouds->transform()->root()->gameObject(), before.first);

  Back();
  EXPECT_FALSE(shown->activeInHierarchy());
  Click(street.pauseView.settingsButton);
  EXPECT_EQ(street.settings->settingScreen.get(), shown) << "made once";
  EXPECT_TRUE(shown->activeInHierarchy());
}

TEST_F(PastaStreetPauseTest, QuitToTheLevelMapLeavesTheLevelThroughTheCurtain) {
  StartLevel();
  Click(street.levelView.pauseButton);
  Global::loadLevelSelectionScreen = false;
  Click(street.pauseView.quitButton);
  // The level map lives in the menu scene: the curtain closes to load it there.
  EXPECT_TRUE(Global::loadLevelSelectionScreen);
  EXPECT_FALSE(Global::isGamePlayState);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Nothing on the pause screen acts any more while the scene goes.
  Click(street.pauseView.resumeButton);
  EXPECT_NE(Current(), StateID::InGameState);
}

TEST_F(PastaStreetPauseTest, ALevelWhoseCustomersAllLeftEndsOnTheResultScreen) {
  // One customer with little patience, never served.
  ServerDataHandler::set_OpenDemoLevel(false);
  WriteLevel(1, 90, 60, {"0,1,2,0,0"});
  Build();
  PlayUntilStarted();
  ASSERT_NE(street.resultHandOver, nullptr);
  for (int i = 0; i < 400 && Current() != StateID::LevelResultState; ++i) Step(1, kFrame);
  EXPECT_EQ(Current(), StateID::LevelResultState);
  EXPECT_TRUE(street.resultScreen->activeInHierarchy());
  // The hand-over shuts the exits; the panel's entry opens them again, so the
  // result's buttons and the back key answer once it has played.
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  Step(16, kFrame);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  ASSERT_NE(street.levelResult->resultScreenNextButton, nullptr);
  EXPECT_TRUE(street.levelResult->resultScreenNextButton->enabled());
}

}  // namespace
}  // namespace pastastreettest
