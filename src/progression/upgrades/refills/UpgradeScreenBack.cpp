/*
 * Handles back presses by trying popups in a fixed order and stopping at the first one that
 * closes, so a single press removes a single layer. A false result leaves the press for the
 * caller's next step.
 */
#include "progression/upgrades/refills/UpgradeScreenBack.h"

#include "app/mainmenu/MainMenuState.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/events/StarCollectEvent.h"
#include "engine/core/GameObject.h"

using engine::ShownInHierarchy;

bool UpgradeScreenBack::CloseMiniStore() {
  contracts::Store& store = contracts::Get<contracts::Store>();
  // With no mini store in the scene this gives up before looking at the notification popup, which
  // is then left to CloseMenuPopups.
  if (!store.MiniStoreExists()) return false;
  MainMenuState* menu = MainMenuState::instance();
  if (menu && ShownInHierarchy(menu->notificationPopUp.get())) {
    menu->DisableNotificationPopUp();
    return true;
  }
  if (!store.IsMiniStoreShown()) return false;
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  store.DisableMiniStore(false);
  return true;
}

bool UpgradeScreenBack::CloseEventPopups() {
  // These calls act as well as answer: the first true one ends the chain, so reordering them
  // changes which popup a press closes.
  return contracts::Get<contracts::Social>().RateUsOnBack() ||
         contracts::Get<contracts::StarCollectEvent>().OnBackOverScreens() ||
         contracts::Get<contracts::Offers>().StarterPackOnBack();
}

bool UpgradeScreenBack::CloseMenuPopups() {
  MainMenuState* menu = MainMenuState::instance();
  if (!menu) return false;
  if (ShownInHierarchy(menu->notificationPopUp.get())) {
    menu->DisableNotificationPopUp();
    return true;
  }
  if (ShownInHierarchy(menu->textPopUp.get())) {
    menu->DisableTextPopUp();
    return true;
  }
  return false;
}
