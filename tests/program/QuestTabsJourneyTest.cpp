// The bot's visit of the quests screen's achievements and missions tabs in
// the running program, in this process: a returning pasta-street player with
// three completed achievements and a completed mission plays the street's
// next level, then from the level map it leads to opens the quests screen
// with the map's quests button, claims the first achievement on the
// achievements tab and the rest with its claim-all, claims the mission with
// the missions tab's claim-all and backs out with the back key. Each claim
// is paid once and saved, the coins fly from the rows to the HUD's counter,
// and the journey ends on the level map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "program/ProgramInProcess.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "progression/missions/MissionKeys.h"
#include "services/store/trails/RewardTrails.h"
#include "state/global/Global.h"

namespace {

constexpr int kCompleted[] = {0, 1, 2};

class QuestTabsJourneyTest : public programtest::ProgramInProcessTest {
 protected:
  QuestTabsJourneyTest() : ProgramInProcessTest("quest-tabs-journey", "QuestTabsJourneyPassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    programtest::ReturningPastaPlayer(3, 4, 4);
    Global::set_IsDemoLevelCompleted(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isMissionOnBoardingDone(true);
    for (int id : kCompleted) Global::CatalogueKey(Global::IndexedKey("isUnlocked", id)).SetInt(1);
    // The pasta street's first mission is complete and not claimed.
    engine::PlayerPrefs::SetInt(missions::MissionKey(missions::MissionValue::Unlocked, 0, 0), 1);
    engine::PlayerPrefs::Commit();
  }
  static int Claimed(int id) { return Global::CatalogueKey(Global::IndexedKey("isClaimed", id)).GetInt(0); }
};

TEST_F(QuestTabsJourneyTest, TheBotClaimsOnTheQuestsScreensOwnTabsAndBacksOutToTheLevelMap) {
  std::vector<std::string> lines;
  // The quests screen's flights, counted from the level map on: the scene's
  // own, along the menus' trail.
  int flights = 0;
  bool trailsBefore = false;
  autoplay::JourneyOptions journey;
  journey.questTabs = true;
  journey.frame = [this](float& stepped) { return StepFrame(stepped); };
  journey.print = [&](const std::string& line) {
    lines.push_back(line);
    if (line.rfind("stop level map again", 0) != 0) return;
    dailyquests::DailyQuestUIHandler* screen = dailyquests::DailyQuestUIHandler::Instance();
    if (!screen || !screen->flyToHud) return;
    engine::GameObject* hud = engine::GameObject::Find("MenuHUD");
    auto* handler = hud ? hud->GetComponent<store::trails::IAPAnimationHandler>() : nullptr;
    trailsBefore = handler && !handler->coinsTrailEffectPool.empty();
    screen->flyToHud = [&flights, fly = screen->flyToHud](const engine::GameObject* from, int coins, int gems) {
      ++flights;
      fly(from, coins, gems);
    };
  };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  std::string printed;
  for (const std::string& line : lines) printed += line + "\n";
  ASSERT_TRUE(outcome.won()) << outcome.failure << "\n" << printed;
  const autoplay::QuestTabsErrand::Outcome& tabs = outcome.questTabs;
  ASSERT_TRUE(tabs.back) << tabs.failure << "\n" << printed;
  EXPECT_EQ(outcome.stops.back(), "quests tabs") << printed;

  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  EXPECT_TRUE(tabs.opened);
  EXPECT_EQ(tabs.achievementRows, achievements.noOfAchievements()) << "a row per achievement";
  EXPECT_GE(tabs.achievementsToClaim, 3) << printed;
  ASSERT_TRUE(tabs.claimed) << "the first row's claim paid nothing\n" << printed;
  ASSERT_TRUE(tabs.claimedAll) << "the claim-all paid nothing\n" << printed;
  EXPECT_EQ(tabs.coinsBeforeAll, tabs.coinsAfterClaim);
  // Every completed achievement is claimed now, and the two taps paid
  // exactly their coins: none twice.
  int owed = 0;
  for (const contracts::AchievementEntry& e : achievements.achievementList()) {
    if (!e.isUnlocked) continue;
    EXPECT_TRUE(e.isClaimed) << "achievement " << e.id << " left unclaimed";
    EXPECT_EQ(Claimed(e.id), 1) << "achievement " << e.id << "'s claim is not saved";
    owed += e.coins;
  }
  EXPECT_EQ(tabs.coinsAfterAll - tabs.coinsBeforeClaim, owed) << printed;

  // The street's missions, the completed one claimed through its claim-all.
  const int missions = contracts::Get<contracts::Missions>().missionCount(0).value_or(0);
  EXPECT_EQ(tabs.missionRows, missions);
  EXPECT_GE(tabs.missionsToClaim, 1);
  EXPECT_TRUE(tabs.missionsClaimedAll) << printed;
  EXPECT_EQ(engine::PlayerPrefs::GetInt(missions::MissionKey(missions::MissionValue::Claimed, 0, 0), 0), 1);

  // Each claim's coins flew to the HUD's counter along the menus' trail.
  EXPECT_GE(flights, 3) << "one per claimed achievement and mission";
  engine::GameObject* hud = engine::GameObject::Find("MenuHUD");
  ASSERT_NE(hud, nullptr);
  auto* trails = hud->GetComponent<store::trails::IAPAnimationHandler>();
  ASSERT_NE(trails, nullptr);
  EXPECT_FALSE(trails->coinsTrailEffectPool.empty())
      << "no coin flew" << (trailsBefore ? "" : ", and none had before the level map");

  // Backed out: the screen is closed over the level map.
  dailyquests::DailyQuestUIHandler* screen = dailyquests::DailyQuestUIHandler::Instance();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->isUIActive);
  EXPECT_EQ(programtest::Screen(), StateID::LevelSelectionState);
}

}  // namespace
