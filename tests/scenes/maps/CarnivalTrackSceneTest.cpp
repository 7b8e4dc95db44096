// The pasta street's carnival track in the real "MainMenu" scene, for a
// returning player who bought into this week's carnival on the pasta street
// and won its first three challenge levels: the event track instead of the
// street's own levels, its looks and truck (written as a PNG into the test's
// folder, or $TARVELLO_SCREENSHOT_DIR, for a person to look at), and a tap
// on the next challenge level that leads into the street's scene numbered as
// a challenge level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "MapSceneSupport.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/system/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapAutoScrollHandler.h"
#include "progression/levelmap/LevelSelection.h"
#include "scenes/startup/StartupFlowSupport.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace startup_flow {
namespace {

class CarnivalTrackSceneTest : public MapSceneTest {
 protected:
  void ResetStatics() override {
    MapSceneTest::ResetStatics();
    GameManager::challangeLevelNumber = 0;
  }

  static void BoughtIntoThePastaStreetsCarnival() {
    GameManagerWallet::set_TC(3500);
    GameManagerWallet::set_TG(6);
    PlayerExperience::set_PL(10);
    Global::set_isWelcomingOnBoardingDone(true);
    WonPastaStreetLevels({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    Global::set_cityIDForEnableChallenge(0);
    Global::isChallangeUnlocked[0] = true;
    Global::isChallengeEnabled[0] = true;
    Global::SaveChallengeCityDetails();
    for (int k = 0; k < 3; ++k) Global::starsAchievedPerChallangeLevel[k] = 1;
    Global::SaveChallangeStarsAchievedPerLevel();
    Global::challangeCurrentLevelNo[0] = 3;
    Global::challangeNextLevelNo[0] = 3;
    Global::SaveChallangeCurrentLevelOfCities();
  }

  static engine::GameObject* Button(int level) {
    engine::GameObject* place = engine::GameObject::Find("ChallengeLevel_" + std::to_string(level));
    engine::Transform* button = place ? place->transform()->Find("Button") : nullptr;
    return button ? button->gameObject() : nullptr;
  }
  static std::string Look(int level) {
    auto* image = Button(level) ? Button(level)->GetComponent<engine::ui::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->name() : std::string();
  }
  static bool OnScreen(int level) {
    auto* rect = engine::ui::RectTransform::Of(engine::GameObject::Find("ChallengeLevel_" + std::to_string(level)));
    if (!rect) return false;
    const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(rect, nullptr);
    return r.x >= 0 && r.x + r.width <= 1280;
  }
};

TEST_F(CarnivalTrackSceneTest, TheCarnivalStreetsMapShowsItsChallengeLevelsAndTheNextOnePlaysAsAChallengeLevel) {
  BoughtIntoThePastaStreetsCarnival();
  UseFonts();
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(Shown(map->levelSelectChallangeScreen.get()));
  EXPECT_FALSE(Shown(map->levelSelectScreen.get())) << "the street's own levels stay hidden";
  ASSERT_EQ(LevelSelection::levelButtonsChallenge.size(), 15u);
  for (int level = 1; level <= 3; ++level) EXPECT_EQ(Look(level), "LevelButton_Cleared") << "level " << level;
  EXPECT_EQ(Look(4), "LevelButton_Open");
  EXPECT_EQ(Look(5), "LevelButton_Closed");
  EXPECT_TRUE(map->challengeLevelDetails[3].truckObj->activeSelf()) << "the truck stands at the next level";
  EXPECT_TRUE(OnScreen(4)) << "the row scrolled the next level into view";

  const engine::Image shot = Shoot("levelmap_carnival_track");
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);

  // Offline a challenge level does not start; online it does.
  TapOn("ChallengeLevel_4");
  Step(10, kFrame);
  EXPECT_FALSE(Global::isGamePlayState);
  EXPECT_TRUE(CitySelectionState::challengeOfflinePopupActive);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  PressBack();  // the notice
  Step(10, kFrame);
  TapOn("ChallengeLevel_4");
  EXPECT_TRUE(Global::isGamePlayState);
  EXPECT_EQ(Global::challangeLevelNumber, 4);
  EXPECT_EQ(GameManager::challangeLevelNumber, 3);
  ASSERT_TRUE(RunUntilScene("City1", 6));
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

// A challenge level the carnival's level data lacks used to show as playable
// and start a level that never came: it shows locked and a tap on it is
// refused with the refused-tap sound; the levels around it keep their looks.
TEST_F(CarnivalTrackSceneTest, AChallengeLevelTheDataLacksIsShownUnavailableAndRefused) {
  BoughtIntoThePastaStreetsCarnival();
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  std::vector<std::string> keys;
  for (int level = 1; level <= 15; ++level)
    if (level != 2 && level != 4) keys.push_back("ChallengeLevel" + std::to_string(level));
  testing_support::TempFolder assets{"carnival-assets"};
  engine::LogCapture log;
  PackagedLevelsWith lacking(assets, "Carnival/ChallengeModeData", keys);
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(Shown(map->levelSelectChallangeScreen.get()));
  EXPECT_EQ(Look(1), "LevelButton_Cleared");
  EXPECT_EQ(Look(2), "LevelButton_Closed") << "a won level the data lacks";
  EXPECT_EQ(Look(3), "LevelButton_Cleared");
  EXPECT_EQ(Look(4), "LevelButton_Closed") << "the next level, which the data lacks";
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Carnival level 4 of street 0 is missing or bad"));

  const int refused = Refusals();
  TapOn("ChallengeLevel_4");
  Step(30, kFrame);
  EXPECT_FALSE(Global::isGamePlayState) << "the level starts nothing";
  EXPECT_EQ(Refusals(), refused + 1);
  EXPECT_TRUE(log.Contains("Carnival level 4 of street 0 cannot be played"));
  TapOn("ChallengeLevel_3");
  EXPECT_TRUE(Global::isGamePlayState) << "a level the data holds still plays";
  EXPECT_EQ(Global::challangeLevelNumber, 3);
}

// The track's popups (the run's reward, the run over) are built hidden; none
// of them may take the back key, which leaves the map at the first press.
TEST_F(CarnivalTrackSceneTest, TheBackKeyLeavesTheCarnivalTrackForTheCityMap) {
  BoughtIntoThePastaStreetsCarnival();
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(Shown(map->levelSelectChallangeScreen.get()));
  EXPECT_FALSE(map->IsChallengeRewardPopupShown());
  PressBack();
  auto onCityMap = [] {
    MenuSystem* host = MenuSystem::instance();
    return host && host->currentStateID == StateID::CitySelectionState && !MenuSystem::isBackDisabled;
  };
  EXPECT_TRUE(RunUntil(onCityMap, 10, "the city map"));
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

}  // namespace
}  // namespace startup_flow
