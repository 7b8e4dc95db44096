// The store in the running program: the store and the reward model answer
// from the run's own objects, the callers of the store contract reach the
// store's controller through them, and the main menu HUD's coin plus shows
// where the player may open the store and hides where the store screen or a
// reward popup asks it to.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Store.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "program/ProgramWithBackend.h"
#include "services/rewards/RewardsService.h"
#include "services/store/StoreService.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/global/Global.h"
#include "ui/hud/IAPHudUIHandler.h"

namespace {

using Vessik::Core::SignalSystem::SignalManager;

class StoreWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  StoreWiringTest() : ProgramWithBackendTest("store-wiring", "StoreWiringPassword#1") {}
};

TEST_F(StoreWiringTest, TheStoreAndTheRewardsAnswerFromTheRunsOwnObjects) {
  EXPECT_NE(dynamic_cast<store::StoreService*>(&contracts::Get<contracts::Store>()), nullptr)
      << "the store contract answers from its defaults";
  EXPECT_NE(dynamic_cast<rewards::RewardsService*>(&contracts::Get<contracts::Rewards>()), nullptr)
      << "the reward contract answers from its defaults";
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  ASSERT_NE(controller, nullptr) << "no store controller for the run";
  ASSERT_NE(store::Purchaser::Instance(), nullptr) << "no purchase facade for the run";

  // What today's callers read (the reward credits whether a pack waits for
  // its flight, the city map's offers the payer type) is the controller's.
  contracts::Store& store = contracts::Get<contracts::Store>();
  struct Read {
    const char* what;
    std::function<void()> set;
    std::function<bool()> seen;
  };
  const std::vector<Read> reads = {
      {"a pack waiting for its flight", [&] { controller->isInApp = true; }, [&] { return store.isInApp(); }},
      {"a paying player", [&] { controller->typeOfPayer = contracts::TypeOfPayer::Payer; },
       [&] { return store.typeOfPayer() == contracts::TypeOfPayer::Payer; }},
      {"a running purchase guard", [&] { store.set_isOperationTimerStart(true); },
       [&] { return controller->isOperationTimerStart; }},
  };
  for (const Read& r : reads) {
    r.set();
    EXPECT_TRUE(r.seen()) << r.what;
  }
  controller->isInApp = false;
  controller->typeOfPayer = contracts::TypeOfPayer::NonPayer;
  store.set_isOperationTimerStart(false);
}

TEST_F(StoreWiringTest, TheCoinPlusHidesOnTheStoreScreenAndUnderARewardPopupOnly) {
  programtest::ReturningPastaPlayer(1, 2, 1);
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenus());
  engine::GameObject* plus = engine::GameObject::Find("CoinPlusButton");
  ASSERT_NE(plus, nullptr) << "the menu HUD has no coin plus";
  EXPECT_TRUE(plus->activeInHierarchy()) << "the coin plus does not show on the first menu screen";

  // In order: each event and whether the plus shows after it.
  struct Event {
    const char* what;
    std::function<void()> happen;
    bool shown;
  };
  const std::vector<Event> events = {
      {"the store screen opens", [] { MenuSystem::OnStateChanged.Invoke(StateID::StoreMenuState); }, false},
      {"the city map opens", [] { MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState); }, true},
      {"a reward popup shows", [] { SignalManager::Me().Fire(UpdateHudButtonSignal{false}); }, false},
      {"a screen changes under the popup", [] { MenuSystem::OnStateChanged.Invoke(StateID::MainMenuState); }, true},
      {"the store screen opens again", [] { MenuSystem::OnStateChanged.Invoke(StateID::StoreMenuState); }, false},
      // A reward popup closed on the store screen shows the plus there too,
      // until the next screen change.
      {"a reward popup closes on the store screen", [] { SignalManager::Me().Fire(UpdateHudButtonSignal{true}); },
       true},
  };
  for (const Event& e : events) {
    e.happen();
    EXPECT_EQ(plus->activeSelf(), e.shown) << e.what;
  }
}

}  // namespace
