// The kitchen upgrade screen in the real "MainMenu" scene, reached as a
// player reaches it: from the pasta street's level map, whose upgrade button
// carries the screen's "!", and from the city map's stat screen, through
// the curtain. A buy there, and the back key back to the level map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapAutoScrollHandler.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/exterior_screen/ExteriorUpgradeState.h"
#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"
#include "scenes/pastastreet/PastaStreet.h"
#include "scenes/startup/StartupFlowSupport.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"

namespace startup_flow {
namespace {

class KitchenUpgradeSceneTest : public StartupFlowTest {
 protected:
  void SetUp() override {
    StartupFlowTest::SetUp();
    engine::SceneManager::RegisterScene("City1", [] { engine::GameObject::Create("PastaStreetStandIn"); });
    // As the program's scene registration does: the catalogue for the run.
    InstallUpgradeManagerForRun();
  }
  void ResetStatics() override {
    StartupFlowTest::ResetStatics();
    CitySelectionState::ResetForTests();
    LevelSelection::ResetForTests();
    LevelMapAutoScrollHandler::ResetForTests();
    LevelData::ResetForTests();
    PlayerExperience::ResetForTests();
    GameManager::levelNumber = 0;
    UpgradeManager::ResetForTests();
    ExteriorUpgradeState::ResetForTests();
    UpgradeMenuState::ResetForTests();
  }

  // A returning player who won the pasta street's first three levels.
  static void ReturningPlayer() {
    GameManagerWallet::set_TC(1250);
    GameManagerWallet::set_TG(35);
    PlayerExperience::set_PL(4);
    Global::set_isWelcomingOnBoardingDone(true);
    Global::set_isExteriorUpgradeOnBoardingDone(true);
    Global::set_isUpgradeScreenOnBoardingDone(true);
    Global::set_isAppetizerUnlocked(true);
    for (int k = 0; k < 3; ++k) Global::starsAchievedPerLevel[k] = 3;
    Global::SaveStarsAchievedPerLevel();
    Global::currentLevelNo[0] = 3;
    Global::nextLevelNo[0] = 3;
    Global::SaveCurrentLevelOfCities();
    Global::latestLevelUnlocked[0] = 4;
    Global::SaveCityDetails();
  }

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

  // A finger's tap on the middle of the object, through the event system.
  void Tap(engine::GameObject* go) {
    ASSERT_TRUE(Shown(go)) << (go ? go->name() : "nothing");
    const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go), nullptr);
    ASSERT_TRUE(engine::ui::UiDriver::TapAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f})) << go->name();
    Step(1, kFrame);
  }
  template <class C>
  void Tap(const engine::Ref<C>& c) {
    Tap(c ? c->gameObject() : nullptr);
  }
  void Tap(const engine::Ref<engine::GameObject>& go) { Tap(go.get()); }

  static bool Bang(engine::GameObject* badge) {
    if (!engine::ShownInHierarchy(badge)) return false;
    engine::Transform* t = badge->transform();
    auto* text = t->GetChild(t->childCount() - 1)->gameObject()->GetComponent<engine::ui::Text>();
    return text && text->text() == "!";
  }
  static bool OnKitchenScreen() {
    MenuSystem* host = MenuSystem::instance();
    return host && host->currentStateID == StateID::UpgradeMenuState;
  }
};

TEST_F(KitchenUpgradeSceneTest, TheLevelMapsUpgradeButtonOpensTheKitchenScreenAndItsBangSaysWhatCanBeBought) {
  ReturningPlayer();
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  UpgradeMenuState* screen = UpgradeMenuState::instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_GE(screen->availabilityIndicators.size(), 3u);
  EXPECT_TRUE(Bang(screen->availabilityIndicators[2].get())) << "the player can pay the first upgrades";

  Tap(map->upgradeButton);
  ASSERT_TRUE(RunUntil(OnKitchenScreen, 3, "the kitchen upgrade screen"));
  Step(2, kFrame);
  EXPECT_EQ(Global::invokedFromState, "LevelSelectionScreen");
  EXPECT_TRUE(Shown(screen->upgradeScreen.get()));
  const UpgradeDetailsRow& pans = screen->kitchenUpgradeDetails[1];
  EXPECT_EQ(pans.coinForUpgrade->text(), "250");
  Tap(pans.itemInfo->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(GameManagerWallet::TC(), 1250 - 250);
  EXPECT_EQ(UpgradeManager::Appliance(0, 1)->upgradeLevel, 1);

  // Back to the level map; with nothing left to pay the "!" goes.
  PressBack();
  EXPECT_EQ(MenuSystem::instance()->currentStateID, StateID::LevelSelectionState);
  EXPECT_FALSE(Shown(screen->upgradeScreen.get()));
  GameManagerWallet::set_TC(0);
  screen->UpdateUpgradeItems();
  EXPECT_FALSE(Bang(screen->availabilityIndicators[2].get()));
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(KitchenUpgradeSceneTest, TheScreenStandsOverTheLevelMapsTrackAndLeavesItToTheMap) {
  ReturningPlayer();
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  UpgradeMenuState* screen = UpgradeMenuState::instance();
  ASSERT_NE(screen, nullptr);
  Tap(map->upgradeButton);
  ASSERT_TRUE(RunUntil(OnKitchenScreen, 3, "the kitchen upgrade screen"));
  Step(2, kFrame);
  EXPECT_TRUE(Shown(map->levelSelectScreen.get())) << "the street's track behind the screen";
  EXPECT_FALSE(Shown(map->levelSelectChallangeScreen.get()));
  Tap(screen->upgradeScreen->transform()->Find("NextButton")->gameObject());
  EXPECT_EQ(MenuSystem::instance()->currentStateID, StateID::LevelSelectionState);
  EXPECT_TRUE(Shown(map->levelSelectScreen.get())) << "the map's own track";
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(KitchenUpgradeSceneTest, TheStatScreensKitchenButtonOpensItInTheStreetsSceneAndNextLeadsToTheLevelMap) {
  // The street's own scene holds its kitchen screen, as the game's did.
  pastastreet::RegisterPastaStreetScene();
  ReturningPlayer();
  ASSERT_TRUE(LaunchToLoginChoice());
  TapOn("GuestButton");
  ASSERT_TRUE(RunUntilScene(startup::kMainMenuSceneName, 5));
  MenuSystem* host = MenuSystem::instance();
  ASSERT_TRUE(RunUntil([&] { return host->currentStateID == StateID::MainMenuState && !MenuSystem::isBackDisabled; }, 5,
                       "the main menu, curtain open"));
  TapOn("PlayButton");
  ASSERT_TRUE(RunUntil([&] { return host->currentStateID == StateID::CitySelectionState; }, 2, "the city map"));
  Step(2, kFrame);
  TapOn("Play_City1");
  CitySelectionState* city = CitySelectionState::instance();
  ASSERT_TRUE(RunUntil([&] { return Shown(city->stats.statScreen.get()); }, 1, "the pasta street's stat screen"));
  TapOn("KitchenUpgradeButton");
  ASSERT_TRUE(RunUntil([] { return OnKitchenScreen() && !MenuSystem::isBackDisabled; }, 8,
                       "the kitchen upgrade screen after the curtain"));
  EXPECT_EQ(ActiveScene(), "City1");
  Step(2, kFrame);
  UpgradeMenuState* screen = UpgradeMenuState::instance();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Shown(screen->upgradeScreen.get()));
  EXPECT_EQ(Global::cityID, 0);
  EXPECT_TRUE(Shown(screen->kitchenUpgradeDetails[2].itemTransform.get()));
  EXPECT_EQ(screen->kitchenUpgradeDetails[2].coinForUpgrade->text(), "250");

  // Next: the street's level map, in the menu scene.
  Tap(screen->upgradeScreen->transform()->Find("NextButton")->gameObject());
  auto onLevelMap = [] {
    MenuSystem* now = MenuSystem::instance();
    return now && now->currentStateID == StateID::LevelSelectionState && !MenuSystem::isBackDisabled;
  };
  ASSERT_TRUE(RunUntil(onLevelMap, 8, "the level map after the curtain"));
  EXPECT_EQ(ActiveScene(), startup::kMainMenuSceneName);
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

}  // namespace
}  // namespace startup_flow
