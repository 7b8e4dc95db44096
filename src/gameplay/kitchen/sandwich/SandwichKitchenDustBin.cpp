// The sandwich kitchen's dust bin: the held thing is thrown away, its station
// reset as after a serve, its price shown as a deduction and a discard
// counted. A touch on the bin with nothing held only checks the discard
// achievements. The press, the release and the fly-back's landing call it.
//
// The charge itself (the super-chef like, the bin's sound, the discard
// counters and the deduction) and the cola, soup and cookie rows are every
// street's: kitchen/shared/DustBinCharge.h and DustBinStations.h.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/kitchen/sandwich/SandwichTouch.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/KitchenStep.h"

using namespace sandwichtouch;

namespace {

class Throw : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN(engine::GameObject* held)

  void Charge(int price) {
    streetkitchen::ChargeDiscard(k_.scoreDeduction.get(), k_.scoreDeductionAnimator.get(), price);
  }
  void Sandwich(engine::GameObject* held);
};

void Throw::Run(engine::GameObject* held) {
  streetkitchen::BeginThrow();
  k_.wrongDelivery = false;
  const std::string name = held->name();
  if (const int entry = ToppingEntryIn(name); entry >= 0) {
    // A thrown topping costs what the player bought, also where super-chef
    // mode names every tray at level 3.
    Charge(streetkitchen::IngredientPrice(K::kStreet, entry));
    if (auto* sprite = SpriteOf(held)) sprite->set_sprite(nullptr);
    streetkitchen::Hand::Of(k_).Drop();
  } else if (streetkitchen::ThrowProductCopy(held, k_.itemSelected.get(), k_.scoreDeduction.get(),
                                             k_.scoreDeductionAnimator.get())) {
    streetkitchen::ForgetThrownCopy(k_);
  } else if (Contains(name, "Item") && k_.itemSelected) {
    Sandwich(held);
  }
  // Anything else is not thrown away and stays in the hand.
}

// A plate's or a grill slot's sandwich: the station is emptied.
void Throw::Sandwich(engine::GameObject* held) {
  engine::GameObject* source = k_.itemSelected.get();
  auto* record = source->GetComponent<ProductManager>();
  Charge(record != nullptr ? record->productPrice : 0);
  streetkitchen::SetSprite(source, nullptr);
  source->SetActive(true);
  for (int i = 0; i < source->transform()->childCount(); ++i)
    source->transform()->GetChild(i)->gameObject()->SetActive(false);
  if (auto* copyRecord = held->GetComponent<ProductManager>()) copyRecord->isSandwichBurned = false;
  SetSpriteOn(source, true);
  SetSpriteOn(engine::ParentOf(source), true);
  if (auto* plate = ParentComponent<PlateDetails>(source)) {
    plate->ResetPlate();
  } else if (auto* slot = ParentComponent<FryingPanDetails>(source)) {
    slot->ResetAfterPuttingInRightPlace();
  }
  if (record != nullptr) record->Reset();
  k_.itemSelected = nullptr;
  k_.isItemSelected = false;
  streetkitchen::Hand::Of(k_).Drop();
}

}  // namespace

void SandwichKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this).Run(held);
  streetkitchen::CheckDiscardAchievements();
}
