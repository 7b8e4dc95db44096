// What a pasta level makes at its start: a player far along the street, with
// every station of the kitchen, starts a level of under 2,000 objects (the
// tutorial's messages are made as its lessons ask for them). The screens the level does not show (the
// kitchen upgrades, the achievements) are made when first opened, once, and
// open with their rows filled as ever.

#include <functional>
#include <string>

#include "PastaStreetTestSupport.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/UpgradeScreens.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "progression/achievements/AchievementsState.h"
#include "progression/results/LevelResultState.h"
#include "progression/upgrades/autocooker_offers/AutoCookerOffers.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"
#include "progression/upgrades/kitchen_timers/UpgradeTimerViews.h"
#include "scenes/achievements/AchievementsView.h"
#include "scenes/kitchenupgrade/KitchenUpgradeView.h"
#include "support/KitchenScreenRows.h"

namespace pastastreettest {
namespace {

// The bound a level's start stays under, on the busiest street kitchen.
constexpr size_t kLevelStartObjects = 2000;

size_t SceneObjects() { return engine::AllSceneObjects(true).size(); }

int Copies(const std::string& name) {
  int n = 0;
  for (GameObject* go : engine::AllSceneObjects(true))
    if (go->name() == name) ++n;
  return n;
}

class LevelStartObjectsTest : public PastaStreetTest {
 protected:
  // The real catalogue answers the kitchen and its screen, as in the running
  // game, with every kitchen entry of the street saved as bought up to its
  // highest level: all the street's stations in the kitchen.
  void SetUp() override {
    PastaStreetTest::SetUp();
    ASSERT_TRUE(UpgradeManager::LoadGameData());
    auto saveTop = [](UpgradeManager::KitchenKind kind, const auto* rows) {
      ASSERT_NE(rows, nullptr);
      for (size_t i = 0; i < rows->size(); ++i)
        engine::PlayerPrefs::SetString(UpgradeManager::LevelKey(kind, 0, static_cast<int>(i)),
                                       Global::ScrambledText((*rows)[i].maxUpgradeLevel));
    };
    saveTop(UpgradeManager::KitchenKind::Ingredient, UpgradeManager::IngredientRecords(0));
    saveTop(UpgradeManager::KitchenKind::Product, UpgradeManager::Products(0));
    saveTop(UpgradeManager::KitchenKind::Appliance, UpgradeManager::Appliances(0));
    InstallUpgradeManagerForRun();
    Step(1, kFrame);
    ASSERT_NE(UpgradeManager::instance(), nullptr);
  }
  void ResetStatics() override {
    PastaStreetTest::ResetStatics();
    UpgradeManager::ResetForTests();
    UpgradeMenuState::ResetForTests();
    achievements::AchievementsState::ResetForTests();
  }

  // Street 0's level 30, with the tutorial.
  void StartTheBusiestLevel() {
    Global::latestLevelUnlocked[0] = 30;
    WriteLevel(30, 90, 0, {"0,1,90,2,0", "0,1,90,4,0"});
    Build(pastastreet::Options{.withTutorial = true});
    PlayUntilStarted();
  }

  StateID Current() const { return street.host->currentStateID; }
};

TEST_F(LevelStartObjectsTest, TheBusiestLevelStartsUnderTheBoundWithoutTheScreensItDoesNotShow) {
  ASSERT_NO_FATAL_FAILURE(StartTheBusiestLevel());
  EXPECT_LT(SceneObjects(), kLevelStartObjects);
  for (const char* screen : {kitchenupgradescene::kKitchenUpgradeCanvasName,
                             kitchenupgradescene::kItemDeliveryCanvasName, achievementsscene::kAchievementsCanvasName})
    EXPECT_EQ(Copies(screen), 0) << screen << " made before it was opened";
  // The screens are the host's all the same, for the result and the level to open.
  EXPECT_TRUE(street.host->HasState(StateID::UpgradeMenuState));
  EXPECT_TRUE(street.host->HasState(StateID::AchievementState));
}

// Each screen opened over the level, closed and opened again: its objects
// come with the first opening only, and it shows with its rows.
TEST_F(LevelStartObjectsTest, AScreenTheLevelDidNotMakeOpensWithItsRowsAndIsMadeOnce) {
  ASSERT_NO_FATAL_FAILURE(StartTheBusiestLevel());
  struct Case {
    StateID id;
    const char* canvas;
    std::function<GameObject*()> shown;
    std::function<bool()> rowsFilled;
  };
  const Case cases[] = {
      {StateID::UpgradeMenuState, kitchenupgradescene::kKitchenUpgradeCanvasName,
       [] { return UpgradeMenuState::instance()->upgradeScreen.get(); }, testing_support::KitchenScreenRowsNamed},
      {StateID::AchievementState, achievementsscene::kAchievementsCanvasName,
       [] { return achievements::AchievementsState::instance()->achievementScreen.get(); },
       [] {
         achievements::AchievementsState* screen = achievements::AchievementsState::instance();
         return screen->achievementUI.size() == static_cast<size_t>(contracts::kCustomAchievementCount) &&
                screen->missionUI.size() == 1 &&
                screen->missionUI[0].missionUIItems.size() == static_cast<size_t>(achievementsscene::kMissionSlots);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.canvas);
    for (int opening = 1; opening <= 2; ++opening) {
      SCOPED_TRACE(opening);
      street.host->changeState(c.id, true);
      Step(4, kFrame);
      ASSERT_EQ(Current(), c.id);
      EXPECT_EQ(Copies(c.canvas), 1) << "the screen's objects, made once";
      ASSERT_NE(c.shown(), nullptr);
      EXPECT_TRUE(c.shown()->activeInHierarchy());
      EXPECT_TRUE(c.rowsFilled());
      street.host->changeState(StateID::InGameState, false);
      Step(2, kFrame);
      EXPECT_FALSE(c.shown()->activeInHierarchy());
    }
  }
}

// The street's auto-cooker offer opens as a level ends, before the kitchen
// screen was ever opened: its popup waits on the screen, made for it, and
// shows when the player opens the screen.
TEST_F(LevelStartObjectsTest, AnAutoCookerOfferThatOpensBeforeTheScreenIsMadeShowsItsPopupWhenTheScreenOpens) {
  ASSERT_NO_FATAL_FAILURE(StartTheBusiestLevel());
  const int levels = Global::totalLevelsPerCity.at(0);
  ASSERT_GE(levels, 17);
  for (int i = 0; i < 17; ++i) Global::starsAchievedPerLevel.at(static_cast<size_t>(i)) = 3;
  Global::set_isAutoCookerUnlockedForPasta(false);
  Global::set_isAutoCookerPurchased(false);
  ASSERT_EQ(Copies(kitchenupgradescene::kKitchenUpgradeCanvasName), 0);

  contracts::Get<contracts::UpgradeScreens>().CheckForAutoMachineUnlocked(0);
  EXPECT_TRUE(Global::isAutoCookerUnlockedForPasta());
  street.host->changeState(StateID::UpgradeMenuState, true);
  Step(4, kFrame);
  ASSERT_EQ(Current(), StateID::UpgradeMenuState);
  GameObject* popup = AutoCookerOffers::instance()->rows[0].autoCookerUnlockInfoPopup.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->activeInHierarchy()) << "the offer's popup over the kitchen screen";
}

}  // namespace
}  // namespace pastastreettest
