// The taco kitchen's dust bin: the held item thrown away at its cost, its
// station put back as after a serve: a taco's maker emptied (a burnt taco
// back in it), a topping copy gone, the rice bowl refilling, the empanada
// oven or chips plate emptied, a flan piece gone from the tray, a plate
// emptied. A release over the bin and the end of a flight over it share it.
// Anything else is not thrown away and stays in the hand.
//
// The charge itself (the super-chef like, the bin's sound, the discard
// counters and the deduction) is every street's: kitchen/shared/DustBinCharge.h.
// Prices are those of the levels bought, also in super-chef levels.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/makers/TacoCooking.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/taco/TacoKitchenManager.h"
#include "gameplay/kitchen/taco/TacoTouch.h"

namespace {

using namespace tacotouch;

// The toppings by the word their copies' names hold, in the order they are
// looked for, with their ingredient entries.
struct ThrownTopping {
  const char* word;
  int entry;
};
constexpr ThrownTopping kToppings[] = {
    {"PlainTortilla", K::kPlainTortillaEntry},
    {"Guacamole", K::kGuacamoleEntry},
    {"Salsa", K::kSalsaEntry},
    {"Cheese", K::kCheeseEntry},
    {"MexicanRice", K::kMexicanRiceEntry},
    {"RefriedBeans", K::kRefriedBeansEntry},
};

PotatoWedgesManager* MachineOf(engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<PotatoWedgesManager>() : nullptr;
}

class Throw : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN(engine::GameObject* held)

  template <class Charge>
  void Appetizer(engine::GameObject* held, Charge& charge);
  void PlateDish(engine::GameObject* dish);
};

// An empanada or a chips plate: its price, its station emptied as after a
// serve.
template <class Charge>
void Throw::Appetizer(engine::GameObject* held, Charge& charge) {
  auto* dish = held->GetComponent<ProductManager>();
  auto* product = held->GetComponent<ProductDetails>();
  charge(dish != nullptr ? dish->productPrice : (product != nullptr ? product->price : 0));
  engine::GameObject* source = k_.itemSelected.get();
  if (source != nullptr) {
    source->SetActive(false);
    engine::GameObject* holder = engine::ParentOf(source);
    PotatoWedgesManager* machine = nullptr;
    if (dish != nullptr) {
      if (auto* record = source->GetComponent<ProductManager>()) record->Reset();
      machine = MachineOf(engine::ParentOf(holder));
    } else {
      machine = MachineOf(holder);
    }
    if (machine != nullptr) machine->ResetAfterRightDelivery();
  }
  streetkitchen::ForgetThrownCopy(k_);
}

// A plate's dish: the plate emptied and its price charged; the dish stays
// in place for the next plate, at the plate stack's preparation value.
void Throw::PlateDish(engine::GameObject* dish) {
  streetkitchen::ThrowPlateDish(dish, k_.scoreDeduction.get(), k_.scoreDeductionAnimator.get());
  engine::GameObject* plate = engine::ParentOf(dish);
  if (plate == nullptr || !Contains(plate->name(), "Plate")) return;
  dish->SetActive(true);
  if (auto* record = dish->GetComponent<ProductManager>()) {
    const ApplianceUpgrade* plates = streetkitchen::StreetLevels(K::kStreet).ApplianceRow(K::kPlatesEntry);
    record->productPrice = plates != nullptr ? ValueAtLevel(plates->preprationTime, plates->upgradeLevel) : 0;
  }
}

void Throw::Run(engine::GameObject* held) {
  const std::string name = held->name();
  engine::GameObject* source = k_.itemSelected.get();
  const int tortillaPrice = streetkitchen::IngredientPrice(K::kStreet, K::kPlainTortillaEntry);
  auto charge = streetkitchen::BeginKitchenThrow(k_);

  if (IsCookedTacoCopy(name)) {
    charge(tortillaPrice);
    if (TacoCooking* maker = MakerOf(source)) maker->ResetAppliance();
    k_.itemSelected = nullptr;
    k_.isItemSelected = false;
    k_.DestroySelected();
    return;
  }
  if (IsBurntTaco(name)) {
    // A burnt taco without its maker cannot be put back: it is not thrown
    // away (nor paid for) and stays in the hand.
    TacoCooking* maker = MakerOf(held);
    if (maker == nullptr) return;
    charge(tortillaPrice);
    BurntTacoBack(k_, held);
    maker->ResetAppliance();
    return;
  }
  for (const ThrownTopping& topping : kToppings) {
    if (!Contains(name, topping.word)) continue;
    charge(streetkitchen::IngredientPrice(K::kStreet, topping.entry));
    streetkitchen::SetSprite(held, nullptr);
    if (topping.entry == K::kMexicanRiceEntry) {
      if (PotatoWedgesManager* rice = MachineOf(engine::ParentOf(engine::ParentOf(source))))
        rice->ResetAfterRightDelivery();
      // The portion is gone: its bowl is no longer the hand's to serve.
      streetkitchen::ForgetThrownCopy(k_);
    } else {
      streetkitchen::Hand::Of(k_).Drop();
    }
    return;
  }
  if (Contains(name, kEmpanadaCopy) || Contains(name, kChipsCopy)) {
    Appetizer(held, charge);
    return;
  }
  if (Contains(name, "SpecialItem2")) {
    streetkitchen::ThrowProductCopy(held, source, k_.scoreDeduction.get(), k_.scoreDeductionAnimator.get());
    streetkitchen::ForgetThrownCopy(k_);
    return;
  }
  if (Contains(name, "Item") && source != nullptr && !Contains(name, "MexicanRice")) {
    PlateDish(source);
    k_.itemSelected = nullptr;
    k_.isItemSelected = false;
    streetkitchen::Hand::Of(k_).Drop();
  }
  // Anything else is not thrown away and stays in the hand.
}

}  // namespace

void TacoKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this).Run(held);
  streetkitchen::CheckDiscardAchievements();
}
