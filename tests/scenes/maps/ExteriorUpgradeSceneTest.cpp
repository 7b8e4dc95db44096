// The exterior upgrade screen in the real "MainMenu" scene, reached as a
// player reaches it: from the pasta street's level map, a tap on the
// exterior button, a tap on the tables, buy, the wait, buy again, install
// now; the bought levels still there after a restart of the catalogue. And
// its look with a running timer and the info popup open (written as a PNG
// into the test's folder, or $TARVELLO_SCREENSHOT_DIR).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "MapSceneSupport.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/level/data/LevelData.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapAutoScrollHandler.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/catalogue/UpgradeManagerLinks.h"
#include "progression/upgrades/exterior_screen/ExteriorUpgradeState.h"
#include "scenes/startup/StartupFlowSupport.h"
#include "state/wallet/GameManagerWallet.h"

namespace startup_flow {
namespace {

class ExteriorUpgradeSceneTest : public UpgradeSceneTest {
 protected:
  // A returning player who won the pasta street's first three levels.
  static void ReturningPlayer() { ReturningUpgradePlayer(); }

  ExteriorUpgradeState* OpenExteriorScreen() {
    LevelSelection* map = OpenPastaStreetLevelMap();
    if (!map) return nullptr;
    Tap(map->exteriorUpgradeButton);
    auto onScreen = [] {
      MenuSystem* host = MenuSystem::instance();
      return host && host->currentStateID == StateID::ExteriorUpgradeState;
    };
    if (!RunUntil(onScreen, 3, "the exterior upgrade screen")) return nullptr;
    Step(2, kFrame);
    return ExteriorUpgradeState::instance();
  }
  static ExteriorUpgradeItemsUI& Row(ExteriorUpgradeState* screen, int i) {
    return screen->exteriorUpgradeDetails[0].exteriorUpgradeItems[static_cast<size_t>(i)];
  }
};

TEST_F(ExteriorUpgradeSceneTest, TheTablesAreBoughtWaitedForAndInstalledNowFromTheLevelMap) {
  ReturningPlayer();
  ExteriorUpgradeState* screen = OpenExteriorScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(UpgradeManager::Exterior(0, 0), nullptr);
  const InteriorUpgrade& tables = *UpgradeManager::Exterior(0, 0);
  ASSERT_EQ(tables.name, "tables");
  EXPECT_TRUE(Shown(Row(screen, 0).notifyIcon.get())) << "the player can pay the first level";

  Tap(Row(screen, 0).itemImage);
  EXPECT_EQ(screen->itemSelected, 0);
  Tap(Row(screen, 0).upgradeButtonObj);
  EXPECT_TRUE(tables.isUpgradeStarted);
  EXPECT_EQ(GameManagerWallet::TC(), 1250 - 300);
  Step(10, kFrame);
  EXPECT_EQ(Row(screen, 0).installTimer->text().substr(0, 4), "00:2") << Row(screen, 0).installTimer->text();

  // Thirty minutes later the tables stand.
  clock().Advance(30 * 60);
  Step(10, kFrame);
  EXPECT_EQ(tables.upgradeLevel, 1);
  EXPECT_FALSE(tables.isUpgradeStarted);
  EXPECT_TRUE(Shown(Row(screen, 0).upgradeButtonObj.get()));

  // The next level, installed at once for its gems.
  Tap(Row(screen, 0).upgradeButtonObj);
  EXPECT_EQ(GameManagerWallet::TC(), 1250 - 300 - 900);
  EXPECT_EQ(GameManagerWallet::TG(), 35 - 3);
  Tap(Row(screen, 0).instantInstallButtonObj);
  EXPECT_EQ(tables.upgradeLevel, 2);
  EXPECT_EQ(GameManagerWallet::TG(), 35 - 3 - 4);

  // A new run reads the saved levels; the street's customers get the bonus.
  UpgradeManager::ResetForTests();
  ASSERT_TRUE(UpgradeManager::LoadGameData());
  EXPECT_EQ(UpgradeManager::Exterior(0, 0)->upgradeLevel, 2);
  EXPECT_FALSE(UpgradeManager::Exterior(0, 0)->isUpgradeStarted);
  UpgradeManagerLinks links;
  EXPECT_EQ(links.InteriorUpgradeBonuses(0)[0].extraCustomer, UpgradeManager::Exterior(0, 0)->extraCustomer[2]);

  // The back key leads to the level map.
  PressBack();
  PressBack();
  EXPECT_EQ(MenuSystem::instance()->currentStateID, StateID::LevelSelectionState);
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(ExteriorUpgradeSceneTest, TheScreenShowsARunningTimerAndTheInfoPopup) {
  ReturningPlayer();
  UseFonts();
  ExteriorUpgradeState* screen = OpenExteriorScreen();
  ASSERT_NE(screen, nullptr);
  const engine::Image plain = Shoot("exterior_upgrade_screen");
  Tap(Row(screen, 0).itemImage);
  Tap(Row(screen, 0).upgradeButtonObj);
  clock().Advance(10 * 60);
  Step(10, kFrame);
  EXPECT_TRUE(Shown(Row(screen, 0).timerObject.get()));
  EXPECT_EQ(Row(screen, 0).installTimer->text().substr(0, 4), "00:1");
  Tap(Row(screen, 0).itemInfoButtonObj);
  ASSERT_TRUE(Shown(screen->infoPopUp.get()));
  Step(5, kFrame);
  EXPECT_TRUE(Shown(screen->itemInfo.timeBarObj.get()));
  EXPECT_EQ(screen->itemInfo.installTimer->text(), Row(screen, 0).installTimer->text());
  EXPECT_GT(screen->itemInfo.extraCustomerBar[1]->fillAmount(), screen->itemInfo.extraCustomerBar[0]->fillAmount());

  const engine::Image shot = Shoot("exterior_upgrade_timer_and_info");
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);
  // The popup's dimmer darkens the screen behind it.
  const engine::Rgba before = plain.at(640, 700), after = shot.at(640, 700);
  EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b);
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

}  // namespace
}  // namespace startup_flow
