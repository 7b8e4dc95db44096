// The popcorn kitchen's dust bin: the held copy thrown away at its cost,
// its source put back as after a serve: a topping gone, a syrup bottle full
// again, a cola dispenser filling again, a brownie gone from the tray, the
// mixed popcorn's slab (or freezer place) emptied, a popcorn bowl emptied,
// an ice cream gone, a lifted bag emptied on its place. A press on the bin,
// a release over it and the end of a flight over it share it. Anything else
// is not thrown away and stays in the hand.
//
// A topping, syrup or chocolate costs its price at the level bought (also
// in super-chef levels); a cola, a brownie and an ice cream their own
// price, the mixed popcorn and a bag their product's price, a bowl its
// popcorn's. The charge itself (the super-chef like, the bin's sound, the
// discard counters and the deduction) is every street's:
// kitchen/shared/DustBinCharge.h.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/makers/PopcornMaker.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"
#include "gameplay/kitchen/popcorn/PopcornTouch.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinCopies.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/Hand.h"

namespace {

using namespace popcorntouch;

int ProductPriceOf(const engine::GameObject* copy) {
  auto* record = copy->GetComponent<ProductDetails>();
  return record != nullptr ? record->price : 0;
}

void Throw(K& k, engine::GameObject* held) {
  const std::string name = held->name();
  const Picker* topping = PickerIn(kToppings, name);
  const Picker* syrup = topping == nullptr ? PickerIn(kSyrups, name) : nullptr;
  const bool iceCream = Contains(name, "MentheIceCreamPicker_") || Contains(name, "CassisIceCreamPicker_");
  auto charge = streetkitchen::BeginKitchenThrow(k);
  streetkitchen::Hand hand = streetkitchen::Hand::Of(k);
  engine::GameObject* source = k.itemSelected.get();

  if (const Picker* picker = topping != nullptr ? topping : syrup) {
    charge(streetkitchen::IngredientPrice(K::kStreet, picker->entry));
    streetkitchen::SetSprite(held, nullptr);
    if (syrup != nullptr) k.RestIngridientChunkAfterUsed(syrup->id, name);
    hand.Drop();
  } else if (name == "Main Beverage") {
    charge(ProductPriceOf(held));
    streetkitchen::ThrowDrink(source);
    SetSpriteOn(source, true);
    streetkitchen::ForgetThrownCopy(k);
  } else if (Contains(name, "SpecialItem2")) {
    charge(ProductPriceOf(held));
    streetkitchen::ThrowTrayPiece(source, /*dessertTray=*/true);
    streetkitchen::ForgetThrownCopy(k);
  } else if (Contains(name, "Slab")) {
    const ProductManager* mixed = RecordOf(held);
    charge(mixed != nullptr ? mixed->productPrice : 0);
    if (name == "Slab(CloneStorage)") SetFreezerPanel(k, false);
    if (ProductManager* record = RecordOf(source)) record->Reset();
    streetkitchen::ForgetThrownCopy(k);
    engine::SetShown(k.popcornMixSlab.get(), true);
    SetSpriteOn(k.popcornMixSlab.get(), true);
  } else if (Contains(name, "PopcornBowl_")) {
    auto* popcorn = held->GetComponent<IngredientDetails>();
    charge(popcorn != nullptr ? popcorn->price : 0);
    streetkitchen::ForgetThrownCopy(k);
    if (PopcornMaker* maker = PopcornMaker::instance()) maker->Reset(name);
    k.shouldMove = false;
  } else if (iceCream) {
    charge(ProductPriceOf(held));
    streetkitchen::ForgetThrownCopy(k);
  } else {
    // A bag lifted off its place: the place gets it back empty.
    streetkitchen::ThrowHeldPlateDish(k, name);
  }
  // Anything else is not thrown away and stays in the hand.
}

}  // namespace

void PopcornKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this, held);
  streetkitchen::CheckDiscardAchievements();
}
