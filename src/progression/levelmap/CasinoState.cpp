/*
 * Runs the casino screen: it swaps music and HUD on entry and exit, takes the bets and starts the
 * spins. Back, store and bet actions first ask the slot machine whether it accepts input, so
 * nothing interrupts a running spin. A bet passes its checks, is taken from the wallet and saved,
 * then the outcome is set on the machine, and the roll comes last. The machine is reached through
 * its contract and the balance through the wallet, so the screen itself holds little more than the
 * chosen button.
 */
#include "progression/levelmap/CasinoState.h"

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "contracts/events/SlotMachine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/input/Input.h"
#include "engine/system/Random.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using engine::SetShown;
using engine::ShownInHierarchy;

contracts::SlotMachine& Machine() { return contracts::Get<contracts::SlotMachine>(); }

void Play(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

}  // namespace

void RegisterCasinoStateMethods() {
  using engine::MethodRegistry;
  // The strings are what callers look the methods up by, so they have to stay as they are even if
  // a method is renamed.
  MethodRegistry::Register<CasinoState>("OnClickStoreState", &CasinoState::OnClickStoreState);
  MethodRegistry::Register<CasinoState>("OnCloseTextPopUp", &CasinoState::OnCloseTextPopUp);
  MethodRegistry::Register<CasinoState>("UpdateHUD", &CasinoState::UpdateHUD);
  MethodRegistry::Register<CasinoState>("OnBack", &CasinoState::OnBack);
}

CasinoState::CasinoState() { stateID = StateID::CasinoState; }

void CasinoState::Awake() {
  RegisterCasinoStateMethods();
  // Off until OnEnter turns it on, so that Escape is handled here only while the casino is the
  // open screen.
  set_enabled(false);
  stateID = StateID::CasinoState;
}

void CasinoState::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && Machine().isInput()) OnBack();
}

// --- Screen state -------------------------------------------------------------------------------------------

void CasinoState::OnEnter() {
  engine::Log::Info("Casino State OnEnter");
  contracts::Get<contracts::Ads>().CheckAdStatus(contracts::AdPlacement::Free_Spin);
  set_enabled(true);
  if (SoundManager* sound = SoundManager::instance()) {
    sound->StopBGSound();
    sound->PlayBGSound(SoundState::BG_PARTY_SOUND);
  }
  // OnExit reverses these five switches; an object added here needs its counterpart there.
  SetShown(slotMachineManager.get(), true);
  SetShown(slotMachineUI.get(), true);
  SetShown(hUD.get(), true);
  SetShown(backButton.get(), true);
  UpdateHUD();
  SetShown(mainHUD.get(), false);
  Machine().SetLocalizationOnCasino();
}

void CasinoState::OnExit() {
  set_enabled(false);
  if (SoundManager* sound = SoundManager::instance()) {
    sound->StopPartyBusBG();
    sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  }
  engine::Log::Info("[Music] Playing BG_Music Main From Casino State");
  SetShown(slotMachineManager.get(), false);
  SetShown(slotMachineUI.get(), false);
  SetShown(hUD.get(), false);
  SetShown(backButton.get(), false);
  SetShown(mainHUD.get(), true);
  if (ShownInHierarchy(textPopUp.get())) textPopUp->SetActive(false);
}

// Goes back one step at a time: an open text popup takes the first press, and only the next one
// leaves for the city selection.
void CasinoState::OnBack() {
  if (!Machine().isInput()) return;
  if (ShownInHierarchy(textPopUp.get())) {
    OnCloseTextPopUp();
    return;
  }
  Play(SoundState::SFX_BUTTON_TAP);
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::CitySelectionState, true);
}

// --- Operations ---------------------------------------------------------------------------------------------

void CasinoState::UpdateHUD() {
  WriteScreenHud({hUDPlayerXpProgressBar.get(), hUDPlayerXpLevel.get(), hUDPlayerXpCurrentProgress.get(),
                  coinText.get(), gemText.get()});
  // Each refresh of the HUD also saves to the cloud, so entering the screen saves once and each
  // accepted bet saves again.
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

void CasinoState::OnClickSlotMachineButton(int index) {
  contracts::SlotMachine& machine = Machine();
  if (!machine.isInput()) return;
  // Our own guard: only the three bet buttons exist, and another index would spin for nothing.
  if (index < 0 || index >= static_cast<int>(std::size(kBets))) {
    engine::Log::Error("[Casino] No bet button " + std::to_string(index) + "; the spin is refused");
    return;
  }
  // With no slot machine in the game the bet would pay for a spin that never comes.
  if (!contracts::Served<contracts::SlotMachine>()) {
    engine::Log::Warning("[Casino] No slot machine answers; the bet is refused and no coins are taken");
    Play(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  // A balance equal to the bet passes the test below and ends at zero; one coin less opens the
  // text popup instead.
  const int bet = kBets[index];
  // The coins are checked before anything is taken, so a bet never leaves the balance below zero.
  if (GameManagerWallet::TC() < bet) {
    Play(SoundState::SFX_BUTTON_TAP_DISABLE);
    SetShown(textPopUp.get(), true);
    return;
  }
  GameManagerWallet::Spend(contracts::Currency::Coins, bet, {"Casino"});
  Global::set_NoOfTimesCasinoUsed(Global::NoOfTimesCasinoUsed() + 1);
  Global::citymapEventsCashType = Global::CitymapEventCashType::Coins;
  Global::coin_used_for_conversion = bet;

  // Comes after the coins are taken, so both the HUD and the cloud save get the new balance.
  UpdateHUD();
  slotMachineButtonIndex = index;
  // The machine gets the button before its combo and reward are set, and all three before DoRoll.
  machine.set_slotMachineButtonIndex(index);
  Play(SoundState::SFX_FORTUNE_WHEEL_BUTTON_TAP);

  if (Global::isFirstSpinDone()) {
    machine.SetComboType(engine::Random::Range(0.0f, 100.0f));
  } else {
    // Until a spin has won, every paid spin wins the second coin amount of its bet.
    machine.set_comboType(contracts::ComboType::DoubleCoinChain);
    machine.SetReward(contracts::ComboType::DoubleCoinChain);
    // Runs on the first paid spin only, as the flag is set straight away; later spins without a
    // win still get the fixed combo above but skip this part.
    if (!Global::Slot_FtueSlotMachineFirstTimeRun()) {
      Global::set_Slot_FtueSlotMachineFirstTimeRun(true);
      if (!Global::seg_container[kCasinoSegment]) {
        Global::seg_container[kCasinoSegment] = true;
        Global::seg_temp_container[kCasinoSegment] = true;
      }
    }
  }

  GameManagerWallet::ReportSpent(bet, 0, {kSinkTypes[index], "null"});

  machine.DoRoll();
}

void CasinoState::OnClickStoreState() {
  if (!Machine().isInput()) return;
  // The state is changed before the tab is chosen. The tab call is made even when there is no menu
  // system.
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::StoreMenuState, true);
  contracts::Get<contracts::Store>().OnClickChooseInApp(kStoreTab);
}

void CasinoState::OnCloseTextPopUp() {
  // Leaves early when the popup is not showing, so no tap sound is played for nothing.
  if (!ShownInHierarchy(textPopUp.get())) return;
  Play(SoundState::SFX_BUTTON_TAP);
  textPopUp->SetActive(false);
}
