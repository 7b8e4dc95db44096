// The quests screen's achievements and missions tabs in the running program:
// a returning player on the pasta street's level map opens the quests
// screen from its opener, its achievements tab lists the game's achievements
// with the completed one first, whose claim pays its coins once, and its
// missions tab lists the street's missions; the tabs stay on the quests
// screen. A claim made on the achievements screen shows on the quests
// screen's dots and rows.

#include <gtest/gtest.h>

#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiDriver.h"
#include "program/PlayerTaps.h"
#include "program/ProgramInProcess.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

class QuestsTabsWiringTest : public programtest::WithPlayerTaps<programtest::ProgramInProcessTest> {
 protected:
  QuestsTabsWiringTest() : WithPlayerTaps("quests-tabs-wiring", "QuestsTabsWiringPassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    programtest::ReturningPastaPlayer(3, 4, 4);
    Global::set_IsDemoLevelCompleted(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isMissionOnBoardingDone(true);
    // The first achievement (serve a customer) is complete and not claimed.
    Global::CatalogueKey(Global::IndexedKey("isUnlocked", 0)).SetInt(1);
  }
  // Through the menus and the city map onto the pasta street's level map.
  bool OnTheLevelMap() {
    if (!ReachTheMenus()) return false;
    return StepUntil(
        [] {
          if (programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled) return true;
          for (const char* name : {"PlayButton", "Play_City1", "StatPlayButton"})
            if (programtest::Shown(name) && !MenuSystem::isBackDisabled) engine::ui::UiDriver::Tap(name);
          return false;
        },
        3000);
  }
};

TEST_F(QuestsTabsWiringTest, TheLevelMapsQuestsScreenListsAndPaysTheAchievementsAndMissionsOnItsOwnTabs) {
  ASSERT_TRUE(OnTheLevelMap()) << "the journey did not reach the level map";
  Frames(4);
  Tap("DailyQuestIconButton");
  Frames(2);
  dailyquests::DailyQuestUIHandler* screen = dailyquests::DailyQuestUIHandler::Instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->isUIActive) << "the opener opens the quests screen";
  if (!programtest::Shown("Page_Achievements")) Tap("QuestTabAchievements");
  Frames(2);
  EXPECT_TRUE(programtest::Shown("Page_Achievements"));
  EXPECT_EQ(programtest::Screen(), StateID::LevelSelectionState) << "no hand-over to the achievements screen";
  const int achievements = contracts::Get<contracts::Achievements>().noOfAchievements();
  ASSERT_EQ(static_cast<int>(screen->_achievementsUI.size()), achievements);
  const dailyquests::UIForAchievement* first = screen->_achievementsUI[0].get();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->transform()->GetSiblingIndex(), 0) << "the completed achievement is listed first";
  EXPECT_NE(first->achievementUI.titleText->text(), "ach1") << "its title is localised";
  EXPECT_TRUE(screen->isAchievementNotify) << "the tab's dot";

  const int coins = GameManagerWallet::TC();
  const int reward = contracts::Get<contracts::Achievements>().achievement(contracts::CustomAchievementsIDs{})->coins;
  Tap("ClaimButton");
  Frames(2);
  EXPECT_EQ(GameManagerWallet::TC(), coins + reward) << "the claim pays the achievement's coins";
  EXPECT_EQ(Global::CatalogueKey(Global::IndexedKey("isClaimed", 0)).GetInt(0), 1);
  EXPECT_FALSE(screen->isAchievementNotify);
  EXPECT_FALSE(screen->claimAllAchievementBtn->interactable()) << "nothing more to claim";
  screen->ClaimAll();
  Frames(2);
  EXPECT_EQ(GameManagerWallet::TC(), coins + reward) << "paid once";

  Tap("QuestTabMissions");
  Frames(2);
  EXPECT_TRUE(programtest::Shown("Page_Missions"));
  const int missions = contracts::Get<contracts::Missions>().missionCount(0).value_or(0);
  ASSERT_GT(missions, 0);
  EXPECT_EQ(static_cast<int>(screen->_missionsUI.size()), missions) << "a row per mission of the pasta street";
  EXPECT_FALSE(programtest::Shown("MissionsUnlockText"));
  for (const auto& row : screen->_missionsUI) {
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->achievementUI.titleText->text().rfind("city1mission", 0), std::string::npos)
        << row->achievementUI.titleText->text();
  }

  Tap("DailyQuestCloseButton");
  Frames(2);
  EXPECT_FALSE(screen->isUIActive);
  EXPECT_EQ(programtest::Screen(), StateID::LevelSelectionState);
}

// The claim-all takes the first row, whose experience raises the player's
// level: the level-up shows over the quests screen at once, where it waited
// unseen and held every later claim back, and once it is collected the
// claim-all takes the rest.
TEST_F(QuestsTabsWiringTest, AClaimThatRaisesThePlayersLevelShowsTheLevelUpAndTheRestIsClaimedOnceItIsCollected) {
  Global::CatalogueKey(Global::IndexedKey("isUnlocked", 1)).SetInt(1);
  Global::set_isLevelUpOnBoardingDone(true);
  ASSERT_TRUE(OnTheLevelMap()) << "the journey did not reach the level map";
  Frames(4);
  ASSERT_GT(PlayerExperience::Target(), 1);
  PlayerExperience::set_PX(PlayerExperience::Target() - 1);
  const int level = PlayerExperience::PL();
  Tap("DailyQuestIconButton");
  Frames(2);
  if (!programtest::Shown("Page_Achievements")) Tap("QuestTabAchievements");
  Frames(2);
  const auto claimed = [] {
    int n = 0;
    for (int id : {0, 1}) n += Global::CatalogueKey(Global::IndexedKey("isClaimed", id)).GetInt(0);
    return n;
  };

  Tap("ClaimAllAchievements");
  Frames(4);
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(PlayerExperience::PL(), level + 1);
  const auto levelUpShown = [menu] {
    for (const engine::Ref<engine::GameObject>& screen : {menu->playerLevelUpScreen, menu->newCityUnlockLevelUpScreen})
      if (screen && screen->activeInHierarchy()) return true;
    return false;
  };
  ASSERT_TRUE(levelUpShown()) << "the level the claim raised waits unseen";
  ASSERT_GE(claimed(), 1);
  Tap("CollectButton");
  Frames(4);
  EXPECT_FALSE(levelUpShown());
  dailyquests::DailyQuestUIHandler* screen = dailyquests::DailyQuestUIHandler::Instance();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->isUIActive) << "the quests screen is still there under it";
  if (claimed() < 2) {
    ASSERT_TRUE(screen->claimAllAchievementBtn->interactable()) << "a row is left to claim";
    Tap("ClaimAllAchievements");
    Frames(2);
  }
  EXPECT_EQ(claimed(), 2) << "the claim-all did not take the rest once the level-up was collected";
}

// The missions tab names a mission by the text table's "city<street>mission<n>"
// and "...missionDesc<n>": every street's missions the tab lists have both,
// where only the pasta street's had them and the rest showed the data's raw
// English title and description in every language.
TEST_F(QuestsTabsWiringTest, EveryStreetsListedMissionsHaveTheirTitleAndDescriptionInTheTextTable) {
  ASSERT_TRUE(ReachTheMenus());
  contracts::Missions& missions = contracts::Get<contracts::Missions>();
  int checked = 0;
  for (int street = 0; street <= 20; ++street) {
    const int count = missions.missionCount(street).value_or(0);
    EXPECT_GT(count, 0) << "street " << street << " has no missions";
    for (int slot = 0; slot < count; ++slot) {
      // Two missions have no row on the tab.
      if ((street == 5 && slot == 7) || (street == 19 && slot == 2)) continue;
      const std::string city = "city" + std::to_string(street + 1);
      const std::string n = std::to_string(slot + 1);
      for (const std::string& key : {city + "mission" + n, city + "missionDesc" + n}) {
        EXPECT_TRUE(Localization::Exists(key)) << key;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 800);
}

// A claim made on the achievements screen (the level map's trophy) shows on
// the quests screen, whose dots followed only its own claims: its
// achievements dot and the opener's dot go out, and the row shows claimed.
TEST_F(QuestsTabsWiringTest, AClaimOnTheAchievementsScreenShowsOnTheQuestsScreensDotsAndRows) {
  ASSERT_TRUE(OnTheLevelMap()) << "the journey did not reach the level map";
  Frames(4);
  dailyquests::DailyQuestUIHandler* screen = dailyquests::DailyQuestUIHandler::Instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->isAchievementNotify) << "the completed achievement lights the tab's dot";
  const bool questWaits = screen->isQuestNotify || screen->isMissionNotifiy;

  Tap("QuestsButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Screen() == StateID::AchievementState; }, 300));
  Frames(4);
  const int coins = GameManagerWallet::TC();
  Tap("ClaimButton");
  Frames(2);
  ASSERT_GT(GameManagerWallet::TC(), coins) << "the achievements screen's claim paid nothing";
  EXPECT_FALSE(screen->isAchievementNotify) << "the quests screen's dot still asks for the claim";
  EXPECT_FALSE(programtest::Shown("Notification")) << "a tab's dot shows";

  MenuSystem::instance()->onBackClicked();
  ASSERT_TRUE(StepUntil(
      [] { return programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; }, 300));
  Frames(4);
  if (!questWaits) {
    EXPECT_FALSE(programtest::Shown("NotificationMain")) << "the opener's dot asks for nothing";
  }
  Tap("DailyQuestIconButton");
  Frames(2);
  if (!programtest::Shown("Page_Achievements")) Tap("QuestTabAchievements");
  Frames(2);
  const dailyquests::UIForAchievement* first = screen->_achievementsUI[0].get();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->achievementUI.tickObject->activeInHierarchy()) << "the row shows it claimed";
  EXPECT_FALSE(screen->claimAllAchievementBtn->interactable());
}

}  // namespace
