// Where the program's reward flights land. A mission claimed over a running
// level of the pasta street, from the missions screen its mission button
// opens: the claim's coin flies from the claim button to the level HUD's
// coin counter, where the level's own coins land, and arrives in the wallet;
// it used to take off far outside the view and head for the middle of the
// kitchen (the world's origin). On the menus, the quests screen's own
// flights land on the HUD's coin and gem counters, not at the origin.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/level/session/GameManager.h"
#include "program/ProgramInProcess.h"
#include "progression/achievements/AchievementsState.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/rewards/MoveCollectable.h"

namespace {

using programtest::kFrame;

class RewardFlightTargetsWiringTest : public programtest::ProgramInProcessTest {
 protected:
  RewardFlightTargetsWiringTest() : ProgramInProcessTest("reward-flight-targets", "RewardFlightTargets#1") {}

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }
  // The coins of mission claims in the air.
  static std::vector<MoveCollectable*> CoinsInTheAir() {
    std::vector<MoveCollectable*> coins;
    for (MoveCollectable* c : engine::FindObjectsOfType<MoveCollectable>())
      if (!c->isXP && c->missionID >= 0) coins.push_back(c);
    return coins;
  }
};

TEST_F(RewardFlightTargetsWiringTest, AMissionClaimedOverTheLevelFliesItsCoinToTheHudsCoinCounter) {
  engine::Screen::SetSize(1280, 720);
  programtest::ReturningPastaPlayer(1, 2, 3);
  autoplay::PrepareLevel({false, 1});
  engine::SceneManager::LoadScene("City1");
  for (int i = 0; i < 200 && !(GameManager::instance() && GameManager::canGoInside); ++i) engine_.Step(kFrame);
  ASSERT_TRUE(GameManager::canGoInside) << "play did not start on City1";
  Frames(4);

  // The pasta street's mission of free coins from the store completes.
  contracts::Missions& missions = contracts::Get<contracts::Missions>();
  Global::set_isEarnedFromStoreFreeSection(true);
  missions.CheckFreeCoinsEarnedFromStore();
  const std::vector<contracts::MissionEntry> list = missions.missionList(0);
  ASSERT_GT(list.size(), 2u);
  ASSERT_TRUE(list[2].isUnlocked && !list[2].isClaimed);

  // Through the level HUD's mission button, as a tap takes it.
  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  host->changeState(StateID::AchievementState, true);
  Frames(30);
  auto* screen = engine::FindObjectOfType<achievements::AchievementsState>();
  ASSERT_NE(screen, nullptr);
  screen->OnClickAchievementCategoryType(2);
  Frames(10);

  engine::GameObject* counter = engine::GameObject::Find("CoinTarget");
  ASSERT_NE(counter, nullptr) << "the street has no HUD coin counter";
  // Where the claim button shows (the claimed row moves down the list after).
  const engine::Rect button = engine::ui::RectTransformUtility::ScreenBounds(
      engine::ui::RectTransform::Of(screen->missionUI[0].missionUIItems[2].claimButtonObject.get()), nullptr);
  const int coins = GameManagerWallet::TC();
  screen->OnClickClaimMission(2);
  Frames(2);
  std::vector<MoveCollectable*> flying = CoinsInTheAir();
  ASSERT_EQ(flying.size(), 1u) << "no mission coin took off";
  const engine::Vector3 to = flying[0]->targetPos;
  const engine::Vector3 at = counter->transform()->position();
  EXPECT_NEAR(to.x, at.x, 0.01f);
  EXPECT_NEAR(to.y, at.y, 0.01f);
  // It takes off where the claim button shows, in the level's view.
  const engine::Vector3 from = flying[0]->transform()->position();
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 onScreen = camera->WorldToScreenPoint(from);
  EXPECT_TRUE(button.Contains({onScreen.x, onScreen.y}))
      << "took off at " << onScreen.x << "," << onScreen.y << ", off its button at " << button.x << "," << button.y
      << " " << button.width << "x" << button.height;
  // Mid-flight, the coin is between its button and the counter.
  bool shot = false;
  for (int i = 0; i < 600 && !CoinsInTheAir().empty(); ++i) {
    engine_.Step(1.0f / 60.0f);
    std::vector<MoveCollectable*> still = CoinsInTheAir();
    if (shot || still.empty()) continue;
    const engine::Vector3 now = still[0]->transform()->position();
    if (engine::Vector3::Distance(now, at) > engine::Vector3::Distance(from, at) * 0.6f) continue;
    shot = true;
    if (const char* dir = std::getenv("TRV_SHOTS_DIR")) {
      EXPECT_TRUE(engine::Screenshot::Capture(std::string(dir) + "/street-mission-flight.png"));
    }
  }
  EXPECT_TRUE(CoinsInTheAir().empty()) << "the coin never reached the counter";
  Frames(60);
  EXPECT_EQ(GameManagerWallet::TC(), coins + list[2].coins) << "the claim's coins arrived";
}

TEST_F(RewardFlightTargetsWiringTest, OnTheMenusTheQuestsScreensFlightsLandOnTheHudsCoinAndGemCounters) {
  programtest::ReturningPastaPlayer(1, 2, 3);
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenus());
  dailyquests::DailyQuestUIHandler* quests = dailyquests::DailyQuestUIHandler::Instance();
  ASSERT_NE(quests, nullptr) << "the menus have no quests screen";
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_TRUE(menu && menu->menuHudTotalCoins && menu->menuHudTotalGolds) << "the menus have no HUD counters";
  EXPECT_EQ(quests->trans_coinPos.get(), menu->menuHudTotalCoins->gameObject());
  EXPECT_EQ(quests->trans_germPos.get(), menu->menuHudTotalGolds->gameObject());
}

}  // namespace
