// The casino screen over a recording slot machine: the bet and the coin check
// before anything is taken, the first paid spin that always wins, the seeded
// combo draw of later spins, the spend analytics, the back key and the store
// while a spin runs and after, and entering and leaving.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "contracts/events/SlotMachine.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Random.h"
#include "engine/ui/RectTransform.h"
#include "progression/levelmap/CasinoState.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using contracts::ComboType;
using engine::GameObject;

// A bare destination for the menu's transitions. One class serves as both the city map and the
// store, so the stateID given to each instance in Build is what tells the two apart.
class Screen : public MenuState {
  TRV_COMPONENT(Screen, "CasinoTests.Screen")
  int entered = 0;
  void OnEnter() override { ++entered; }
};

// Logs the calls as text in the order they arrive, so a test can compare a whole spin as one list.
// DoRoll only records: no spin runs or ends by itself, and no win is ever shown.
struct RecordingMachine : contracts::SlotMachine {
  // False stands for a spin in progress. Nothing in this double changes it, so a test flips it by
  // hand.
  bool input = true;
  std::vector<std::string> calls;
  // Empty until a combo is drawn, which keeps "no draw" distinct from a draw of 0.
  std::optional<float> drawn;
  int betButton = -1;
  bool isInput() override { return input; }
  // Kept out of the calls list, so setting the bet adds no entry to the sequences the tests
  // compare.
  void set_slotMachineButtonIndex(int index) override { betButton = index; }
  void SetComboType(float range) override {
    drawn = range;
    calls.push_back("SetComboType");
  }
  // The combo is logged by its enum number, so the forced win reads "comboType 2".
  void set_comboType(ComboType combo) override { calls.push_back("comboType " + std::to_string(int(combo))); }
  void SetReward(ComboType combo) override { calls.push_back("SetReward " + std::to_string(int(combo))); }
  void DoRoll() override { calls.push_back("DoRoll"); }
  void SetLocalizationOnCasino() override { calls.push_back("SetLocalizationOnCasino"); }
};

// Both entry points write to events, and a sunk report also keeps its details in sunk. A list
// holding the one currency_sunk entry therefore proves that nothing else was sent with it.
struct RecordingAnalytics : contracts::Analytics {
  std::vector<int> events;
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override { events.push_back(int(name)); }
  void SendCurrencySunk(const contracts::CurrencySunkReport& report) override {
    events.push_back(int(contracts::AnalyticsEventName::currency_sunk));
    sunk.push_back(report);
  }
  std::vector<contracts::CurrencySunkReport> sunk;
};

struct RecordingStore : contracts::Store {
  std::vector<int> tabs;
  void OnClickChooseInApp(int tab) override { tabs.push_back(tab); }
};

class CasinoStateTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // These values are static and outlive a fixture, so they are cleared before the scene is built
    // as well as after the test.
    Reset();
    audio = std::make_shared<engine::NullAudioBackend>();
    engine::AudioService::Install(engine(), audio);
    machine = std::make_shared<RecordingMachine>();
    // The services are registered before Build, so they are in place when its Step runs the new
    // components.
    engine().SetService<contracts::SlotMachine>(machine);
    analytics = std::make_shared<RecordingAnalytics>();
    engine().SetService<contracts::Analytics>(analytics);
    store = std::make_shared<RecordingStore>();
    engine().SetService<contracts::Store>(store);
    Build();
  }
  void TearDown() override {
    // The engine goes before the statics are cleared, so anything its objects write while being
    // destroyed is wiped too.
    engine_.reset();
    Reset();
    EngineTest::TearDown();
  }
  static void Reset() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    MenuSystem::ResetForTests();
    SoundManager::ResetForTests();
    PlayerExperience::ResetForTests();
    engine::Random::ResetForTests();
  }

  void Build() {
    {
      // The inner block ends this scope before the Step below, by which time every field of the
      // casino has been wired.
      engine::ConstructionScope scope;
      sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
      sound->SetUpDefaults();
      GameObject* hostObject = GameObject::Create("MenuSystem");
      host = hostObject->AddComponent<MenuSystem>();
      city = hostObject->AddComponent<Screen>();
      city->stateID = StateID::CitySelectionState;
      storeScreen = hostObject->AddComponent<Screen>();
      storeScreen->stateID = StateID::StoreMenuState;
      casino = hostObject->AddComponent<CasinoState>();
      host->states = {engine::Ref<MenuState>(city), engine::Ref<MenuState>(casino),
                      engine::Ref<MenuState>(storeScreen)};
      auto part = [](const char* name) {
        GameObject* go = GameObject::Create(name);
        engine::ui::RectTransform::Ensure(go);
        return go;
      };
      casino->slotMachineManager = part("SlotMachine");
      casino->slotMachineUI = part("SlotMachineUI");
      casino->hUD = part("CasinoHUD");
      casino->backButton = part("BackButton");
      // The main HUD is left out of the list hidden below: it belongs to the menu, and the casino
      // has to hide it on entry and bring it back on leaving.
      casino->mainHUD = mainHUD = part("MainHUD");
      casino->textPopUp = part("NotEnoughCoins");
      casino->coinText = part("Coins")->AddComponent<engine::ui::Text>();
      // The casino's own parts start hidden, so a part seen later was shown by the code under test
      // and not by the setup.
      for (GameObject* go : {casino->slotMachineManager.get(), casino->slotMachineUI.get(), casino->hUD.get(),
                             casino->backButton.get(), casino->textPopUp.get()})
        go->SetActive(false);
    }
    Step();
  }
  // The coins are set before the change of state because the label is filled on entry. The log is
  // emptied afterwards, so calls made by the entry itself don't mix with those of a bet.
  void EnterCasino(int coins) {
    GameManagerWallet::set_TC(coins);
    host->changeState(StateID::CasinoState, true);
    machine->calls.clear();
  }
  // A null reference counts as not shown, and so does an active object under an inactive parent.
  bool Shown(engine::Ref<GameObject> go) const { return go && go->activeInHierarchy(); }
  bool Called(const std::string& call) const {
    return std::count(machine->calls.begin(), machine->calls.end(), call) > 0;
  }
  // Finds the clip behind the state and counts its plays in the backend's log. The log grows
  // through the whole test, so callers after one click's sound take the difference of two counts.
  int Played(SoundState state) const {
    const std::string clip(SoundClipName(SoundStateInfoOf(state).slot));
    int n = 0;
    for (const auto& call : audio->calls())
      if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip) ++n;
    return n;
  }

  std::shared_ptr<engine::NullAudioBackend> audio;
  std::shared_ptr<RecordingMachine> machine;
  std::shared_ptr<RecordingAnalytics> analytics;
  std::shared_ptr<RecordingStore> store;
  SoundManager* sound = nullptr;
  MenuSystem* host = nullptr;
  Screen* city = nullptr;
  Screen* storeScreen = nullptr;
  CasinoState* casino = nullptr;
  GameObject* mainHUD = nullptr;
};

TEST_F(CasinoStateTest, ABetIsTakenOnlyWhenTheCoinsCoverItAndEachPaidSpinIsCounted) {
  struct Case {
    int button;
    int coins;
    bool accepted;
    int coinsAfter;
  };
  // Each bet is tried with exactly its price and with one coin less. The last row has coins to
  // spare: 1250 less the bet of 500 leaves 750.
  const std::vector<Case> cases = {
      {0, 100, true, 0}, {0, 99, false, 99},   {1, 200, true, 0},    {1, 199, false, 199},
      {2, 500, true, 0}, {2, 499, false, 499}, {2, 1250, true, 750},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("button " + std::to_string(c.button) + " with " + std::to_string(c.coins) + " coins");
    Global::set_NoOfTimesCasinoUsed(3);
    // A refused case leaves the popup open, which would otherwise be taken for a refusal in the
    // next case.
    casino->textPopUp->SetActive(false);
    EnterCasino(c.coins);
    // Counted after entering, so the difference below covers the click alone.
    const int refusedBefore = Played(SoundState::SFX_BUTTON_TAP_DISABLE);
    casino->OnClickSlotMachineButton(c.button);
    EXPECT_EQ(GameManagerWallet::TC(), c.coinsAfter);
    EXPECT_EQ(Global::NoOfTimesCasinoUsed(), c.accepted ? 4 : 3);
    EXPECT_EQ(Called("DoRoll"), c.accepted);
    EXPECT_EQ(Shown(casino->textPopUp), !c.accepted) << "the coins popup";
    EXPECT_EQ(Played(SoundState::SFX_BUTTON_TAP_DISABLE) - refusedBefore, c.accepted ? 0 : 1);
    if (c.accepted) {
      EXPECT_EQ(casino->slotMachineButtonIndex, c.button);
      EXPECT_EQ(machine->betButton, c.button) << "the machine pays from this bet's tables";
      EXPECT_EQ(Global::coin_used_for_conversion, CasinoState::kBets[c.button]);
      EXPECT_EQ(casino->coinText->text(), std::to_string(c.coinsAfter));
    }
    // Leaving makes the next EnterCasino a true entry, which fills the coin label again.
    host->changeState(StateID::CitySelectionState, false);
  }
}

TEST_F(CasinoStateTest, ANewPlayersFirstSpinOfEveryBetWinsTheSecondCoinAmount) {
  for (int button = 0; button < 3; ++button) {
    SCOPED_TRACE("button " + std::to_string(button));
    // Clearing both the saved and the static values makes each turn of the loop a new player.
    engine::PlayerPrefs::DeleteAll();
    Global::ResetForTests();
    EnterCasino(1000);
    casino->OnClickSlotMachineButton(button);
    // The whole list is compared, so the order counts: combo and reward must be set before the
    // roll, and a SetComboType anywhere would fail.
    const std::vector<std::string> expected = {"comboType 2", "SetReward 2", "DoRoll"};
    EXPECT_EQ(machine->calls, expected) << "no combo is drawn";
    EXPECT_EQ(machine->betButton, button);
    EXPECT_TRUE(Global::Slot_FtueSlotMachineFirstTimeRun());
    EXPECT_TRUE(Global::seg_container[CasinoState::kCasinoSegment]);
    EXPECT_TRUE(Global::seg_temp_container[CasinoState::kCasinoSegment]);
    host->changeState(StateID::CitySelectionState, false);
  }
  // Until the machine shows a win, the next paid spin is forced to win again.
  EnterCasino(1000);
  // Nothing was reset after the loop's last spin, so the first-run flag is already set here. The
  // win is still forced because isFirstSpinDone is not.
  casino->OnClickSlotMachineButton(0);
  EXPECT_TRUE(Called("SetReward 2"));
  EXPECT_FALSE(Called("SetComboType"));
}

TEST_F(CasinoStateTest, AfterTheFirstWinTheComboIsDrawnFromTheSeededSourceOverZeroToAHundred) {
  Global::set_isFirstSpinDone(true);
  constexpr int kSeed = 2024;
  // A twin generator with the same seed predicts each draw. Anything else that takes a number from
  // engine::Random after the seeding, entering the casino included, would shift the sequence and
  // fail the test.
  engine::RandomGenerator same(kSeed);
  engine::Random::InitState(kSeed);
  // The five spins cost 100 + 200 + 500 + 100 + 200 = 1100, so none is refused for want of coins.
  EnterCasino(10000);
  for (int spin = 0; spin < 5; ++spin) {
    // Without this a spin that draws nothing would pass on to the checks with the previous spin's
    // value.
    machine->drawn.reset();
    casino->OnClickSlotMachineButton(spin % 3);
    ASSERT_TRUE(machine->drawn.has_value());
    EXPECT_FLOAT_EQ(*machine->drawn, same.Range(0.0f, 100.0f)) << "spin " << spin;
    EXPECT_GE(*machine->drawn, 0.0f);
    EXPECT_LE(*machine->drawn, 100.0f);
  }
  EXPECT_FALSE(Called("SetReward 2")) << "no spin is forced any more";
}

TEST_F(CasinoStateTest, APaidSpinReportsTheCoinsSunkUnderItsBet) {
  // One purse pays for all three bets: 100 + 200 + 500 = 800 of the 1000 coins.
  EnterCasino(1000);
  struct Case {
    int button;
    const char* gc;
    const char* type;
  };
  for (const Case& c : {Case{0, "100", "SlotMachine_100Bet"}, Case{1, "200", "SlotMachine_200Bet"},
                        Case{2, "500", "SlotMachine_500Bet"}}) {
    analytics->events.clear();
    casino->OnClickSlotMachineButton(c.button);
    EXPECT_EQ(analytics->events, std::vector<int>{int(contracts::AnalyticsEventName::currency_sunk)});
    // Stops the test here if no report came, since back() on an empty vector is undefined.
    ASSERT_FALSE(analytics->sunk.empty());
    const contracts::CurrencySunkReport& sunk = analytics->sunk.back();
    EXPECT_EQ(sunk.coins, std::stod(c.gc));
    EXPECT_EQ(sunk.type, c.type);
    EXPECT_EQ(sunk.gems, 0);
    // The name is the four-letter text "null", not an empty optional.
    EXPECT_EQ(sunk.name, std::optional<std::string>("null"));
    EXPECT_EQ(Global::citymapEventsCashType, Global::CitymapEventCashType::Coins);
  }
  analytics->events.clear();
  GameManagerWallet::set_TC(0);
  casino->OnClickSlotMachineButton(2);
  EXPECT_TRUE(analytics->events.empty()) << "a refused bet sinks nothing";
}

TEST_F(CasinoStateTest, AButtonThatIsNoBetIsRefusedWithoutASpin) {
  EnterCasino(1000);
  // Bets run from 0 to 2, so -1 and 3 are the nearest wrong values on either side.
  for (int button : {-1, 3, 7}) casino->OnClickSlotMachineButton(button);
  EXPECT_EQ(GameManagerWallet::TC(), 1000);
  EXPECT_EQ(Global::NoOfTimesCasinoUsed(), 0);
  EXPECT_TRUE(machine->calls.empty());
}

TEST_F(CasinoStateTest, WithNoSlotMachineInTheGameABetKeepsThePlayersCoins) {
  EnterCasino(1000);
  // The service is removed only after a normal entry. The fixture still holds the machine, so its
  // log can show that nobody called it.
  engine().RemoveService<contracts::SlotMachine>();
  const int refusedBefore = Played(SoundState::SFX_BUTTON_TAP_DISABLE);
  for (int button = 0; button < 3; ++button) casino->OnClickSlotMachineButton(button);
  EXPECT_EQ(GameManagerWallet::TC(), 1000) << "a bet for a spin that never comes";
  EXPECT_EQ(Global::NoOfTimesCasinoUsed(), 0);
  // Each of the three clicks gives the same refusal sound as a bet the coins don't cover.
  EXPECT_EQ(Played(SoundState::SFX_BUTTON_TAP_DISABLE) - refusedBefore, 3);
  EXPECT_TRUE(machine->calls.empty());
}

TEST_F(CasinoStateTest, WhileASpinRunsTheBetsTheStoreAndTheBackKeyDoNothing) {
  EnterCasino(1000);
  machine->input = false;
  casino->OnClickSlotMachineButton(0);
  casino->OnClickStoreState();
  casino->OnBack();
  // Gives a change of state that was merely put off the chance to happen before the checks.
  Step();
  EXPECT_EQ(GameManagerWallet::TC(), 1000);
  EXPECT_TRUE(machine->calls.empty());
  EXPECT_TRUE(store->tabs.empty());
  EXPECT_EQ(host->currentStateID, StateID::CasinoState);

  // Only the input flag changes, and the same store click now works, so the flag was what held it
  // back.
  machine->input = true;
  casino->OnClickStoreState();
  EXPECT_EQ(host->currentStateID, StateID::StoreMenuState);
  EXPECT_EQ(store->tabs, std::vector<int>{CasinoState::kStoreTab});
}

TEST_F(CasinoStateTest, TheBackKeyFirstClosesTheCoinsPopupThenReturnsToTheCityMap) {
  // 50 coins are less than the smallest bet of 100, so the click opens the popup that the first
  // back key has to close.
  EnterCasino(50);
  casino->OnClickSlotMachineButton(0);
  ASSERT_TRUE(Shown(casino->textPopUp));
  casino->OnBack();
  EXPECT_FALSE(Shown(casino->textPopUp));
  EXPECT_EQ(host->currentStateID, StateID::CasinoState);
  casino->OnBack();
  EXPECT_EQ(host->currentStateID, StateID::CitySelectionState);
}

TEST_F(CasinoStateTest, EnteringShowsTheCasinoWithThePartyMusicAndLeavingRestoresTheMenu) {
  EXPECT_FALSE(casino->enabled());
  PlayerExperience::set_PL(7);
  EnterCasino(640);
  EXPECT_TRUE(casino->enabled());
  for (auto part : {casino->slotMachineManager, casino->slotMachineUI, casino->hUD, casino->backButton})
    EXPECT_TRUE(Shown(part)) << part->name();
  EXPECT_FALSE(Shown(casino->mainHUD));
  EXPECT_EQ(casino->coinText->text(), "640");
  EXPECT_GE(Played(SoundState::BG_PARTY_SOUND), 1);

  // The menu music may have played before this point, so leaving is checked as one play more than
  // the count so far.
  const int menuMusic = Played(SoundState::BG_MUSIC_MAIN);
  host->changeState(StateID::CitySelectionState, false);
  EXPECT_FALSE(casino->enabled());
  for (auto part : {casino->slotMachineManager, casino->slotMachineUI, casino->hUD, casino->backButton})
    EXPECT_FALSE(Shown(part)) << part->name();
  EXPECT_TRUE(Shown(casino->mainHUD));
  EXPECT_EQ(Played(SoundState::BG_MUSIC_MAIN), menuMusic + 1);
}

}  // namespace
