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

namespace startup_flow {
namespace {

constexpr const char* kStreetStandIn = "PastaStreetStandIn";

class CarnivalTrackSceneTest : public StartupFlowTest {
 protected:
  void SetUp() override {
    StartupFlowTest::SetUp();
    engine::SceneManager::RegisterScene("City1", [] { engine::GameObject::Create(kStreetStandIn); });
  }
  void ResetStatics() override {
    StartupFlowTest::ResetStatics();
    CitySelectionState::ResetForTests();
    LevelSelection::ResetForTests();
    LevelMapAutoScrollHandler::ResetForTests();
    LevelData::ResetForTests();
    PlayerExperience::ResetForTests();
    GameManager::levelNumber = 0;
    GameManager::challangeLevelNumber = 0;
  }

  static void BoughtIntoThePastaStreetsCarnival() {
    GameManagerWallet::set_TC(3500);
    GameManagerWallet::set_TG(6);
    PlayerExperience::set_PL(10);
    Global::set_isWelcomingOnBoardingDone(true);
    for (int k = 0; k < 18; ++k) Global::starsAchievedPerLevel[k] = 3;
    Global::SaveStarsAchievedPerLevel();
    Global::currentLevelNo[0] = 18;
    Global::nextLevelNo[0] = 18;
    Global::SaveCurrentLevelOfCities();
    Global::latestLevelUnlocked[0] = 19;
    Global::SaveCityDetails();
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

  LevelSelection* OpenPastaStreetLevelMap() {
    if (!LaunchToLoginChoice()) return nullptr;
    TapOn("GuestButton");
    if (!RunUntilScene(startup::kMainMenuSceneName, 5)) return nullptr;
    Step(3, kFrame);
    Global::cityID = 0;
    CitySelectionState::isPlayButtonClicked = false;
    Global::loadLevelSelectionScreen = true;
    engine::SceneManager::LoadScene(startup::kMainMenuSceneName);
    Step(1, kFrame);
    auto onMap = [] {
      MenuSystem* host = MenuSystem::instance();
      return host && host->currentStateID == StateID::LevelSelectionState && !MenuSystem::isBackDisabled &&
             !Shown(host->cloudObject.get());
    };
    if (!RunUntil(onMap, 5, "the level map, the curtain gone")) return nullptr;
    Step(2, kFrame);
    return LevelSelection::instance();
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

  engine::Image Shoot(const std::string& name) {
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    const std::string folder = keep && *keep ? std::string(keep) : (root_ / "shots").string();
    std::filesystem::create_directories(folder);
    Step(1, kFrame);
    const std::string path = folder + "/" + name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    return image;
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

}  // namespace
}  // namespace startup_flow
