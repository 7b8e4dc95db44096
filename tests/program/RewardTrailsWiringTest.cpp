// The reward trails in the running program: on the menus a trail goes
// through the menu HUD's own handler and lands on the HUD's coin and gem
// counters, and the wallet is what it was: the trail pays nothing.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiModule.h"
#include "program/ProgramWithBackend.h"
#include "services/store/trails/RewardTrails.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using store::trails::RewardDataType;

// Plays one trail of a coin and a gem reward on the menus, waits for its landing callback, then
// compares where each pooled piece ended with the screen position of its counter. The wallet
// balances read before the trail must be unchanged after it.
class RewardTrailsWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  RewardTrailsWiringTest() : ProgramWithBackendTest("reward-trails", "RewardTrailsWiring#1") {}
};

TEST_F(RewardTrailsWiringTest, OnTheMenusATrailLandsOnTheHudsCountersAndPaysNothing) {
  programtest::ReturningPastaPlayer(1, 2, 1);
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenus());
  engine::GameObject* hud = engine::GameObject::Find("MenuHUD");
  ASSERT_NE(hud, nullptr);
  auto* handler = hud->GetComponent<store::trails::IAPAnimationHandler>();
  ASSERT_NE(handler, nullptr) << "the menu HUD carries no trail handler";
  // The same address shows that the shared trail call goes through the HUD's component and not
  // some other handler, so the pools read below are the ones it fills.
  ASSERT_EQ(&store::trails::Handler(), handler);
  const int coins = GameManagerWallet::TC(), gems = GameManagerWallet::TG();

  bool landed = false;
  // The trail starts from a 100 by 100 rectangle at 300,200, whose centre is 350,250, so a piece
  // that never moved would fail the distance check.
  store::trails::PlayTrailEffect(std::vector<RewardDataType>{RewardDataType::Coins, RewardDataType::Gems},
                                 engine::Rect{300, 200, 100, 100}, [&] { landed = true; });
  ASSERT_TRUE(StepUntil([&] { return landed; }, 120)) << "the trail never landed";
  // Layout is brought up to date before any screen rectangle is measured.
  engine::ui::UiModule::UpdateLayout();
  struct Case {
    const char* counter;
    const std::vector<engine::Ref<engine::GameObject>>& pool;
  } cases[] = {{"CoinCounter", handler->coinsTrailEffectPool}, {"GemCounter", handler->gemTrailEffectPool}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    // One reward of each kind was asked for, so each pool holds exactly one piece.
    ASSERT_EQ(c.pool.size(), 1u);
    engine::GameObject* piece = c.pool[0].get();
    // A landed piece is still active here, which lets its final place be measured.
    ASSERT_TRUE(piece && piece->activeInHierarchy());
    const std::optional<engine::Rect> counter = engine::ui::ScreenRectOf(engine::GameObject::Find(c.counter));
    const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(piece);
    ASSERT_TRUE(counter && at);
    EXPECT_LT((at->center() - counter->center()).magnitude(), 2.0f) << "the piece is not on its counter";
  }
  EXPECT_EQ(GameManagerWallet::TC(), coins);
  EXPECT_EQ(GameManagerWallet::TG(), gems);
}

}  // namespace
