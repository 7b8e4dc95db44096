#include "progression/upgrades/UpgradeScreensService.h"

#include "progression/upgrades/autocooker_offers/AutoCookerOffers.h"
#include "progression/upgrades/exterior_screen/ExteriorUpgradeState.h"
#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"
#include "progression/upgrades/kitchen_timers/UpgradeTimerViews.h"

bool UpgradeScreensRouter::OpenItemDeliveryPopup() {
  // On a street level the popup comes with the kitchen screen's objects, which
  // are made when the screen is first needed: the delivery turn needs it now.
  if (UpgradeMenuState* kitchen = UpgradeMenuState::instance()) kitchen->BuildIfStillToBuild();
  return UpgradeItemDeliveryPopUp::OpenItemDeliveryPopup();
}

void UpgradeScreensRouter::CheckForAutoMachineUnlocked(int street) {
  AutoCookerOffers::CheckForAutoMachineUnlocked(street);
}

void UpgradeScreensRouter::RefreshUpgradeScreenMarks() {
  if (UpgradeMenuState* kitchen = UpgradeMenuState::instance()) {
    kitchen->CheckLockedItems();
    kitchen->UpdateUpgradeItems();
  }
}

engine::GameObject* UpgradeScreensRouter::kitchenStoreOkButton() {
  UpgradeMenuState* kitchen = UpgradeMenuState::instance();
  return kitchen ? kitchen->storeOkButton.get() : nullptr;
}

engine::GameObject* UpgradeScreensRouter::kitchenLessonBuyButton() {
  UpgradeMenuState* kitchen = UpgradeMenuState::instance();
  return kitchen ? kitchen->LessonBuyButton() : nullptr;
}

// The exterior screen's objects may still be to make (a menu makes them when
// the screen is first opened): a lesson pointing at one makes them now.
engine::GameObject* UpgradeScreensRouter::exteriorStoreOkButton() {
  ExteriorUpgradeState* exterior = ExteriorUpgradeState::instance();
  if (exterior) exterior->BuildIfStillToBuild();
  return exterior ? exterior->storeOkButton.get() : nullptr;
}

engine::GameObject* UpgradeScreensRouter::exteriorFirstItemCard() {
  ExteriorUpgradeState* exterior = ExteriorUpgradeState::instance();
  if (exterior) exterior->BuildIfStillToBuild();
  if (!exterior || exterior->exteriorUpgradeDetails.empty()) return nullptr;
  const std::vector<ExteriorUpgradeItemsUI>& rows = exterior->exteriorUpgradeDetails.front().exteriorUpgradeItems;
  if (rows.empty() || !rows.front().itemImage) return nullptr;
  return rows.front().itemImage->gameObject()->parentObject();
}

void UpgradeScreensService::Awake() {
  services_.Install<contracts::UpgradeScreens>(std::make_shared<UpgradeScreensRouter>());
}

void UpgradeScreensService::OnDestroy() { services_.RemoveAll(); }
