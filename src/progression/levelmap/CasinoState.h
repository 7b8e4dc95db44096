#pragma once
// The casino (StateID 16), a screen of the menu scene that hosts the chef
// events' slot machine: the player bets 100, 200 or 500 coins on a spin, the
// machine rolls its reels and pays coins or gems. This screen owns the bet,
// the coin check before anything is taken, the first paid spin that always
// wins, the spend analytics, its HUD and the way in and out; the reels, the
// combo draw and the payout are the machine's (contracts::SlotMachine).
//
// Opened from the city map's cruise button when the party-bus feature
// switch is on. Inert until entered: its per-frame back key runs only
// between OnEnter and OnExit. Every view field is skipped while missing.
//
// MainMenuState::UpdateTreasury writes the coin and gem labels while this
// state is current; the scene hands them over with
//     mainMenu->casinoState = casino->CurrencyTexts();

#include <string>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CasinoState : public MenuState {
  TRV_COMPONENT(CasinoState, "CasinoState")

 public:
  // The coins of bet buttons 0, 1 and 2; the spend type each is reported as.
  static constexpr int kBets[] = {100, 200, 500};
  static constexpr const char* kSinkTypes[] = {"SlotMachine_100Bet", "SlotMachine_200Bet", "SlotMachine_500Bet"};
  // Global::seg_container's entry of the casino's one-time segment.
  static constexpr int kCasinoSegment = 22;
  // The store's tab the casino opens (StoreMenuState.OnClickChooseInApp).
  static constexpr int kStoreTab = 0;

  CasinoState();

  // --- Fields ----------------------------------------------------------------------------
  engine::Ref<engine::GameObject> slotMachineManager;  // the machine's object, shown only here
  engine::Ref<engine::GameObject> slotMachineUI;
  engine::Ref<engine::GameObject> hUD;
  engine::Ref<engine::GameObject> backButton;
  engine::Ref<engine::ui::Image> hUDPlayerXpProgressBar;
  engine::Ref<engine::ui::Image> loadingImageProgressBar;  // not used by the screen
  engine::Ref<engine::ui::Text> hUDPlayerXpLevel;
  engine::Ref<engine::ui::Text> hUDPlayerXpCurrentProgress;  // "PX / target"
  engine::Ref<engine::ui::Text> coinText;
  engine::Ref<engine::ui::Text> gemText;
  // The menu's main HUD, hidden while the casino shows.
  engine::Ref<engine::GameObject> mainHUD;
  // Tells the player the coins do not suffice for the bet.
  engine::Ref<engine::GameObject> textPopUp;
  // The bet button of the last spin (0, 1 or 2).
  int slotMachineButtonIndex = 0;

  MainMenuCurrencyTexts CurrencyTexts() const { return {coinText, gemText}; }

  // --- Life cycle ------------------------------------------------------------------------
  void Awake() override;
  // The back key, once a frame while entered and the machine takes input.
  void Update() override;

  // --- Screen state ----------------------------------------------------------------------
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;

  // --- Operations ------------------------------------------------------------------------
  void UpdateHUD();
  // The three bet buttons: pays and starts a spin.
  void OnClickSlotMachineButton(int index);
  void OnClickStoreState();
  void OnCloseTextPopUp();
};

// Registers the operations the casino's buttons reach by name
// ("OnClickStoreState", "OnCloseTextPopUp",
// "UpdateHUD", "OnBack"); the state also calls it when it wakes.
void RegisterCasinoStateMethods();
