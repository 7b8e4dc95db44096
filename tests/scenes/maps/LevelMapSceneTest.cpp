// The pasta street's level map in the real "MainMenu" scene, as a returning
// player meets it after the start-up scenes: its look (written as a PNG into
// the test's folder, or $TARVELLO_SCREENSHOT_DIR, for a person to look at),
// a tap on the next level that leads through the curtain into the street's
// scene, and the back key that leads to the city map. The pasta street's own
// scene is not registered here; a stand-in "City1" shows the change of scene.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "contracts/events/SeasonalEvent.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapAutoScrollHandler.h"
#include "progression/levelmap/LevelSelection.h"
#include "scenes/maps/LevelMapView.h"
#include "scenes/startup/StartupFlowSupport.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"

namespace startup_flow {
namespace {

constexpr const char* kStreetStandIn = "PastaStreetStandIn";

class LevelMapSceneTest : public StartupFlowTest {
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
  }

  // A returning player who won the pasta street's first seven levels; the
  // truck stands at the eighth.
  static void ReturningPlayer() {
    GameManagerWallet::set_TC(1250);
    GameManagerWallet::set_TG(35);
    PlayerExperience::set_PL(4);
    Global::set_isWelcomingOnBoardingDone(true);
    const int stars[] = {3, 3, 2, 3, 1, 2, 3};
    for (int k = 0; k < 7; ++k) Global::starsAchievedPerLevel[k] = stars[k];
    Global::SaveStarsAchievedPerLevel();
    Global::currentLevelNo[0] = 7;
    Global::nextLevelNo[0] = 7;
    Global::SaveCurrentLevelOfCities();
    Global::latestLevelUnlocked[0] = 8;
    Global::SaveCityDetails();
  }

  // Through the start-up scenes to the main menu, then into the scene again
  // on the pasta street's level map, the curtain open.
  LevelSelection* OpenPastaStreetLevelMap() {
    if (!LaunchToLoginChoice()) return nullptr;
    TapOn("GuestButton");
    if (!RunUntilScene(startup::kMainMenuSceneName, 5)) return nullptr;
    Step(3, kFrame);
    Global::cityID = 0;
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

  engine::GameObject* Place(int level) {
    LevelSelection* map = LevelSelection::instance();
    return map && level - 1 < static_cast<int>(map->levelPlaces.size()) ? map->levelPlaces[level - 1].get() : nullptr;
  }
  engine::GameObject* Button(int level) {
    engine::Transform* button = Place(level) ? Place(level)->transform()->Find("Button") : nullptr;
    return button ? button->gameObject() : nullptr;
  }
  std::string Look(int level) {
    auto* image = Button(level) ? Button(level)->GetComponent<engine::ui::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->name() : std::string();
  }
  // Whether the level's place lies wholly on the screen.
  bool OnScreen(int level) {
    auto* rect = engine::ui::RectTransform::Of(Place(level));
    if (!rect) return false;
    const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(rect, nullptr);
    return r.x >= 0 && r.x + r.width <= 1280;
  }

  // The painted colour a little inside the object's top-left corner (off its number badge).
  static engine::Rgba PaintedNearTopOf(const engine::Image& shot, engine::GameObject* go) {
    const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go), nullptr);
    const int x = static_cast<int>(r.x + r.width * 0.5f);
    const int y = 720 - static_cast<int>(r.y + r.height * 0.85f);
    return shot.at(x, y);
  }
  static int Key(engine::Rgba c) { return (c.r << 16) | (c.g << 8) | c.b; }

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

TEST_F(LevelMapSceneTest, ThePastaStreetsLevelMapShowsItsStarsItsTruckAndTheNextLevel) {
  ReturningPlayer();
  UseFonts();
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(Shown(map->levelSelectScreen.get()));
  EXPECT_TRUE(Shown(map->menuHUD.get())) << "the menu HUD shows over the map";
  EXPECT_EQ(LevelSelection::levelButtons.size(), 40u) << "the level data holds all forty pasta levels";
  for (int level = 1; level <= 7; ++level) EXPECT_EQ(Look(level), "LevelButton_Cleared") << "level " << level;
  EXPECT_EQ(Look(8), "LevelButton_Open");
  EXPECT_EQ(Look(9), "LevelButton_Closed");
  EXPECT_EQ(map->levelGlow->transform()->parent(), Place(8)->transform());
  EXPECT_TRUE(map->levelDetails[7].truckObj->activeSelf());
  EXPECT_EQ(map->levelDetails[6].truckObj->activeSelf(), false);
  EXPECT_TRUE(OnScreen(8)) << "the row scrolled the next level into view";

  const engine::Image shot = Shoot("levelmap_pasta_street");
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);
  // The buttons are drawn over the road, the won ones unlike the locked ones.
  const engine::Rgba won = PaintedNearTopOf(shot, Button(7)), open = PaintedNearTopOf(shot, Button(8)),
                     locked = PaintedNearTopOf(shot, Button(9));
  const engine::Rgba road = shot.at(640, 560);
  EXPECT_NE(Key(won), Key(road));
  EXPECT_NE(Key(won), Key(locked));
  EXPECT_NE(Key(open), Key(locked));
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(LevelMapSceneTest, TheComingItemsBadgesHangOnTheirLevelsButtons) {
  ReturningPlayer();
  UseFonts();
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  const ItemUnlockDetails& badges = map->itemUnlockDetails;
  ASSERT_GE(badges.itemUnlockParent.size(), 6u);
  // Seven levels won, the eighth next: the badges of levels 4 and 8 are gone.
  const int levels[] = {4, 8, 11, 12, 18, 22};
  for (int k = 0; k < 6; ++k) {
    engine::GameObject* badge = badges.itemUnlockParent[k].get();
    const bool due = levels[k] > 8;
    EXPECT_EQ(Shown(badge), due) << "the badge of level " << levels[k];
    if (due) {
      EXPECT_EQ(badge->transform()->parent(), Button(levels[k])->transform()) << "level " << levels[k];
    }
  }
  engine::GameObject* badge = badges.itemUnlockParent[2].get();
  ASSERT_TRUE(OnScreen(11));
  const engine::Image shot = Shoot("levelmap_item_badge");
  const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(badge), nullptr);
  const int x = static_cast<int>(r.x + r.width * 0.1f), y = 720 - static_cast<int>(r.y + r.height * 0.5f);
  const engine::Rgba withBadge = shot.at(x, y);
  badge->SetActive(false);
  const engine::Image bare = Shoot("levelmap_item_badge_hidden");
  EXPECT_NE(Key(withBadge), Key(bare.at(x, y))) << "the badge is drawn over its button";
}

// The seasonal event as the map meets it: running, joined, its art downloaded.
struct JoinedSeasonalEvent : contracts::SeasonalEvent {
  bool isSeasonalEventRunning() override { return true; }
  int IsSeasonalEventClicked() override { return 1; }
  engine::SpritePtr spriteDictForEvent(const std::string& name) override {
    if (name.rfind("Seasonal", 0) != 0) return nullptr;
    // Its art: the level button looks of the normal track, recoloured by name.
    return engine::Sprites::Get(name);
  }
};

TEST_F(LevelMapSceneTest, TheSeasonalEventsTrackShowsItsLevelsInTheEventsArtAndMovesTheTruck) {
  ReturningPlayer();
  UseFonts();
  for (int i = 0; i < 3; ++i) Global::starsAchievedPerSeasonalEvent[i] = 1;
  Global::SaveEventStarsAchievedPerLevel();
  Global::seasonalEventCurrentLevelNo = 2;
  Global::seasonalEventNextLevelNo = 2;
  Global::SaveEventCurrentLevelOfCities();
  engine().SetService<contracts::SeasonalEvent>(std::make_shared<JoinedSeasonalEvent>());
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(Shown(map->levelSelectChallangeScreen.get()));
  EXPECT_FALSE(Shown(map->levelSelectScreen.get()));
  ASSERT_EQ(LevelSelection::levelButtonsChallenge.size(), 15u);
  auto look = [](engine::GameObject* go) {
    auto* image = go->GetComponent<engine::ui::Image>();
    return image && image->sprite() ? image->sprite()->name() : std::string();
  };
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(look(LevelSelection::levelButtonsChallenge[i].get()), "SeasonalLevelButton_Cleared");
  EXPECT_EQ(look(LevelSelection::levelButtonsChallenge[3].get()), "SeasonalLevelButton_Open");
  EXPECT_EQ(look(LevelSelection::levelButtonsChallenge[4].get()), "SeasonalLevelButton_Closed");
  auto candy = [&](int i) {
    return map->challengeLevelDetails[i].disabledStars->transform()->GetChild(1)->gameObject();
  };
  EXPECT_EQ(look(candy(0)), "Seasonal_CandyCol");
  EXPECT_EQ(look(candy(3)), "Seasonal_CandyGrey");
  auto truckAt = [&](int i) { return map->challengeLevelDetails[i].truckObj->activeSelf(); };
  auto moved = [&] { return truckAt(3) && !truckAt(2); };
  ASSERT_TRUE(RunUntil(moved, 5, "the truck at the fourth event level"));
  Step(60, kFrame);
  Global::LoadEventCurrentLevelOfCities();
  EXPECT_EQ(Global::seasonalEventCurrentLevelNo, 3);

  const engine::Image shot = Shoot("levelmap_seasonal_track");
  ASSERT_EQ(shot.width(), 1280);
  const engine::Rgba open = PaintedNearTopOf(shot, LevelSelection::levelButtonsChallenge[3].get()),
                     locked = PaintedNearTopOf(shot, LevelSelection::levelButtonsChallenge[4].get());
  EXPECT_NE(Key(open), Key(locked));
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(LevelMapSceneTest, TappingTheNextLevelLeadsThroughTheCurtainIntoTheStreetsScene) {
  ReturningPlayer();
  ASSERT_NE(OpenPastaStreetLevelMap(), nullptr);
  TapOn("Level_8");
  EXPECT_TRUE(Global::isGamePlayState);
  EXPECT_EQ(Global::levelNumber, 8);
  EXPECT_EQ(GameManager::levelNumber, 7);
  ASSERT_TRUE(RunUntilScene("City1", 6));
  EXPECT_NE(engine::GameObject::Find(kStreetStandIn), nullptr);
  EXPECT_FALSE(Global::loadCitySelectionState);
  // The street's level reader reads the level the map numbered.
  ASSERT_TRUE(LevelData::ReadFromFile());
  EXPECT_EQ(LevelData::lastLevelKey(), "Level8");
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(LevelMapSceneTest, ALockedLevelStaysOnTheMap) {
  ReturningPlayer();
  ASSERT_NE(OpenPastaStreetLevelMap(), nullptr);
  TapOn("Level_9");
  Step(30, kFrame);
  EXPECT_FALSE(Global::isGamePlayState);
  EXPECT_EQ(ActiveScene(), startup::kMainMenuSceneName);
  EXPECT_EQ(MenuSystem::instance()->currentStateID, StateID::LevelSelectionState);
}

TEST_F(LevelMapSceneTest, TheBackKeyLeadsToTheCityMap) {
  ReturningPlayer();
  ASSERT_NE(OpenPastaStreetLevelMap(), nullptr);
  PressBack();
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "the curtain closes";
  auto onCityMap = [] {
    MenuSystem* host = MenuSystem::instance();
    return host && host->currentStateID == StateID::CitySelectionState;
  };
  ASSERT_TRUE(RunUntil(onCityMap, 6, "the city map after the menu scene was loaded again"));
  EXPECT_FALSE(Global::loadCitySelectionState) << "the flag was used by the new scene";
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

}  // namespace
}  // namespace startup_flow
