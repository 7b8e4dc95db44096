// The quests screen's achievements and missions tabs in the running program:
// a returning player on the pasta street's level map opens the quests
// screen from its opener, its achievements tab lists the game's achievements
// with the completed one first, whose claim pays its coins once, and its
// missions tab lists the street's missions; the tabs stay on the quests
// screen.

#include <gtest/gtest.h>

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiDriver.h"
#include "program/PlayerTaps.h"
#include "program/ProgramInProcess.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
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

}  // namespace
