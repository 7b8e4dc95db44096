// The slot machine: the combo drawn from a number in [0, 100) against each
// drop type's bands (a number on a bound takes the lower combo, one above the
// total keeps the previous), the payout of each bet, the reels stopping with
// the drawn combo on the middle row, and a whole spin on the machine's clock:
// the win credited once from the drawn payout, no spin overlap losing a win.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "events/slotmachine/SlotDraw.h"
#include "events/slotmachine/SlotMachine.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using contracts::ComboType;
using slotmachine::DrawCombo;
using slotmachine::DropType;
using slotmachine::RangesOf;

TEST(SlotDrawTest, ANumberFallsInTheBandOfItsDropTypesTable) {
  struct Case {
    DropType drop;
    float range;
    ComboType previous;
    ComboType drawn;
  };
  const Case cases[] = {
      {DropType::EASYDROP, 0.f, ComboType::TripleGemChain, ComboType::NoCombo},
      {DropType::EASYDROP, 86.f, ComboType::TripleGemChain, ComboType::NoCombo},
      {DropType::EASYDROP, 86.0001f, ComboType::NoCombo, ComboType::SingleCoinChain},
      {DropType::EASYDROP, 95.5f, ComboType::NoCombo, ComboType::SingleCoinChain},
      {DropType::EASYDROP, 95.6f, ComboType::NoCombo, ComboType::DoubleCoinChain},
      {DropType::EASYDROP, 99.2f, ComboType::NoCombo, ComboType::TripleCoinChain},
      {DropType::EASYDROP, 99.7f, ComboType::NoCombo, ComboType::SingleGemChain},
      {DropType::EASYDROP, 99.85f, ComboType::NoCombo, ComboType::DoubleGemChain},
      {DropType::EASYDROP, 99.95f, ComboType::NoCombo, ComboType::TripleGemChain},
      {DropType::EASYDROP, 100.5f, ComboType::DoubleGemChain, ComboType::DoubleGemChain},
      {DropType::ZERODROP, 99.99f, ComboType::TripleGemChain, ComboType::NoCombo},
      {DropType::DEFAULTDROP, 89.44f, ComboType::TripleGemChain, ComboType::NoCombo},
      {DropType::DEFAULTDROP, 89.5f, ComboType::NoCombo, ComboType::SingleCoinChain},
      {DropType::DEFAULTDROP, 99.8f, ComboType::NoCombo, ComboType::DoubleGemChain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.drop)) + " at " + std::to_string(c.range));
    EXPECT_EQ(DrawCombo(RangesOf(c.drop), c.range, c.previous), c.drawn);
  }
}

TEST(SlotDrawTest, EachWinPaysItsBetsTableAndAnythingElsePaysNothing) {
  struct Case {
    ComboType combo;
    int bet;
    int coins;
    int gems;
  };
  const Case cases[] = {
      {ComboType::SingleCoinChain, 0, 150, 0},
      {ComboType::DoubleCoinChain, 0, 200, 0},
      {ComboType::TripleCoinChain, 0, 250, 0},
      {ComboType::DoubleCoinChain, 1, 400, 0},
      {ComboType::DoubleCoinChain, 2, 1000, 0},
      {ComboType::TripleCoinChain, 2, 1500, 0},
      {ComboType::SingleGemChain, 0, 0, 2},
      {ComboType::TripleGemChain, 0, 0, 8},
      {ComboType::SingleGemChain, 1, 0, 8},
      {ComboType::TripleGemChain, 2, 0, 25},
      {ComboType::NoCombo, 2, 0, 0},
      {ComboType::Default, 1, 0, 0},
      {ComboType::TripleGemChain, 3, 0, 0},
      {ComboType::TripleCoinChain, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.combo)) + " on bet " + std::to_string(c.bet));
    const slotmachine::Payout payout = slotmachine::PayoutOf(c.combo, c.bet);
    EXPECT_EQ(payout.coins, c.coins);
    EXPECT_EQ(payout.gems, c.gems);
  }
}

// The reel's symbols after a spin's rolls: the linear ones, then the final.
std::string MiddleAfterASpin(int reelIndex, ComboType combo) {
  slotmachine::Reel reel(reelIndex);
  reel.SetCombo(combo);
  const int steps = slotmachine::StepsOf(reelIndex);
  for (int i = 0; i < steps - 1; ++i) reel.RollCells(true);
  reel.RollCells(false);
  return reel.middle();
}

TEST(SlotDrawTest, TheReelsStopWithTheDrawnComboOnTheMiddleRowAndANoComboNeverShowsThreeAlike) {
  for (ComboType combo : {ComboType::SingleCoinChain, ComboType::DoubleCoinChain, ComboType::TripleCoinChain,
                          ComboType::SingleGemChain, ComboType::DoubleGemChain, ComboType::TripleGemChain}) {
    SCOPED_TRACE(slotmachine::SymbolOf(combo));
    for (int k = 0; k < slotmachine::kReels; ++k) EXPECT_EQ(MiddleAfterASpin(k, combo), slotmachine::SymbolOf(combo));
  }
  EXPECT_EQ(MiddleAfterASpin(0, ComboType::NoCombo), "2G");
  EXPECT_EQ(MiddleAfterASpin(2, ComboType::NoCombo), "2C");
  // A spin after a win: the reel keeps its order, a no-combo still shows no line.
  slotmachine::Reel reel(0);
  reel.SetCombo(ComboType::TripleGemChain);
  reel.RollCells(false);
  reel.SetCombo(ComboType::NoCombo);
  for (int i = 0; i < 17; ++i) reel.RollCells(true);
  reel.RollCells(false);
  EXPECT_EQ(reel.middle(), "2G");
  // Every symbol stays on the reel: rolls move them, they never make or lose one.
  std::vector<std::string> sorted = reel.symbols();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"1C", "1G", "2C", "2G", "3C", "3G"}));
}

// Each n_casino report with the reward it read from the analytics fields.
struct CasinoReports : contracts::Analytics {
  void SendFirebaseEvent(contracts::AnalyticsEventName name, int, int) override {
    if (name == contracts::AnalyticsEventName::n_casino)
      sent.push_back(Global::casino_reward_type.value_or("") + " " +
                     std::to_string(Global::citymap_event_gems_recieved));
  }
  using contracts::Analytics::SendFirebaseEvent;
  std::vector<std::string> sent;
};

class SlotMachineSpinTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reset();
    engine().SetService<contracts::Analytics>(reports);
    engine::AudioService::Install(engine(), std::make_shared<engine::NullAudioBackend>());
    host = engine::GameObject::Create("CasinoHost");
    title = engine::GameObject::Create("Title")->AddComponent<engine::ui::Text>();
    machine = host->AddComponent<slotmachine::SlotMachine>();
    machine->slotMachineTitleText = title;
    machine->updateHUD = [this] { ++hudRefreshes; };
    GameManagerWallet::SetOutright(contracts::Currency::Coins, 1000, "test");
    GameManagerWallet::SetOutright(contracts::Currency::Gems, 10, "test");
  }
  void TearDown() override {
    engine_.reset();
    Reset();
    EngineTest::TearDown();
  }
  static void Reset() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    SoundManager::ResetForTests();
    PlayerExperience::ResetForTests();
  }
  // Frames of 0.1 s for that many seconds.
  void Run(float seconds) { Step(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

  engine::GameObject* host = nullptr;
  engine::ui::Text* title = nullptr;
  slotmachine::SlotMachine* machine = nullptr;
  int hudRefreshes = 0;
  std::shared_ptr<CasinoReports> reports = std::make_shared<CasinoReports>();
};

TEST_F(SlotMachineSpinTest, AWinIsCreditedOnceAtTheEndOfItsFlightAndOnlyThenTakesInputAgain) {
  ASSERT_TRUE(contracts::Served<contracts::SlotMachine>()) << "the machine serves the casino";
  contracts::SlotMachine& served = contracts::Get<contracts::SlotMachine>();
  served.set_slotMachineButtonIndex(1);
  served.set_comboType(ComboType::DoubleCoinChain);
  served.SetReward(ComboType::DoubleCoinChain);
  served.DoRoll();
  EXPECT_FALSE(served.isInput());
  // The title's text is the player's language's: the credit never reads it.
  title->set_text("something else");
  Run(3.3f);
  EXPECT_EQ(GameManagerWallet::TC(), 1000) << "paid before the reward's flight";
  EXPECT_FALSE(served.isInput());
  for (int k = 0; k < slotmachine::kReels; ++k) EXPECT_EQ(machine->reel(k).middle(), "2C");
  EXPECT_TRUE(Global::isFirstSpinDone());
  Run(1.7f);
  EXPECT_EQ(GameManagerWallet::TC(), 1400);
  EXPECT_EQ(GameManagerWallet::TG(), 10);
  EXPECT_TRUE(served.isInput());
  EXPECT_EQ(hudRefreshes, 1);
  Run(10.f);
  EXPECT_EQ(GameManagerWallet::TC(), 1400) << "a win is paid once";
  EXPECT_EQ(reports->sent, (std::vector<std::string>{"Coins 400"})) << "the casino reports the win once";
  EXPECT_FALSE(machine->spinning()) << "the machine still runs once its steps are done";
}

TEST_F(SlotMachineSpinTest, EachReelHumsFromTheSpinUntilItsOwnStopAndNotWithSoundEffectsOff) {
  auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  sound->SetUpDefaults();
  ASSERT_EQ(sound->slotMachineSlots.size(), static_cast<size_t>(slotmachine::kReels));
  const auto humming = [sound] {
    std::string on;
    for (const auto& slot : sound->slotMachineSlots) on += slot->isPlaying() ? '1' : '0';
    return on;
  };
  machine->SetComboType(10.f);
  machine->DoRoll();
  EXPECT_EQ(humming(), "111");
  // The reels stop one after another, each silencing its own hum.
  Run(1.65f);
  EXPECT_EQ(humming(), "011");
  Run(0.3f);
  EXPECT_EQ(humming(), "001");
  Run(0.3f);
  EXPECT_EQ(humming(), "000");

  Global::set_isSfxOn(false);
  Run(6.f);
  machine->DoRoll();
  EXPECT_EQ(humming(), "000") << "sound effects switched off";
  Global::set_isSfxOn(true);
  Run(6.f);

  // The casino closed mid-spin: the reels fall silent with it.
  machine->DoRoll();
  ASSERT_EQ(humming(), "111");
  engine::Destroy(host);
  Run(0.1f);
  EXPECT_EQ(humming(), "000");
}

TEST_F(SlotMachineSpinTest, ANoComboTakesInputAtItsResultAndPaysNothing) {
  machine->SetComboType(10.f);
  ASSERT_EQ(machine->comboType(), ComboType::NoCombo);
  EXPECT_EQ(machine->noOfNoCombos(), 1);
  machine->DoRoll();
  Run(3.1f);
  EXPECT_FALSE(machine->isInput());
  Run(0.2f);
  EXPECT_TRUE(machine->isInput());
  EXPECT_EQ(machine->reel(0).middle(), "2G");
  EXPECT_EQ(machine->reel(2).middle(), "2C");
  Run(6.f);
  EXPECT_EQ(GameManagerWallet::TC(), 1000);
  EXPECT_EQ(GameManagerWallet::TG(), 10);
  EXPECT_TRUE(reports->sent.empty()) << "a spin that wins nothing reports no win";
}

TEST_F(SlotMachineSpinTest, ASpinStartedBeforeAWinsCreditOrTheSceneEndingMidSpinStillPaysTheWinOnce) {
  // The ad's free spin: no bet names a button, so it pays from the 100-coin tables.
  machine->SetComboType(99.95f);
  ASSERT_EQ(machine->comboType(), ComboType::TripleGemChain);
  EXPECT_EQ(machine->gemsToReward(), 8);
  machine->DoRoll();
  Run(3.5f);
  // A second free spin comes before the first's credit (the ad does not wait).
  machine->SetComboType(99.95f);
  machine->DoRoll();
  EXPECT_EQ(GameManagerWallet::TG(), 18) << "the first win was dropped";
  Run(1.f);
  engine::Destroy(host);
  Step(1);
  EXPECT_EQ(GameManagerWallet::TG(), 26) << "the second win went with the scene";
  EXPECT_FALSE(contracts::Served<contracts::SlotMachine>());
}

}  // namespace
