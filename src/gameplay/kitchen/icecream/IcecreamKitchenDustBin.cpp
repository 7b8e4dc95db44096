// The ice-cream kitchen's dust bin: the held thing thrown away at its cost
// (a topping or a candy-floss cone at its bought price, a smoothie or a cake
// pop at its product price, an ice cream at its dish price) and its station
// put back as after a serve: the candy-floss maker's cone used up, the
// glass's dispenser refilling, the tray's piece gone, the cone's holder
// emptied. The press on the bin, the release over it and the end of a
// flight home over it share it.
//
// The charge (the super-chef like, the bin's sound, the discard counters and
// the deduction) and the smoothie and cake-pop rows are every street's:
// kitchen/shared/DustBinCharge.h and DustBinStations.h.
//
// Main thread only.

#include <string>

#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "state/global/Global.h"

namespace {

using K = IcecreamKitchenManager;
using streetkitchen::Contains;

// Thrown smoothies are counted for the mission when they came from the
// first dispenser.
constexpr int kCountedDispenser = 0;

void Throw(K& k, engine::GameObject* held) {
  auto charge = streetkitchen::BeginKitchenThrow(k);
  const std::string name = held->name();
  if (const K::Topping* topping = K::ToppingNamed(name)) {
    charge(streetkitchen::IngredientPrice(K::kStreet, topping->entry));
    if (auto* look = streetkitchen::SpriteOf(held)) look->set_sprite(nullptr);
    k.DropSelection();
  } else if (Contains(name, "CandyFlawsCone_")) {
    charge(streetkitchen::IngredientPrice(K::kStreet, K::kCandyFlossConeEntry));
    engine::GameObject* cone = K::CandyFlossConeFor(name);
    streetkitchen::Show(cone, false);
    K::ShowCandyFlossConePictures(cone);
    k.DropSelection();
    // The auto-cooker makes a new cone for the one thrown away.
    if (Global::isAutoCookerEnabledForIceCream()) k.StartCandyFlossMaker();
  } else if (name == "Main Beverage") {
    const auto* dispenser =
        engine::IsAlive(k.itemSelected.get()) ? k.itemSelected->GetComponent<BeverageDispenser>() : nullptr;
    if (dispenser && dispenser->ID == kCountedDispenser)
      Global::set_NoOfIceCreamsSmoothieInTheRecycleBin(Global::NoOfIceCreamsSmoothieInTheRecycleBin() + 1);
    streetkitchen::ThrowProductCopy(held, k.itemSelected.get(), k.scoreDeduction.get(), k.scoreDeductionAnimator.get());
    streetkitchen::ForgetThrownCopy(k);
  } else if (!Contains(name, "SpecialItem2") && Contains(name, "Item")) {
    engine::GameObject* cone = k.itemSelected.get();
    if (!engine::IsAlive(cone)) return;  // nothing stood behind the copy: nothing is thrown
    const auto* record = cone->GetComponent<ProductManager>();
    charge(record ? record->productPrice : 0);
    // The copy goes first: emptying the holder lets go of the hand.
    k.DropSelection();
    k.ResetIceCremCone(cone->transform());
  } else if (streetkitchen::ThrowProductCopy(held, k.itemSelected.get(), k.scoreDeduction.get(),
                                             k.scoreDeductionAnimator.get())) {
    streetkitchen::ForgetThrownCopy(k);
  }
}

}  // namespace

void IcecreamKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this, held);
  streetkitchen::CheckDiscardAchievements();
}
