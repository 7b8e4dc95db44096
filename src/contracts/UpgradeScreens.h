#pragma once
// The kitchen upgrade screen (UpgradeMenuState, on the screen host's object)
// and the exterior upgrade screen (ExteriorUpgradeState): what the popup
// queue, the main menu and the result screen ask of the screens themselves.
// The upgrade catalogue (UpgradeManager, its records and levels) is built and
// answers contracts::UpgradeCatalogue; this contract is only the screens.
//
// Until the screens exist the defaults answer as the game does without them:
// no delivery popup is opened, there is no store OK button to hide, and no
// delivered automatic machine is checked.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}

namespace contracts {

class UpgradeScreens {
 public:
  virtual ~UpgradeScreens() = default;

  // --- The kitchen upgrade screen (UpgradeMenuState) ---
  // The popup queue's item-delivery turn: upgradeItemDeliveryPopUp.OpenPopup().
  // True when the screen was there and opened it (the queue then marks the
  // turn as shown); false leaves the turn unmarked.
  virtual bool OpenItemDeliveryPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The upgrade delivery popup is up (UpgradeItemDeliveryPopUp.IsPopupEnabled).
  virtual bool IsItemDeliveryPopupEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The kitchen upgrade screen's locked items and rows ("!" marks), refreshed on the level map.
  virtual void RefreshUpgradeScreenMarks() { TARVELLO_DEFAULT_ANSWER(); }
  // Its store OK button, hidden by the main menu when the store closes; null
  // when the screen is not there.
  virtual engine::GameObject* kitchenStoreOkButton() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The result screen's next-destination check of the street's delivered
  // automatic machine (CheckForAutoCookerUnlocked and its siblings); it may
  // unlock the machine, save its start date and show its popup.
  virtual void CheckForAutoMachineUnlocked(int street) { TARVELLO_DEFAULT_ANSWER(); }
  // The buy button of the row the screen's lesson asks the player to buy,
  // where the lesson's hand points; null when the screen is not there.
  virtual engine::GameObject* kitchenLessonBuyButton() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- The exterior upgrade screen (ExteriorUpgradeState) ---
  // Its store OK button; null when the screen is not there.
  virtual engine::GameObject* exteriorStoreOkButton() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The card of its first row (the parent of the row's picture), where the
  // lesson's hand points to select the first item; null when the screen is
  // not there.
  virtual engine::GameObject* exteriorFirstItemCard() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
};

}  // namespace contracts
