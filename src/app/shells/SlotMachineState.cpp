/*
 * Swaps the city map for the converter screen on entry and puts the map, its music and the main
 * HUD back on exit. OnEnter and OnExit mirror each other, so a view shown or hidden in one needs
 * its counterpart in the other. In between, the back key arrives through Update and the buttons
 * through names in the MethodRegistry. Closing the text popup or opening the store also sets the
 * main menu's isNotEnoughCurrencyPitch flag, which depends on the seasonal deals running.
 */
#include "app/shells/SlotMachineState.h"

#include <string>

#include "app/connectivity/ConnectivityLinks.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"
#include "engine/input/Input.h"
#include "state/global/Global.h"

using engine::GameObject;

namespace {

using engine::SetShown;
using engine::ShownInHierarchy;

// Skips a missing canvas, so callers can pass a view field or a GetComponent result unchecked.
void SetSorting(engine::ui::Canvas* canvas, int order) {
  if (!engine::IsAlive(canvas)) return;
  canvas->set_sortingLayerName(SlotMachineState::kCanvasLayer);
  canvas->set_sortingOrder(order);
}

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void ShowCityMapScreen(bool show) { contracts::Get<contracts::CityMapLive>().SetCurrentCityMapScreen(show, false); }

bool TutorialPlaying() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  return tutorial.onBoardingPlaying();
}

// The flag lives on the main menu state; without one the write is dropped.
void SetNotEnoughCurrencyPitch(bool value) {
  if (MainMenuState* menu = MainMenuState::instance()) menu->isNotEnoughCurrencyPitch = value;
}

}  // namespace

// The strings are the keys the buttons' calls are looked up by, so renaming a method must leave
// its string as it is.
void RegisterSlotMachineStateMethods() {
  using engine::MethodRegistry;
  MethodRegistry::Register<SlotMachineState>("CloseErrorPopUp", &SlotMachineState::CloseErrorPopUp);
  MethodRegistry::Register<SlotMachineState>("OnCloseTextPopUp", &SlotMachineState::OnCloseTextPopUp);
  MethodRegistry::Register<SlotMachineState>("OnClickStoreState", &SlotMachineState::OnClickStoreState);
  MethodRegistry::Register<SlotMachineState>("UpdateHUD", &SlotMachineState::UpdateHUD);
  MethodRegistry::Register<SlotMachineState>("OnBack", &SlotMachineState::OnBack);
}

SlotMachineState::SlotMachineState() { stateID = StateID::SlotMachineState; }

// Disabling the component here keeps Update from polling the back key until OnEnter enables it.
void SlotMachineState::Awake() {
  RegisterSlotMachineStateMethods();
  set_enabled(false);
  stateID = StateID::SlotMachineState;
}

void SlotMachineState::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBack();
}

// --- Screen state -------------------------------------------------------------------------------------------

void SlotMachineState::OnEnter() {
  if (SoundManager* sound = SoundManager::instance()) {
    // The party tracks play on a source of their own, so the map's music has to be stopped or both
    // would sound together.
    sound->StopBGSound();
    const bool coolDown = contracts::Get<contracts::Offers>().IsCoolDownPeriodOn();
    sound->PlayBGSound(coolDown ? SoundState::PARTY_BUS_SEA_AMBIENCE : SoundState::BG_PARTY_SOUND);
  }

  // The triggers also retire the views of an offer that has ended.
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // True only when the Thanksgiving deal runs, is not cooling down and has already shown its
  // popup. In any other case the Cyber Monday trigger is asked as well, for its effect alone: its
  // result is dropped.
  const bool thanksGivingPitched = offers.IsTriggerConditionReachedForThanksGivingEvent() &&
                                   !Global::IsThanksGivingOfferCooldownPeriodOn() &&
                                   offers.IsThanksgivingPopUpAutoShownOnce();
  if (!thanksGivingPitched) offers.IsTriggerConditionReachedForCyberMondayEvent();

  ShowCityMapScreen(false);
  set_enabled(true);

  SetShown(slotMachineUI.get(), true);
  SetShown(hUD.get(), true);
  // Until the party bus onboarding is done the back button is left as it is; OnExit tests the same
  // condition.
  if (Global::IsPartyBusOnBoardingDone()) SetShown(backButton.get(), true);

  UpdateHUD();
  SetShown(mainHUD.get(), false);
  offers.OnEnableCustom();
}

void SlotMachineState::OnExit() {
  // The orders are written back whatever they are at this point, so the next screen finds the
  // backgrounds at 55 and the loading cover at 70.
  SetSorting(thanksGivingEventBlackBGCanvas.get(), kSeasonalBackgroundOrder);
  SetSorting(christmasOfferEventBlackBGCanvas.get(), kSeasonalBackgroundOrder);
  SetSorting(chineseOfferEventBlackBGCanvas.get(), kSeasonalBackgroundOrder);
  if (GameObject* cover = contracts::Get<contracts::Store>().thanksGivingLoadingScreen(); engine::IsAlive(cover))
    SetSorting(cover->GetComponent<engine::ui::Canvas>(), kLoadingCoverOrder);

  ShowCityMapScreen(true);
  set_enabled(false);

  if (SoundManager* sound = SoundManager::instance()) {
    // The party source stops before the main theme starts on the other source, the reverse of
    // OnEnter.
    sound->StopPartyBusBG();
    sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  }

  SetShown(slotMachineUI.get(), false);
  SetShown(hUD.get(), false);
  if (Global::IsPartyBusOnBoardingDone()) SetShown(backButton.get(), false);
  SetShown(mainHUD.get(), true);
  // Hidden directly instead of through OnCloseTextPopUp, which would play a tap and open a
  // seasonal offer while the screen is being left.
  if (ShownInHierarchy(textPopUp.get())) textPopUp->SetActive(false);

  contracts::Get<contracts::Offers>().CancelCheckAdsBtnStatus();
}

// One press closes one thing: the notification popup, then the mini store, the error popup and the
// text popup. Only with none of them up does it leave for the city map.
void SlotMachineState::OnBack() {
  if (contracts::Store& miniStore = contracts::Get<contracts::Store>(); miniStore.MiniStoreExists()) {
    MainMenuState* menu = MainMenuState::instance();
    if (menu && ShownInHierarchy(menu->notificationPopUp.get())) {
      menu->DisableNotificationPopUp();
      return;
    }
    if (miniStore.IsMiniStoreShown()) {
      miniStore.DisableMiniStore(false);
      return;
    }
  }
  // A playing tutorial swallows the key from here on, but the notification popup and the mini
  // store above can still be closed.
  if (TutorialPlaying()) return;
  contracts::Offers& converter = contracts::Get<contracts::Offers>();
  if (ShownInHierarchy(converter.converterErrorPopUp())) {
    CloseErrorPopUp();
    return;
  }
  if (ShownInHierarchy(textPopUp.get())) {
    OnCloseTextPopUp();
    return;
  }
  PlayTap();
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::CitySelectionState, true);
  // The converter's truck on the city map.
  converter.OnEnableCustom();
}

// --- Operations ---------------------------------------------------------------------------------------------

void SlotMachineState::UpdateHUD() {
  WriteScreenHud({hUDPlayerXpProgressBar.get(), hUDPlayerXpLevel.get(), hUDPlayerXpCurrentProgress.get(),
                  coinText.get(), gemText.get()});
}

void SlotMachineState::CloseErrorPopUp() {
  GameObject* popup = contracts::Get<contracts::Offers>().converterErrorPopUp();
  // The back key and the button both end here; a popup already hidden returns before the tap
  // sound.
  if (!ShownInHierarchy(popup)) return;
  popup->SetActive(false);
  if (auto* canvas = popup->GetComponent<engine::ui::Canvas>()) canvas->set_sortingOrder(kErrorPopUpOrder);
  PlayTap();
}

void SlotMachineState::OnCloseTextPopUp() {
  if (!ShownInHierarchy(textPopUp.get())) return;
  PlayTap();
  textPopUp->SetActive(false);

  // A running seasonal deal is offered in place of the missing currency.
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // The first running deal wins: Thanksgiving, Cyber Monday, Christmas, Chinese New Year. A
  // Thanksgiving deal in its cool-down falls through to the next test, and a day of -1 means that
  // offer is not running.
  if (offers.IsTriggerConditionReachedForThanksGivingEvent() && !Global::IsThanksGivingOfferCooldownPeriodOn()) {
    SetNotEnoughCurrencyPitch(true);
    offers.DisplayThanksGivingPopUp();
  } else if (offers.IsTriggerConditionReachedForCyberMondayEvent()) {
    SetNotEnoughCurrencyPitch(true);
    offers.DisplayCyberMondayPopUp();
  } else if (offers.GetChristmasOfferDay() != -1) {
    SetNotEnoughCurrencyPitch(true);
    offers.DisplayChristmasOfferPopUp();
  } else if (offers.GetChineseNewYearOfferDay() != -1) {
    SetNotEnoughCurrencyPitch(true);
    offers.DisplayChineseOfferPopUp();
  } else {
    SetNotEnoughCurrencyPitch(false);
  }
}

// Stops at the first deal found running, so later triggers may not be asked. The Thanksgiving
// cool-down plays no part here.
bool SlotMachineState::AnySeasonalDealRuns() const {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  return offers.IsTriggerConditionReachedForThanksGivingEvent() ||
         offers.IsTriggerConditionReachedForCyberMondayEvent() || offers.GetChristmasOfferDay() != -1 ||
         offers.GetChineseNewYearOfferDay() != -1;
}

void SlotMachineState::OnClickStoreState() {
  if (TutorialPlaying()) return;
  // The in-app tab is chosen only when the player comes from the text popup; otherwise the store's
  // tab is left alone.
  if (ShownInHierarchy(textPopUp.get())) contracts::Get<contracts::Store>().OnClickChooseInApp(kInAppTab);
  // Raised before the switch so that code run by changeState sees it set; afterwards it stays set
  // only if a seasonal deal runs.
  SetNotEnoughCurrencyPitch(true);
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::StoreMenuState, true);
  SetNotEnoughCurrencyPitch(AnySeasonalDealRuns());
}
