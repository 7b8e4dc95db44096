// The casino in the real "MainMenu" scene: its look (written as a PNG into
// the test's folder, or $TARVELLO_SCREENSHOT_DIR), a tapped bet that is paid
// from the wallet shown on the casino's HUD, the coins popup for a bet the
// wallet cannot cover, and the back key to the city map with the menu HUD
// back. A bet spins the casino's own machine, which takes no second bet until
// its reels stop.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "MapSceneSupport.h"
#include "contracts/Contract.h"
#include "contracts/events/SlotMachine.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/CasinoState.h"
#include "progression/levelmap/LevelSelection.h"
#include "scenes/maps/CasinoView.h"
#include "scenes/startup/StartupFlowSupport.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"

namespace startup_flow {
namespace {

class CasinoSceneTest : public MapSceneTest {
 protected:
  CasinoState* OpenCasino() {
    GameManagerWallet::set_TC(1250);
    GameManagerWallet::set_TG(35);
    PlayerExperience::set_PL(4);
    Global::set_isWelcomingOnBoardingDone(true);
    if (!LaunchToLoginChoice()) return nullptr;
    TapOn("GuestButton");
    if (!RunUntilScene(startup::kMainMenuSceneName, 5)) return nullptr;
    Step(3, kFrame);
    MenuSystem* host = MenuSystem::instance();
    if (!host) return nullptr;
    host->changeState(StateID::CasinoState, true);
    Step(2, kFrame);
    return host->currentStateID == StateID::CasinoState ? engine::FindObjectOfType<CasinoState>(true) : nullptr;
  }
};

TEST_F(CasinoSceneTest, TheCasinoShowsItsMachineBetsAndHudAndPaysABetFromTheWallet) {
  UseFonts();
  CasinoState* casino = OpenCasino();
  ASSERT_NE(casino, nullptr);
  EXPECT_TRUE(Shown(casino->slotMachineUI.get()));
  EXPECT_TRUE(Shown(casino->slotMachineManager.get()));
  EXPECT_TRUE(Shown(casino->hUD.get()));
  EXPECT_FALSE(Shown(casino->mainHUD.get())) << "the casino's own HUD stands in for the menu's";
  EXPECT_EQ(casino->coinText->text(), "1250");
  EXPECT_EQ(casino->gemText->text(), "35");

  const engine::Image shot = Shoot("casino");
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);
  EXPECT_NE(shot.at(640, 200).r, shot.at(40, 400).r) << "the machine's cabinet stands out of the felt";

  // The casino's own machine takes the bet and spins; a tap meanwhile bets nothing.
  TapOn("BetButton3");
  EXPECT_EQ(GameManagerWallet::TC(), 750);
  EXPECT_EQ(casino->coinText->text(), "750");
  EXPECT_EQ(Global::NoOfTimesCasinoUsed(), 1);
  TapOn("BetButton2");
  EXPECT_EQ(GameManagerWallet::TC(), 750) << "a bet taken while the reels spin";
  ASSERT_TRUE(RunUntil([] { return contracts::Get<contracts::SlotMachine>().isInput(); }, 8, "the reels' stop"));

  GameManagerWallet::set_TC(50);
  TapOn("BetButton1");
  EXPECT_EQ(GameManagerWallet::TC(), 50) << "100 coins are more than the wallet holds";
  EXPECT_EQ(Global::NoOfTimesCasinoUsed(), 1);
  EXPECT_TRUE(Shown(casino->textPopUp.get()));
  Shoot("casino_not_enough_coins");

  PressBack();
  EXPECT_FALSE(Shown(casino->textPopUp.get())) << "the key closes the popup first";
  PressBack();
  auto onCityMap = [] {
    MenuSystem* host = MenuSystem::instance();
    return host && host->currentStateID == StateID::CitySelectionState;
  };
  ASSERT_TRUE(RunUntil(onCityMap, 3, "the city map"));
  EXPECT_FALSE(Shown(casino->hUD.get()));
  EXPECT_TRUE(Shown(casino->mainHUD.get()));
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

}  // namespace
}  // namespace startup_flow
