// The pizza kitchen's ways of ending a hold: the held copy destroyed, the
// source item shown again, the held thing thrown into the dust bin (its
// station reset as after a serve, its price shown as a deduction and a
// discard counted), the empty truffle tray's refill button, and the plates'
// "ready" sparkles. The press, the release, the fly-back's arrival and the
// tap-serve flights share them.
//
// The charge itself (the super-chef like, the bin's sound, the discard
// counters and the deduction) and the drink, wings and tray rows are every
// street's: kitchen/shared/DustBinCharge.h and DustBinStations.h.
//
// Main thread only.

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"
#include "gameplay/kitchen/pizza/PizzaTouch.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "state/global/Global.h"

using namespace pizzatouch;

namespace pizzatouch {

void SetTrayShadow(int slot, bool on) {
  SpecialItem2* tray = SpecialItem2::instance();
  if (tray == nullptr) return;
  engine::SetShown(At(tray->shadowObj, slot), on);
}

int TruffleHomeSlot() { return std::max(Global::totalChocolateTruffle - Global::ChocolateTruffleCount(), 0); }

void ShowRefillButton(PizzaKitchenManager& k) {
  if (Global::ChocolateTruffleCount() >= 1) return;
  InGameState* screen = InGameState::instance();
  if (screen != nullptr && engine::ShownSelf(screen->refillPopup.get())) return;
  engine::GameObject* refill = k.refillSpecialItem2.get();
  if (!engine::IsAlive(refill) || refill->activeSelf()) return;
  refill->SetActive(true);
  if (screen != nullptr) screen->ComputeSize();
}

}  // namespace pizzatouch

namespace {

int IngredientPrice(int entry) { return streetkitchen::IngredientPrice(PizzaKitchenManager::kStreet, entry); }

// The entry whose price a thrown topping costs, by the first topping word
// its name holds.
int ToppingEntry(const std::string& name) {
  if (Contains(name, "Pepperoni_")) return kPepperoni;
  if (Contains(name, "Olive_")) return kOlive;
  if (Contains(name, "Jalapeno_")) return kJalapeno;
  return kCheese;
}

class Throw : public streetkitchen::KitchenStep<PizzaKitchenManager> {
  TARVELLO_KITCHEN_STEP_RUN(engine::GameObject* held)

  void Charge(int price) {
    streetkitchen::ChargeDiscard(k_.scoreDeduction.get(), k_.scoreDeductionAnimator.get(), price);
  }
  // The source forgotten, the copy destroyed.
  void Forget() { streetkitchen::ForgetThrownCopy(k_); }
  void Pizza();
};

void Throw::Run(engine::GameObject* held) {
  streetkitchen::BeginThrow();
  k_.wrongDelivery = false;
  const std::string name = held->name();
  if (IsToppingName(name)) {
    Charge(IngredientPrice(ToppingEntry(name)));
    if (auto* sprite = SpriteOf(held)) sprite->set_sprite(nullptr);
    DestroyCopy(k_);
  } else if (streetkitchen::ThrowProductCopy(held, k_.itemSelected.get(), k_.scoreDeduction.get(),
                                             k_.scoreDeductionAnimator.get())) {
    Forget();
  } else if (Contains(name, "Item") && k_.itemSelected) {
    Pizza();
  }
  // Anything else is not thrown away and stays in the hand.
}

// A plate's or an oven's pizza: the station is emptied.
void Throw::Pizza() {
  engine::GameObject* source = k_.itemSelected.get();
  auto* record = source->GetComponent<ProductManager>();
  Charge(record != nullptr ? record->productPrice : 0);
  if (auto* sprite = SpriteOf(source)) sprite->set_sprite(nullptr);
  source->SetActive(true);
  SetSpriteOn(source, true);
  SetSpriteOn(engine::ParentOf(source), true);
  if (auto* plate = ParentComponent<PlateDetails>(source)) {
    plate->ResetPlate();
  } else if (auto* oven = ParentComponent<PizzaOven>(source)) {
    oven->ResetAfterPuttingInRightPlace();
  }
  if (record != nullptr) record->Reset();
  k_.itemSelected = nullptr;
  k_.isItemSelected = false;
  DestroyCopy(k_);
}

}  // namespace

void PizzaKitchenManager::DestroySelected() {
  if (!selectedObject) return;
  DestroyCopy(*this);
  ResetPlates(*this);
}

void PizzaKitchenManager::EnableItem() {
  if (engine::GameObject* source = itemSelected.get()) {
    if (source->name() == "Item") SetSpriteOn(engine::ParentOf(source), true);
    if (isItemSelected) {
      if (auto* oven = ParentComponent<PizzaOven>(source)) oven->ResetAfterPuttingInWrongPlace();
    }
    if (Contains(source->name(), "SpecialItem2")) {
      SetTrayShadow(TruffleHomeSlot(), true);
      PlaySfx(SoundState::SFX_PICK1);
    }
    source->SetActive(true);
    if (source->name() == "Main Beverage") engine::SetShown(LiveChildNamed(engine::ParentOf(source), "Shadow"), true);
    SetSpriteOn(source, true);
    itemSelected = nullptr;
  }
  isItemSelected = false;
}

void PizzaKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this).Run(held);
  streetkitchen::CheckDiscardAchievements();
}

void PizzaKitchenManager::EnablePlateParticle() {
  for (size_t i = 0; i < slab.size() && i < plateParticleObject.size(); ++i) {
    engine::GameObject* pizza = ChildAt(slab[i] ? slab[i]->gameObject() : nullptr, 0);
    auto* record = pizza != nullptr ? pizza->GetComponent<ProductManager>() : nullptr;
    engine::SetShown(plateParticleObject[i].get(),
                     record != nullptr && record->isItemPrepared && record->productID != -1);
  }
}

void PizzaKitchenManager::DisablePlateParticle() {
  for (size_t i = 0; i < slab.size() && i < plateParticleObject.size(); ++i) {
    engine::GameObject* pizza = ChildAt(slab[i] ? slab[i]->gameObject() : nullptr, 0);
    if (pizza != nullptr && !pizza->activeSelf()) engine::SetShown(plateParticleObject[i].get(), false);
  }
}
