#include "services/store/screen/StoreScreen.h"

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/screen/StoreMenuState.h"

namespace store::screen {

namespace {

// A chef challenge's ticket panel, restart popup or result is shown, which
// the store opened from the HUD must be drawn over.
bool ChefScreenUnderTheStore() {
  using Popup = contracts::ChefEventPopUp;
  for (contracts::ChefEvent* event : {static_cast<contracts::ChefEvent*>(&contracts::Get<contracts::SuperChef>()),
                                      static_cast<contracts::ChefEvent*>(&contracts::Get<contracts::PelbinEvent>())})
    if (event->IsPopUpShown(Popup::TicketBuying) || event->IsPopUpShown(Popup::LevelRestart) ||
        event->IsResultScreenShown())
      return true;
  return false;
}

}  // namespace

void OnClickStoreState() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // The web shop's HUD lesson ends on this tap, and is then done for good.
  if (tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::xsollaTapOnHud) {
    tutorial.HideInGameOnBoarding(InGameBoardingIDs::xsollaTapOnHud);
    contracts::Get<contracts::Store>().set_isHudIntroDone(true);
  }
  MenuSystem* host = MenuSystem::instance();
  // A scene without the store has nothing to open: its level is left running.
  if (!host || !host->HasState(StateID::StoreMenuState)) return;
  const StateID current = host->currentStateID;
  if (tutorial.onBoardingPlaying() && current != StateID::LevelResultState) return;
  if (MenuSystem::isBackDisabled) return;
  StoreMenuState* store = StoreMenuState::instance();
  if (current == StateID::InGameState && store) store->PauseLevel();
  contracts::Get<contracts::Analytics>().TrackEvent("iap_store_screen_shown", std::nullopt, false);
  if (tutorial.onBoardingPlaying() && current != StateID::PauseMenuState) return;
  if (current != StateID::StoreMenuState) {
    host->changeState(StateID::StoreMenuState, true);
    if (store) store->isHudTapped = true;
  }
  // The panel is made as the store first opens.
  if (StoreMenuState* opened = StoreMenuState::instance()) opened->DrawOverChefScreens(ChefScreenUnderTheStore());
  if (MainMenuState* menu = MainMenuState::instance()) {
    if (engine::ShownInHierarchy(menu->notificationPopUp.get())) menu->DisableNotificationPopUp();
    if (engine::ShownInHierarchy(menu->textPopUp.get())) menu->DisableTextPopUp();
  }
}

void OnClickChooseInApp(int /*buttonIndex*/) {
  Purchaser* purchaser = Purchaser::Instance();
  if (!purchaser) return;
  if (!purchaser->IsInitialized())
    purchaser->InitializePurchasing();
  else
    purchaser->LocalizePriceIfAlreadyInitialized();
}

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::screen
