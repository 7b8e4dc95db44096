// The tapas kitchen's dust bin: the held item thrown away at its cost, its
// station put back as after a serve: a fried item's pan or warmer slot
// freed, a topping copy gone, a Fresca's dispenser filling again, a
// croquette plate emptied (the auto-fryer starting the next), a cake piece
// gone from the tray, a plate emptied. A press on the bin, a release over
// it and the end of a flight over it share it. Anything else is not thrown
// away and stays in the hand.
//
// The charge itself (the super-chef like, the bin's sound, the discard
// counters and the deduction) is every street's: kitchen/shared/DustBinCharge.h.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinCopies.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/tapas/TapasKitchenManager.h"
#include "gameplay/kitchen/tapas/TapasTouch.h"
#include "state/global/Global.h"

namespace {

using namespace tapastouch;

int ProductPriceOf(const engine::GameObject* copy) {
  auto* record = copy->GetComponent<ProductDetails>();
  return record != nullptr ? record->price : 0;
}

class Throw : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN(engine::GameObject* held)

  void Fresca(engine::GameObject* copy);
  void Croquette();
};

void Throw::Run(engine::GameObject* held) {
  auto charge = streetkitchen::BeginKitchenThrow(k_);
  streetkitchen::Hand hand = streetkitchen::Hand::Of(k_);
  const std::string name = held->name();
  engine::GameObject* source = k_.itemSelected.get();

  if (IsPanItemName(name)) {
    // A burnt item costs what a fried one does; the piece stays on its
    // station, which is free for the next one.
    const streetkitchen::PanItem* item = PanItemWordIn(name);
    charge(streetkitchen::IngredientPrice(K::kStreet, item->entry));
    streetkitchen::ReturnThrownFromPanOrWarmer(held, k_.itemPos);
    hand.LetGo();
  } else if (const Topping* topping = ToppingIn(name)) {
    charge(streetkitchen::IngredientPrice(K::kStreet, topping->entry));
    streetkitchen::SetSprite(held, nullptr);
    hand.Drop();
  } else if (name == "Main Beverage") {
    charge(ProductPriceOf(held));
    Fresca(held);
    streetkitchen::ForgetThrownCopy(k_);
  } else if (Contains(name, "Appetizer")) {
    auto* portion = held->GetComponent<ProductManager>();
    charge(portion != nullptr ? portion->productPrice : 0);
    Croquette();
    streetkitchen::ForgetThrownCopy(k_);
  } else if (Contains(name, "SpecialItem2")) {
    charge(ProductPriceOf(held));
    streetkitchen::ThrowTrayPiece(source, /*dessertTray=*/true);
    streetkitchen::ForgetThrownCopy(k_);
  } else {
    streetkitchen::ThrowHeldPlateDish(k_, name);
  }
  // Anything else is not thrown away and stays in the hand.
}

// The Fresca's dispenser fills its next cup, as after a serve; the cup
// shows again.
void Throw::Fresca(engine::GameObject* copy) {
  auto* record = copy->GetComponent<ProductDetails>();
  const int fresca = record != nullptr ? record->ID - K::kFirstFrescaId : -1;
  if (BeverageManager* dispenser = k_.frescaManager(fresca)) dispenser->ResetAfterRightDelivery(fresca);
  if (engine::GameObject* cup = k_.itemSelected.get()) {
    cup->SetActive(true);
    SetSpriteOn(cup, true);
  }
}

// The croquette plate the portion came from is empty again; the bought
// auto-fryer starts the next portion.
void Throw::Croquette() {
  engine::GameObject* portion = k_.itemSelected.get();
  if (portion == nullptr) return;
  engine::SetShown(portion, false);
  engine::GameObject* plate = engine::ParentOf(portion);
  engine::GameObject* fryer = engine::ParentOf(plate);
  if (auto* station = fryer != nullptr ? fryer->GetComponent<PotatoWedgesManager>() : nullptr)
    station->ResetAfterRightDelivery();
  if (Global::isAutoCookerEnabledForTapas())
    if (PotatoWedgesManager* autoFryer = k_.croquetteFyerManager.get())
      k_.StartCoroutine(autoFryer->PrepareCroquetteAuto());
  SetSpriteOn(plate, true);
}

}  // namespace

void TapasKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this).Run(held);
  streetkitchen::CheckDiscardAchievements();
}
