// The store screen in the running program: the menu HUD's coin plus opens
// the store panel on its short view, the more button shows the full view
// and the close button returns to the city map; in a street level the store
// opened by the boosters' gem shortage or over the pause screen stops the
// level, shows the player's balances, and gives the level back running at
// its speed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/level/boosters/BoostersCommon.h"
#include "gameplay/level/session/GameManager.h"
#include "program/HeadlessProgram.h"
#include "program/ProgramWithBackend.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using programtest::kFrame;

class StoreScreenWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  StoreScreenWiringTest() : ProgramWithBackendTest("store-screen-wiring", "StoreScreenWiring#1") {}

  void StartLevel() {
    autoplay::PrepareLevel({false, 1});
    engine::SceneManager::LoadScene("City1");
    for (int i = 0; i < 200; ++i) {
      engine_.Step(kFrame);
      GameManager* session = GameManager::instance();
      if (session && session->gameObject()->activeInHierarchy() && GameManager::canGoInside) return;
    }
    FAIL() << "play did not start on City1";
  }
  static bool StoreShown() { return programtest::Shown("StoreScreen"); }
  // A tap at the middle of the named object reaches it.
  static bool Reachable(std::string_view name) {
    const std::vector<autoplay::Tappable> shown = autoplay::VisibleTappables();
    return std::any_of(shown.begin(), shown.end(),
                       [&](const autoplay::Tappable& t) { return t.object->name() == name; });
  }
  static std::string Text(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
};

TEST_F(StoreScreenWiringTest, TheCoinPlusOpensTheStoreAndItsCloseButtonReturnsToTheCityMap) {
  programtest::ReturningPastaPlayer(1, 2, 1);
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("CoinPlusButton"); }, 600));
  const StateID before = programtest::Screen();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("CoinPlusButton"));
  ASSERT_TRUE(StepUntil([] { return StoreShown(); }, 120)) << "the plus opened no store";
  EXPECT_EQ(programtest::Screen(), StateID::StoreMenuState);
  EXPECT_TRUE(programtest::Shown("StoreShortView"));
  EXPECT_FALSE(programtest::Shown("StoreFullView"));
  EXPECT_EQ(Text("CoinBalance"), std::to_string(GameManagerWallet::TC()));

  ASSERT_TRUE(engine::ui::UiDriver::Tap("StoreMoreButton"));
  engine_.Step(kFrame);
  EXPECT_TRUE(programtest::Shown("StoreFullView"));
  EXPECT_FALSE(programtest::Shown("StoreShortView"));

  ASSERT_TRUE(engine::ui::UiDriver::Tap("StoreCloseButton"));
  ASSERT_TRUE(StepUntil([] { return !StoreShown(); }, 120)) << "the store stays open";
  EXPECT_EQ(programtest::Screen(), before);
  EXPECT_TRUE(StepUntil([] { return programtest::Shown("CoinPlusButton"); }, 120));
}

TEST_F(StoreScreenWiringTest, InALevelTheStoreStopsPlayAndGivesItBackRunning) {
  StartLevel();
  ASSERT_EQ(programtest::Screen(), StateID::InGameState);
  ASSERT_EQ(engine::Time::timeScale(), 1.0f);

  // The boosters' gem shortage while the mini store is off.
  boosters::OpenGemStore(1000000, false);
  engine_.Step(kFrame);
  ASSERT_EQ(programtest::Screen(), StateID::StoreMenuState);
  EXPECT_TRUE(StoreShown());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level runs behind the store";
  EXPECT_EQ(Text("GemBalance"), std::to_string(GameManagerWallet::TG()));
  EXPECT_TRUE(Reachable("StoreCloseButton")) << "the level covers the store";
  EXPECT_TRUE(Reachable("StoreMoreButton"));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("StoreCloseButton"));
  engine_.Step(kFrame);
  EXPECT_EQ(programtest::Screen(), StateID::InGameState);
  EXPECT_FALSE(StoreShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // Over the pause screen: the back key returns to it, still paused, and
  // the pause screen gives the level back.
  MenuSystem* host = MenuSystem::instance();
  ASSERT_NE(host, nullptr);
  host->changeState(StateID::PauseMenuState, true);
  engine_.Step(kFrame);
  ASSERT_EQ(programtest::Screen(), StateID::PauseMenuState);
  contracts::Get<contracts::Store>().OnClickStoreState();
  engine_.Step(kFrame);
  ASSERT_EQ(programtest::Screen(), StateID::StoreMenuState);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Reachable("StoreCloseButton")) << "the pause screen covers the store";
  host->onBackClicked();
  engine_.Step(kFrame);
  EXPECT_EQ(programtest::Screen(), StateID::PauseMenuState);
  EXPECT_FALSE(StoreShown());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the pause screen's level runs under it";
  host->onBackClicked();
  EXPECT_TRUE(StepUntil([] { return programtest::Screen() == StateID::InGameState; }, 120));
  EXPECT_TRUE(StepUntil([] { return engine::Time::timeScale() == 1.0f; }, 120)) << "the level stays stopped";
}

}  // namespace
