// The kitchen upgrade screen in the real "MainMenu" scene, reached as a
// player reaches it: from the pasta street's level map, whose upgrade button
// carries the screen's "!", and from the city map's stat screen, through
// the curtain. A buy there, and the back key back to the level map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapSceneSupport.h"
#include "scenes/pastastreet/PastaStreet.h"
#include "state/wallet/GameManagerWallet.h"

namespace startup_flow {
namespace {

class KitchenUpgradeSceneTest : public UpgradeSceneTest {
 protected:
  // A returning player who won the pasta street's first three levels.
  static void ReturningPlayer() {
    Global::set_isAppetizerUnlocked(true);
    ReturningUpgradePlayer();
  }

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

// The pasta street's auto-cooker offered: its icon stands on the map's
// upgrade button while the gems cover it, and goes once they do not.
TEST_F(KitchenUpgradeSceneTest, TheLevelMapsUpgradeButtonShowsTheAutoCookersIconWhileTheGemsCoverIt) {
  ReturningPlayer();
  Global::set_isAutoCookerUnlockedForPasta(true);
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  UpgradeMenuState* screen = UpgradeMenuState::instance();
  ASSERT_NE(screen, nullptr);
  engine::GameObject* icon = screen->pastaAutoCookerNotifyIcon.get();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->transform()->parent()->gameObject(), map->upgradeButton->gameObject());
  EXPECT_TRUE(Shown(icon)) << "35 gems cover its 15";
  EXPECT_FALSE(Shown(screen->TacoStreetAutoCookerNotifyIcon.get()));

  GameManagerWallet::set_TG(14);
  screen->UpdateUpgradeItems();
  EXPECT_FALSE(Shown(icon));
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

TEST_F(KitchenUpgradeSceneTest, TheStatScreensKitchenButtonOpensItInTheMenuSceneAndNextLeadsToTheLevelMap) {
  // The street's scene is there to be loaded: the button must not load it,
  // since its host would start a level in the kitchen screen's place.
  pastastreet::RegisterPastaStreetScene();
  ReturningPlayer();
  MenuSystem* host = OpenMainMenuAsGuest();
  ASSERT_NE(host, nullptr);
  TapOn("PlayButton");
  ASSERT_TRUE(RunUntil([&] { return host->currentStateID == StateID::CitySelectionState; }, 2, "the city map"));
  Step(2, kFrame);
  TapOn("Play_City1");
  CitySelectionState* city = CitySelectionState::instance();
  ASSERT_TRUE(RunUntil([&] { return Shown(city->stats.statScreen.get()); }, 1, "the pasta street's stat screen"));
  TapOn("KitchenUpgradeButton");
  ASSERT_TRUE(RunUntil([] { return OnKitchenScreen() && !MenuSystem::isBackDisabled; }, 8,
                       "the kitchen upgrade screen after the curtain"));
  EXPECT_EQ(ActiveScene(), startup::kMainMenuSceneName);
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
