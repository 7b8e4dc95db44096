// The bakery kitchen's ways of ending a hold: the held copy destroyed, the
// held thing thrown into the dust bin (its station reset as after a serve,
// its price shown as a deduction and a discard counted), the source item
// shown again, the empty donut tray's refill button and the refill popup
// under a lifted finger. The press, the release and the fly-back's arrival
// share them.
//
// The charge itself (the event's like, the bin's sound, the discard counters
// and the deduction) and the drink, waffle and tray rows are every street's:
// kitchen/shared/DustBinCharge.h and DustBinStations.h.
//
// Main thread only.

#include <algorithm>
#include <string>

#include "contracts/Contract.h"
#include "contracts/events/PelbinEvent.h"
#include "engine/core/Engine.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "gameplay/kitchen/bakery/BakeryTouch.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "state/global/Global.h"

using namespace bakerytouch;

namespace bakerytouch {

void ShowSourceAgain(engine::GameObject* source) {
  if (!engine::IsAlive(source)) return;
  source->SetActive(true);
  auto* record = source->GetComponent<ProductManager>();
  if (record == nullptr || record->productID != -1) SetSpriteOn(source, true);
}

void ShowDonutShadowAgain() {
  SpecialItem2* tray = SpecialItem2::instance();
  if (tray == nullptr) return;
  streetkitchen::Show(At(tray->shadowObj, std::max(Global::totalDonut - Global::DonutCount(), 0)), true);
}

void ShowDonutRefillButton(BakeryKitchenManager& k) {
  if (Global::DonutCount() >= 1) return;
  engine::GameObject* refill = k.refillSpecialItem2.get();
  if (!engine::IsAlive(refill) || refill->activeSelf()) return;
  refill->SetActive(true);
  if (InGameState* screen = InGameState::instance()) screen->ComputeSize();
}

void RefillPopupOnRelease(BakeryKitchenManager& k, const engine::GameObject* hit) {
  InGameState* screen = InGameState::instance();
  if (screen != nullptr && hit->name() != "Refill_Popup" && engine::ShownSelf(screen->refillPopup.get())) {
    screen->DisableRefillPopupNotPurchased();
    streetkitchen::SetBoxCollider(engine::GameObject::Find("Platform"), true);
  }
  if (k.isRefillButtonPressed && hit->name() == "RefillDonutButton") {
    streetkitchen::SetBoxCollider(engine::GameObject::Find("Platform"), false);
    streetkitchen::OpenSpecialItemRefillPopup(k.refillSpecialItem2.get());
  }
}

}  // namespace bakerytouch

namespace {

int ProductPrice(const engine::GameObject* copy) {
  auto* record = ComponentOf<ProductDetails>(copy);
  return record != nullptr ? record->price : 0;
}

class Throw : public streetkitchen::KitchenStep<BakeryKitchenManager> {
  TARVELLO_KITCHEN_STEP_RUN(engine::GameObject* held)

  void Charge(int price) {
    streetkitchen::ChargeDiscard(k_.scoreDeduction.get(), k_.scoreDeductionAnimator.get(), price);
  }
  // The source forgotten, the copy destroyed.
  void Forget(bool sideItem) {
    k_.itemSelected = nullptr;
    k_.isItemSelected = false;
    DestroyCopy(k_);
    if (sideItem) k_.canMatchWithCustomers = false;
  }
  void Cake();
};

void Throw::Run(engine::GameObject* held) {
  streetkitchen::BeginThrow(BakeryKitchenManager::IsPelbinEventMode(), contracts::Get<contracts::PelbinEvent>());
  k_.wrongDelivery = false;
  const std::string name = held->name();
  if (const int entry = ToppingEntryIn(name); entry >= 0) {
    // A thrown topping costs what the player bought, also where the event's
    // mode names every station at level 3.
    Charge(streetkitchen::IngredientPrice(BakeryKitchenManager::kStreet, entry));
    if (auto* sprite = SpriteOf(held)) sprite->set_sprite(nullptr);
    DestroyCopy(k_);
  } else if (name == "Main Beverage") {
    Charge(ProductPrice(held));
    streetkitchen::ThrowDrink(k_.itemSelected.get());
    Forget(/*sideItem=*/true);
  } else if (Contains(name, "Appetizer")) {
    Charge(ProductPrice(held));
    streetkitchen::ThrowAppetizer(k_.itemSelected.get());
    Forget(/*sideItem=*/true);
  } else if (Contains(name, "SpecialItem2")) {
    Charge(ProductPrice(held));
    streetkitchen::ThrowTrayPiece(k_.itemSelected.get(), /*dessertTray=*/true);
    Forget(/*sideItem=*/true);
  } else if (Contains(name, "Item") && k_.itemSelected) {
    Cake();
  }
  // Anything else is not thrown away and stays in the hand.
}

// A worktop's or an oven's cake: the station is emptied.
void Throw::Cake() {
  engine::GameObject* source = k_.itemSelected.get();
  auto* record = source->GetComponent<ProductManager>();
  Charge(record != nullptr ? record->productPrice : 0);
  SetSpriteOn(source, false);
  source->SetActive(true);
  SetSpriteOn(engine::ParentOf(source), true);
  if (auto* worktop = ParentComponent<PlateDetails>(source)) {
    worktop->ResetPlate();
  } else if (auto* oven = ParentComponent<PizzaOven>(source)) {
    oven->ResetAfterPuttingInRightPlace();
  }
  if (record != nullptr) record->Reset();
  Forget(/*sideItem=*/false);
}

}  // namespace

void BakeryKitchenManager::DestroySelected() {
  if (!selectedObject) return;
  DestroyCopy(*this);
  ResetWorktops(*this);
}

void BakeryKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this).Run(held);
  streetkitchen::CheckDiscardAchievements();
}
