// The casino's slot machine in the running program: the menu scene serves
// the machine the casino and the free-spin ad reach; a bet short of coins is
// refused with nothing taken, a bet pays the drawn win once after the reels
// stop, the back key waits for the credit and then leaves for the city map;
// the free spin comes only after the back end granted its ad's claim (an ad
// closed early spins nothing). Shots of the casino mid-spin and on a win at
// 1280x720 and 600x800 go to the test's folder or $TARVELLO_SCREENSHOT_DIR.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <utility>

#include "app/adsheet/AdSheet.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "contracts/events/SlotMachine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiDriver.h"
#include "events/slotmachine/SlotDraw.h"
#include "events/slotmachine/SlotMachine.h"
#include "program/ProgramWithBackend.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/revenue/AdRevenue.h"
#include "services/ads/rewarded/RewardedAds.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace {

using programtest::kFrame;
// Frames short enough to see a spin's steps (the reels stop by 2.3 s, the win is paid at 4.9 s).
constexpr float kSpinFrame = 1.0f / 60.0f;

class SlotMachineWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  SlotMachineWiringTest()
      : ProgramWithBackendTest("slotmachine-wiring", "SlotMachineWiringPassword#1",
                               {{"TARVELLO_ADS_SCRIPT", "*:fill=yes,delay=0,revenue=0.01"}}) {}
  void SetUp() override {
    ads::manager::ResetForTests();
    ads::revenue::ResetForTests();
    ads::rewarded::ResetForTests();
    ProgramWithBackendTest::SetUp();
    Global::isAdEnabledFromServer = true;
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ads::rewarded::ResetForTests();
    ads::manager::ResetForTests();
    ads::revenue::ResetForTests();
  }
  slotmachine::SlotMachine* Machine() {
    return dynamic_cast<slotmachine::SlotMachine*>(&contracts::Get<contracts::SlotMachine>());
  }
  bool OpenTheCasino() {
    if (!ReachTheMenus()) return false;
    // The free spin's ad loads first, so the casino's entry offers it.
    StepUntil([] { return contracts::Get<contracts::Ads>().IsRewardedAdAvailable(contracts::AdPlacement::Free_Spin); },
              600);
    MenuSystem::instance()->changeState(StateID::CasinoState, false);
    return StepUntil([] { return programtest::Screen() == StateID::CasinoState && programtest::Shown("BetButton1"); },
                     300);
  }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    engine_.Step(kFrame);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    engine_.Step(kFrame);
  }
  void RunFor(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    StepUntil([&] { return std::chrono::steady_clock::now() >= until; }, 100000, 1.0f / 60.0f);
  }
  void Shoot(const char* what) {
    streetshots::Shots shots("slotmachine");
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
      engine::Screen::SetSize(width, height);
      engine_.Step(0.0f);
      shots.Shoot(std::string("casino-") + what + "-" + std::to_string(width) + "x" + std::to_string(height));
    }
    engine::Screen::SetSize(1280, 720);
  }
};

TEST_F(SlotMachineWiringTest, ABetShortOfCoinsTakesNothingAndAPaidBetIsCreditedOnceBeforeTheBackKeyLeaves) {
  contracts::ForgetDefaultsAnswered();
  ASSERT_TRUE(OpenTheCasino());
  slotmachine::SlotMachine* machine = Machine();
  ASSERT_NE(machine, nullptr) << "the casino's machine is not the slot machine of the menu scene";
  GameManagerWallet::SetOutright(contracts::Currency::Coins, 150, "test");
  const int gems = GameManagerWallet::TG();

  ASSERT_TRUE(engine::ui::UiDriver::Tap("BetButton2"));
  engine_.Step(kFrame);
  EXPECT_EQ(GameManagerWallet::TC(), 150) << "a bet short of coins took some";
  EXPECT_TRUE(machine->isInput()) << "a refused bet spun";
  EXPECT_TRUE(programtest::Shown("NotEnoughCoinsPopUp"));
  Back();
  EXPECT_FALSE(programtest::Shown("NotEnoughCoinsPopUp")) << "the back key did not close the coins popup first";
  EXPECT_EQ(programtest::Screen(), StateID::CasinoState);

  // A new player's first paid spin wins the 100 bet's second coin amount.
  ASSERT_TRUE(engine::ui::UiDriver::Tap("BetButton1"));
  engine_.Step(kFrame);
  EXPECT_EQ(GameManagerWallet::TC(), 50);
  ASSERT_FALSE(machine->isInput());
  StepUntil([] { return false; }, 60, kSpinFrame);
  Shoot("spinning");
  Back();
  EXPECT_EQ(programtest::Screen(), StateID::CasinoState) << "the back key left mid-spin";
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("RewardAnimation"); }, 400, kSpinFrame));
  EXPECT_EQ(GameManagerWallet::TC(), 50) << "paid before the reward reached the wallet";
  for (int k = 0; k < slotmachine::kReels; ++k) EXPECT_EQ(machine->reel(k).middle(), "2C");
  Shoot("win");
  ASSERT_TRUE(StepUntil([&] { return machine->isInput(); }, 400, kSpinFrame));
  EXPECT_EQ(GameManagerWallet::TC(), 250);
  EXPECT_EQ(GameManagerWallet::TG(), gems);
  StepUntil([] { return false; }, 400, kFrame);
  EXPECT_EQ(GameManagerWallet::TC(), 250) << "a win was paid twice";

  Back();
  EXPECT_TRUE(StepUntil([] { return programtest::Screen() == StateID::CitySelectionState; }, 300))
      << "the casino's back key did not return to the city map";
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    EXPECT_NE(contracts::ContractOf(entry), "SlotMachine") << entry << " answered from its defaults";
}

TEST_F(SlotMachineWiringTest, TheFreeSpinComesOnlyAfterTheBackEndGrantedItsAd) {
  ASSERT_TRUE(OpenTheCasino());
  slotmachine::SlotMachine* machine = Machine();
  ASSERT_NE(machine, nullptr);
  Global::set_isFirstSpinDone(true);
  const int coins = GameManagerWallet::TC();
  const int gems = GameManagerWallet::TG();
  auto watch = [&](double seconds) {
    // The next ad loads after a close; the casino's entry asks for the button's state again.
    StepUntil([] { return contracts::Get<contracts::Ads>().IsRewardedAdAvailable(contracts::AdPlacement::Free_Spin); },
              600);
    contracts::Get<contracts::Ads>().CheckAdStatus(contracts::AdPlacement::Free_Spin);
    if (!StepUntil([] { return programtest::Shown("FreeSpinAdButton"); }, 2000)) return false;
    if (!engine::ui::UiDriver::Tap("FreeSpinAdButton")) return false;
    if (!StepUntil([] { return adsheet::Shown() != nullptr; }, 2000)) return false;
    RunFor(seconds);
    if (!engine::ui::UiDriver::Tap("AdSheetClose")) return false;
    return StepUntil([] { return adsheet::Shown() == nullptr; }, 2000);
  };

  // Closed before the back end's length: no claim, no spin.
  ASSERT_TRUE(watch(0.5));
  RunFor(1.0);
  EXPECT_TRUE(machine->isInput()) << "an ad closed early spun the reels";
  EXPECT_EQ(GameManagerWallet::TC(), coins);

  ASSERT_TRUE(watch(6.0));
  ASSERT_TRUE(StepUntil([&] { return !machine->isInput(); }, 3000)) << "the granted ad did not spin the reels";
  const slotmachine::Payout due = slotmachine::PayoutOf(machine->comboType(), 0);
  EXPECT_EQ(machine->coinsToReward(), due.coins) << "the free spin does not pay from the 100 bet's tables";
  EXPECT_EQ(machine->gemsToReward(), due.gems);
  ASSERT_TRUE(StepUntil([&] { return machine->isInput(); }, 600, kFrame));
  EXPECT_EQ(GameManagerWallet::TC(), coins + due.coins) << "the free spin cost coins or paid other than drawn";
  EXPECT_EQ(GameManagerWallet::TG(), gems + due.gems);
}

}  // namespace
