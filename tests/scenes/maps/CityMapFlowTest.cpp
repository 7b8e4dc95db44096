// The way into a street as a player takes it: from the main menu's play
// button to the city map, the first street's stat screen and its play button,
// which leaves the map for the street's level map.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "core/app/ApplicationHandler.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelSelection.h"
#include "scenes/startup/StartupFlowSupport.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"

namespace startup_flow {
namespace {

class CityMapFlowTest : public StartupFlowTest {
 protected:
  void ResetStatics() override {
    StartupFlowTest::ResetStatics();
    CitySelectionState::ResetForTests();
    PlayerExperience::ResetForTests();
  }

  // The frame as the player sees it, in the test's folder (or $TARVELLO_SCREENSHOT_DIR).
  void Shoot(const std::string& name) {
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    const std::string folder = keep && *keep ? std::string(keep) : (root_ / "shots").string();
    std::filesystem::create_directories(folder);
    Step(1, kFrame);
    EXPECT_TRUE(engine::Screenshot::Capture(folder + "/" + name + ".png"));
  }
};

TEST_F(CityMapFlowTest, MainMenuPlayThenPastaStreetPlayReachesTheLevelMap) {
  GameManagerWallet::set_TC(1250);
  GameManagerWallet::set_TG(35);
  PlayerExperience::set_PL(4);
  Global::set_isWelcomingOnBoardingDone(true);
  UseFonts();
  ASSERT_TRUE(LaunchToLoginChoice());
  TapOn("GuestButton");
  ASSERT_TRUE(RunUntilScene(startup::kMainMenuSceneName, 5));
  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  LevelSelection* levelMap = LevelSelection::instance();
  ASSERT_NE(levelMap, nullptr);
  ASSERT_TRUE(RunUntil([&] { return host->currentStateID == StateID::MainMenuState && !MenuSystem::isBackDisabled; }, 5,
                       "the main menu, curtain open"));

  TapOn("PlayButton");
  ASSERT_TRUE(RunUntil([&] { return host->currentStateID == StateID::CitySelectionState; }, 2, "the city map"));
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_NE(map, nullptr);
  Step(2, kFrame);
  EXPECT_TRUE(Shown(map->CityMapScreenCanvas[0].get()));
  EXPECT_FALSE(Shown(MainMenuState::instance()->mainMenuScreen.get()));
  EXPECT_TRUE(map->cities[1].glowButton->activeSelf()) << "the pizza street is on sale at level 4";
  Shoot("citymap_scene");

  TapOn("Play_City1");
  ASSERT_TRUE(RunUntil([&] { return Shown(map->stats.statScreen.get()); }, 1, "the pasta street's stat screen"));
  EXPECT_EQ(Global::cityID, 0);
  EXPECT_FALSE(Shown(map->CityMapScreenCanvas[0].get()));
  Shoot("statscreen_scene");

  TapOn("StatPlayButton");
  EXPECT_EQ(host->currentStateID, StateID::LevelSelectionState);
  EXPECT_TRUE(levelMap->enabled()) << "the level map was entered";
  EXPECT_EQ(map->cityStateID(), CityStateID::CITY0);
  EXPECT_TRUE(Global::loadLevelSelectionScreen);
  EXPECT_FALSE(Shown(map->stats.statScreen.get()));

  // Once the curtain has closed, the menu starts again on the level map and
  // stays there; the level map's back key then leads to the city map.
  auto onLevelMap = [] {
    MenuSystem* now = MenuSystem::instance();
    return now && now->currentStateID == StateID::LevelSelectionState && !MenuSystem::isBackDisabled;
  };
  ASSERT_TRUE(RunUntil(onLevelMap, 8, "the level map after the curtain"));
  EXPECT_FALSE(Global::loadLevelSelectionScreen) << "used by the menu's start";
  Step(static_cast<int>(3.0f / kFrame), kFrame);
  EXPECT_TRUE(onLevelMap()) << "no bounce back to the city map";
  ASSERT_NE(LevelSelection::instance(), nullptr);
  LevelSelection::instance()->OnBack();
  ASSERT_TRUE(RunUntil(
      [] {
        MenuSystem* now = MenuSystem::instance();
        return now && now->currentStateID == StateID::CitySelectionState && !MenuSystem::isBackDisabled;
      },
      8, "the city map after the level map's back key"));
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

// The back key as a player meets it on the city map, a returning player and
// a new one whose first lesson plays on the map: a press stands in for the tap
// a tap-anywhere step waits for, and no more; then it closes the party-bus
// popup, a first press on the bare map asks "press again" and a second quits.
class CityMapBackKeyFlowTest : public CityMapFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CityMapBackKeyFlowTest, EscapeClosesThePartyBusPopupThenTwiceQuits) {
  const bool newPlayer = GetParam();
  PlayerExperience::set_PL(newPlayer ? 1 : 4);
  Global::set_isWelcomingOnBoardingDone(!newPlayer);
  MenuSystem* host = OpenMainMenuAsGuest();
  ASSERT_NE(host, nullptr);
  TapOn("PlayButton");
  ASSERT_TRUE(
      RunUntil([&] { return host->currentStateID == StateID::CitySelectionState && !MenuSystem::isBackDisabled; }, 5,
               "the city map, curtain open"));
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_NE(map, nullptr);
  Step(static_cast<int>(2.0f / kFrame), kFrame);

  // Zuze's introduction greets the player first; the key closes it.
  engine::GameObject* zuze = engine::GameObject::Find("ZuzePopup");
  if (zuze && zuze->activeInHierarchy()) {
    PressBack();
    ASSERT_TRUE(RunUntil([&] { return !zuze->activeInHierarchy() && !MenuSystem::isBackDisabled; }, 2,
                         "Zuze's introduction closed"));
  }
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  EXPECT_EQ(tutorial.onBoardingPlaying(), newPlayer);
  for (int press = 0; press < 8 && tutorial.onBoardingPlaying() && tutorial.currentStepEndsOnAnyTap(); ++press) {
    PressBack();
    Step(static_cast<int>(1.0f / kFrame), kFrame);
  }
  EXPECT_FALSE(tutorial.onBoardingPlaying() && tutorial.currentStepEndsOnAnyTap())
      << "the presses pass the steps a tap anywhere passes";
  EXPECT_EQ(map->exitValue, 0);

  map->OnClickCruiseRoyaleInfo();
  Step(1, kFrame);
  ASSERT_TRUE(Shown(map->cruiseRoyaleInfoPopUp.get()));
  PressBack();
  EXPECT_FALSE(Shown(map->cruiseRoyaleInfoPopUp.get())) << "the back key closes the party-bus popup";
  EXPECT_EQ(map->exitValue, 0) << "the press that closed the popup does not arm the exit";

  PressBack();
  EXPECT_EQ(map->exitValue, 1) << "a first press on the bare map arms the exit";
  EXPECT_TRUE(Shown(map->pressAgainToExit.get()));
  PressBack();
  EXPECT_FALSE(Shown(map->pressAgainToExit.get()));
  ASSERT_TRUE(RunUntilScene(Corvane::Tarvello::Utilities::ApplicationHandler::QuitAppSceneName, 3))
      << "the second press quits";
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Players, CityMapBackKeyFlowTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                           return row.param ? "NewPlayerInTheMapsLesson" : "ReturningPlayer";
                         });

// The running game's map answers its live side: a player in the early
// unlock's range sees its icon, and a call through the contract (as the level
// map makes it) opens the map's own popup.
TEST_F(CityMapFlowTest, TheEarlyUnlockOfTheRunningMapIsReachedThroughItsContract) {
  PlayerExperience::set_PL(20);
  Global::set_earlyUnlockOffer(true);
  Global::set_isWelcomingOnBoardingDone(true);
  UseFonts();
  MenuSystem* host = OpenMainMenuAsGuest();
  ASSERT_NE(host, nullptr);
  TapOn("PlayButton");
  ASSERT_TRUE(RunUntil([&] { return host->currentStateID == StateID::CitySelectionState; }, 2, "the city map"));
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_NE(map, nullptr);
  Step(2, kFrame);
  EXPECT_TRUE(contracts::Served<contracts::CityMapLive>()) << "the map serves its live side";
  EXPECT_TRUE(Shown(map->earlyUnlock.earlyUnlock_Icon.get()));
  EXPECT_FALSE(CitySelectionState::EarlyUnlockStartDate().empty());

  contracts::Get<contracts::CityMapLive>().OpenEarlyUnlockPopup(true);
  Step(2, kFrame);
  EXPECT_TRUE(Shown(map->earlyUnlock.earlyUnlock_UI.get()));
  Shoot("citymap_early_unlock_scene");
  contracts::Get<contracts::CityMapLive>().PurchaseSuccesfullUnlockBrazilStreet();
  EXPECT_FALSE(Global::citiesUnlocked[18]) << "no store, no validated purchase";
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

}  // namespace
}  // namespace startup_flow
