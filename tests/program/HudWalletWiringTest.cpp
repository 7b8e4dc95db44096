// The menu HUD's coin and gem counters in the running program follow the
// wallet: a reward claimed on the city map, a grant and a spend show on the
// counters as they are made, with no screen of their own redrawing them,
// and a reward flight's hold keeps the counters until it lets go.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/mainmenu/MainMenuState.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "contracts/Wallet.h"
#include "program/ProgramInProcess.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/global/Global.h"

namespace {

using contracts::Currency;

class HudWalletWiringTest : public programtest::ProgramInProcessTest {
 protected:
  HudWalletWiringTest() : ProgramInProcessTest("hud-wallet-wiring", "HudWalletWiring#1") {}
};

TEST_F(HudWalletWiringTest, TheMenuCountersShowEachPaymentAsItIsMadeAndAHeldCounterWaitsForItsRelease) {
  programtest::ReturningPastaPlayer(1, 2, 3);
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenus());
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->menuHudTotalCoins && menu->menuHudTotalGolds);
  contracts::Wallet& wallet = contracts::Get<contracts::Wallet>();
  const auto counters = [menu] { return menu->menuHudTotalCoins->text() + " / " + menu->menuHudTotalGolds->text(); };
  const auto balances = [&wallet] {
    return std::to_string(wallet.Balance(Currency::Coins)) + " / " + std::to_string(wallet.Balance(Currency::Gems));
  };

  // The fresh player's gems, claimed on the city map's popup.
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_NE(map, nullptr);
  Global::set_isFreshUserAwardedWithGems(false);
  Global::gemValueForFreshUserReward = 25;
  const int32_t gems = wallet.Balance(Currency::Gems);
  map->OnClickClaimForFreshUserRewardPopup();
  ASSERT_EQ(wallet.Balance(Currency::Gems), gems + 25);
  EXPECT_EQ(counters(), balances()) << "the claimed gems";

  wallet.Add(Currency::Coins, 300, {"Hud Test"});
  EXPECT_EQ(counters(), balances()) << "a grant";
  ASSERT_TRUE(wallet.Spend(Currency::Coins, 120, {"Hud Test"}));
  EXPECT_EQ(counters(), balances()) << "a spend";

  // A flight holds the counters from before its payment until it lands.
  contracts::MainMenu& mainMenu = contracts::Get<contracts::MainMenu>();
  const std::string before = counters();
  mainMenu.set_dontUpdateHUD(true);
  wallet.Add(Currency::Coins, 50, {"Hud Test"});
  wallet.Add(Currency::Gems, 5, {"Hud Test"});
  EXPECT_EQ(counters(), before) << "held while the reward flies";
  mainMenu.set_dontUpdateHUD(false);
  EXPECT_EQ(counters(), balances()) << "drawn when the flight lets go";
}

}  // namespace
