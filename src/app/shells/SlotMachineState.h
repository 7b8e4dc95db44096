#pragma once
// The party-bus converter screen (StateID 11): it swaps the city map for the
// converter's view, plays the party ambience, shows a HUD of its own with the
// experience bar, coins and gems, and offers the store. The converter itself
// (sending the bus out, the cool-down, paying out gems) is the converter
// component's; this state only frames it. Its back key returns to the city map.
//
// Entered from the city map's converter button. Every view field is set
// where the screen is laid out and is skipped while missing.
//
// MainMenuState::UpdateTreasury writes the coin and gem labels while this
// state is current, through its own slotMachineState field: the scene hands
// it this state's labels with
//     mainMenu->slotMachineState = slotMachine->CurrencyTexts();
//
// Deliberate choice: with no experience target yet (0) the bar shows full
// for any experience and empty without, as the HUD's own bar does, instead of
// dividing by zero.

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SlotMachineState : public MenuState {
  TRV_COMPONENT(SlotMachineState, "SlotMachineState")

  // Sorting the seasonal backgrounds and the store's loading cover go back to on exit.
  static constexpr const char* kCanvasLayer = "CanvasLayer";
  static constexpr int kSeasonalBackgroundOrder = 55;
  static constexpr int kLoadingCoverOrder = 70;
  // Sorting of the converter's error popup once closed.
  static constexpr int kErrorPopUpOrder = 61;
  // The store's tab of in-app packs (StoreMenuState.OnClickChooseInApp).
  static constexpr int kInAppTab = 1;

  SlotMachineState();

  // --- Fields ----------------------------------------------------------------------------
  engine::Ref<engine::GameObject> slotMachineManager;  // not used by this state
  engine::Ref<engine::GameObject> slotMachineUI;       // the converter's view
  engine::Ref<engine::GameObject> hUD;                 // the state's own HUD
  engine::Ref<engine::GameObject> backButton;          // the HUD's back button
  engine::Ref<engine::ui::Image> hUDPlayerXpProgressBar;
  engine::Ref<engine::ui::Image> loadingImageProgressBar;  // not used by this state
  engine::Ref<engine::ui::Text> hUDPlayerXpLevel;
  engine::Ref<engine::ui::Text> hUDPlayerXpCurrentProgress;  // "PX / target"
  engine::Ref<engine::ui::Text> coinText;
  engine::Ref<engine::ui::Text> gemText;
  // The main menu HUD, hidden while the state is current.
  engine::Ref<engine::GameObject> mainHUD;
  // The converter's text popup (the converter shows it, e.g. when coins run short).
  engine::Ref<engine::GameObject> textPopUp;
  // Dark backgrounds of three seasonal store offers.
  engine::Ref<engine::ui::Canvas> thanksGivingEventBlackBGCanvas;
  engine::Ref<engine::ui::Canvas> christmasOfferEventBlackBGCanvas;
  engine::Ref<engine::ui::Canvas> chineseOfferEventBlackBGCanvas;
  // The stake button (0, 1 or 2) the slot machine's reward reads; never set here.
  int slotMachineButtonIndex = 0;
  // Offer tags of the HUD's coin and gem buttons, shown by the store's popups.
  engine::Ref<engine::GameObject> menuHUDCoinOfferTag;
  engine::Ref<engine::GameObject> menuHUDGemOfferTag;
  engine::Ref<engine::GameObject> adObjects;  // not used by this state
  // The labels MainMenuState::UpdateTreasury writes while this state is current.
  MainMenuCurrencyTexts CurrencyTexts() const { return {coinText, gemText}; }

  // --- Life cycle ------------------------------------------------------------------------
  void Awake() override;
  // The back key, once a frame while enabled.
  void Update() override;

  // --- Screen state ----------------------------------------------------------------------
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;

  // --- Operations ----------------------------------------------------------------------------
  // Refreshes the HUD; the converter calls it after sending the bus out and
  // after paying out gems, the slot machine when a spin's lights go out.
  void UpdateHUD();
  void CloseErrorPopUp();
  // The text popup's button and the back key.
  void OnCloseTextPopUp();
  // The HUD's store button.
  void OnClickStoreState();

 private:
  bool AnySeasonalDealRuns() const;
};

// Registers the operations the screen's buttons call by name
// ("CloseErrorPopUp", "OnCloseTextPopUp", "OnClickStoreState", "UpdateHUD",
// "OnBack"). The state also calls it when it wakes.
void RegisterSlotMachineStateMethods();
