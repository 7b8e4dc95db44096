// The main menu makes the screens it does not show at launch when they are
// first opened: a returning player reaches the menus with no level map,
// kitchen-upgrade, exterior-upgrade or achievements screen made (the delivery popup, which the popup queue
// gathers as the scene loads, is there), and each opens from the level map
// with its rows filled, made once; the upgrade catalogue is read at its first
// ask, not by the start-up scenes or the menus. The level map's "!" on its upgrade
// button counts the kitchen screen's rows, so it still shows, before that
// screen was ever opened, when the player can afford an upgrade.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Achievements.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiDriver.h"
#include "program/ProgramInProcess.h"
#include "progression/achievements/AchievementsState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/exterior_screen/ExteriorUpgradeState.h"
#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"
#include "scenes/achievements/AchievementsView.h"
#include "scenes/exterior/ExteriorUpgradeView.h"
#include "scenes/kitchenupgrade/KitchenUpgradeView.h"
#include "scenes/maps/LevelMapView.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/KitchenScreenRows.h"

namespace {

using programtest::Screen;

int Copies(const std::string& name) {
  int n = 0;
  for (engine::GameObject* go : engine::AllSceneObjects(true))
    if (go->name() == name) ++n;
  return n;
}

class MainMenuScreensWhenOpened : public programtest::ProgramInProcessTest {
 protected:
  MainMenuScreensWhenOpened() : ProgramInProcessTest("main-menu-screens", "MainMenuScreensPassword#1") {}

  void Open(StateID id) {
    MenuSystem::instance()->changeState(id, true);
    for (int i = 0; i < 8; ++i) engine_.Step(kFrame);
  }
  static constexpr float kFrame = 1.0f / 30.0f;
};

TEST_F(MainMenuScreensWhenOpened, TheMenuStartsWithoutTheScreensItDoesNotShowAndEachOpensWithItsRowsMadeOnce) {
  programtest::ReturningPastaPlayer(3, 4, 3);
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenus()) << "stuck on screen " << static_cast<int>(Screen());
  for (const char* canvas : {mapscene::kLevelMapCanvasName, kitchenupgradescene::kKitchenUpgradeCanvasName,
                             exteriorscene::kExteriorCanvasName, achievementsscene::kAchievementsCanvasName})
    EXPECT_EQ(Copies(canvas), 0) << canvas << " made before it was opened";
  // The delivery popup is the popup queue's, gathered as the scene loaded.
  EXPECT_EQ(Copies(kitchenupgradescene::kItemDeliveryCanvasName), 1);
  MenuSystem* host = MenuSystem::instance();
  ASSERT_TRUE(host->HasState(StateID::UpgradeMenuState));
  ASSERT_TRUE(host->HasState(StateID::ExteriorUpgradeState));
  ASSERT_TRUE(host->HasState(StateID::AchievementState));

  Global::cityID = 0;
  Open(StateID::LevelSelectionState);
  ASSERT_EQ(Screen(), StateID::LevelSelectionState);
  EXPECT_EQ(Copies(mapscene::kLevelMapCanvasName), 1) << "the level map's objects, made at its first opening";
  struct Case {
    StateID id;
    const char* canvas;
    std::function<engine::GameObject*()> shown;
    std::function<bool()> rowsFilled;
  };
  const Case cases[] = {
      {StateID::UpgradeMenuState, kitchenupgradescene::kKitchenUpgradeCanvasName,
       [] { return UpgradeMenuState::instance()->upgradeScreen.get(); }, testing_support::KitchenScreenRowsNamed},
      {StateID::ExteriorUpgradeState, exteriorscene::kExteriorCanvasName,
       [] { return ExteriorUpgradeState::instance()->exteriorUpgradeScreen.get(); },
       [] {
         const std::vector<ExteriorUpgradeDetails>& pages = ExteriorUpgradeState::instance()->exteriorUpgradeDetails;
         if (pages.empty() || pages.front().exteriorUpgradeItems.empty()) return false;
         const ExteriorUpgradeItemsUI& first = pages.front().exteriorUpgradeItems.front();
         return first.nameText && !first.nameText->text().empty();
       }},
      {StateID::AchievementState, achievementsscene::kAchievementsCanvasName,
       [] { return achievements::AchievementsState::instance()->achievementScreen.get(); },
       [] {
         achievements::AchievementsState* screen = achievements::AchievementsState::instance();
         return screen->achievementUI.size() == static_cast<size_t>(contracts::kCustomAchievementCount) &&
                !screen->achievementUI.front().titleText->text().empty();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.canvas);
    for (int opening = 1; opening <= 2; ++opening) {
      SCOPED_TRACE(opening);
      Open(c.id);
      ASSERT_EQ(Screen(), c.id);
      EXPECT_EQ(Copies(c.canvas), 1) << "the screen's objects, made once";
      ASSERT_NE(c.shown(), nullptr);
      EXPECT_TRUE(c.shown()->activeInHierarchy());
      EXPECT_TRUE(c.rowsFilled());
      Open(StateID::LevelSelectionState);
      ASSERT_EQ(Screen(), StateID::LevelSelectionState);
      EXPECT_FALSE(c.shown()->activeInHierarchy());
      EXPECT_EQ(Copies(mapscene::kLevelMapCanvasName), 1) << "the level map's objects, made once";
    }
  }
}

// The start-up scenes and the menus show nothing of the upgrade catalogue
// but the player's level, so only its experience table is read at start-up
// and the rest on its first ask: the menus are up with it still to be read,
// and the first lookup reads it with the player's saved kitchen levels and
// counts the speakers the player owns anew (a count saved wrong stays wrong
// no longer than that).
TEST_F(MainMenuScreensWhenOpened, TheUpgradeCatalogueIsReadAtItsFirstAskNotByTheStartUpOrTheMenus) {
  programtest::ReturningPastaPlayer(3, 4, 3);
  Global::set_IsDemoLevelCompleted(true);
  Global::set_totalNooFSpeakersOwned(4);
  engine::PlayerPrefs::SetString(UpgradeManager::LevelKey(UpgradeManager::KitchenKind::Product, 0, 1),
                                 Global::ScrambledText(2));
  ASSERT_TRUE(ReachTheMenus()) << "stuck on screen " << static_cast<int>(Screen());
  for (int i = 0; i < 30; ++i) engine_.Step(kFrame);

  EXPECT_TRUE(UpgradeManager::loadPending()) << "the menus read the catalogue";
  ASSERT_TRUE(UpgradeManager::playerXP.has_value()) << "no experience table for the player's level";
  EXPECT_FALSE(UpgradeManager::playerXP->target.empty());
  ASSERT_NE(UpgradeManager::Product(0, 1), nullptr);
  EXPECT_FALSE(UpgradeManager::loadPending());
  EXPECT_EQ(UpgradeManager::Product(0, 1)->upgradeLevel, 2);
  EXPECT_EQ(Global::totalNooFSpeakersOwned(), 0) << "the speakers were not counted as the catalogue was read";
}

// A player who can afford an upgrade sees the "!" on the level map's upgrade
// button the first time the map opens, the kitchen screen never opened.
TEST_F(MainMenuScreensWhenOpened, TheLevelMapsUpgradeMarkShowsBeforeTheKitchenScreenWasOpened) {
  programtest::ReturningPastaPlayer(3, 4, 3);
  Global::set_IsDemoLevelCompleted(true);
  GameManagerWallet::set_TC(20000);
  GameManagerWallet::set_TG(200);
  ASSERT_TRUE(ReachTheMenus()) << "stuck on screen " << static_cast<int>(Screen());
  ASSERT_EQ(Copies(kitchenupgradescene::kKitchenUpgradeCanvasName), 0);
  Global::cityID = 0;
  Open(StateID::LevelSelectionState);
  ASSERT_EQ(Screen(), StateID::LevelSelectionState);
  UpgradeMenuState* kitchen = UpgradeMenuState::instance();
  ASSERT_NE(kitchen, nullptr);
  ASSERT_GT(kitchen->availabilityIndicators.size(), 2u);
  engine::GameObject* mark = kitchen->availabilityIndicators[2].get();
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->activeInHierarchy()) << "no \"!\" on the level map's upgrade button";
}

}  // namespace
