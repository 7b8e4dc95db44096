// The Brazil kitchen's dust bin: the held item thrown away at its cost, its
// station put back as after a serve: a pot back at its stove slot (emptied
// for the next) or its warmer slot (free again), a side copy gone, an
// acaraje used up on its fryer plate, a lemonade dispenser filling again, a
// shrimp bowl used up, a papaya-cream piece gone from the tray, a plate
// emptied. A press on the bin, a release over it and the end of a flight
// over it share it. Anything else is not thrown away and stays in the hand.
//
// What each costs is the street's own: a pot the cooked feijoada's price, a
// salsa or chard its own price (orange slices nothing), an acaraje the
// pork's price, a product its own price, a plate its dish's price. The
// charge itself (the super-chef like, the bin's sound, the discard counters
// and the deduction) is every street's: kitchen/shared/DustBinCharge.h.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"
#include "gameplay/kitchen/brazil/BrazilTouch.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinCopies.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/PanItems.h"

namespace {

using namespace braziltouch;

int ProductPriceOf(const engine::GameObject* copy) {
  auto* record = copy->GetComponent<ProductDetails>();
  return record != nullptr ? record->price : 0;
}

int IngredientPrice(int entry) { return streetkitchen::IngredientPrice(K::kStreet, entry); }

void Throw(K& k, engine::GameObject* held) {
  auto charge = streetkitchen::BeginKitchenThrow(k);
  streetkitchen::Hand hand = streetkitchen::Hand::Of(k);
  const std::string name = held->name();
  engine::GameObject* source = k.itemSelected.get();

  if (IsPotName(name)) {
    // The pot itself is never thrown away: it stays with its station.
    charge(IngredientPrice(K::kFejioadaEntry));
    FryingPanDetails* stove = StoveSlotOf(held);
    const bool fromWarmer = OnWarmerSlot(held);
    streetkitchen::ReturnThrownFromPanOrWarmer(held, k.itemPos);
    if (stove != nullptr) {
      SetSpriteOn(stove->gameObject(), false);
      held->set_name("Raw_Ingredient");
    } else if (fromWarmer) {
      held->set_name("Cooked Ingredient");
    }
    hand.LetGo();
  } else if (IsSideName(name)) {
    charge(Contains(name, "Salsa_")   ? IngredientPrice(K::kSalsaEntry)
           : Contains(name, "Chard_") ? IngredientPrice(K::kChardEntry)
                                      : 0);
    streetkitchen::SetSprite(held, nullptr);
    hand.Drop();
  } else if (name == "Main Beverage") {
    charge(ProductPriceOf(held));
    streetkitchen::ThrowDrink(source);
    streetkitchen::ForgetThrownCopy(k);
  } else if (Contains(name, "Acaraje_")) {
    charge(IngredientPrice(K::kPorkEntry));
    streetkitchen::SetSprite(held, nullptr);
    UseUpAcaraje(k, name);
    hand.Drop();
  } else if (Contains(name, "Crumpet")) {
    // The shrimp bowl is used up.
    charge(ProductPriceOf(held));
    engine::SetShown(source, false);
    streetkitchen::ForgetThrownCopy(k);
  } else if (Contains(name, "SpecialItem2")) {
    charge(ProductPriceOf(held));
    streetkitchen::ThrowTrayPiece(source, /*dessertTray=*/true);
    streetkitchen::ForgetThrownCopy(k);
  } else {
    // The plate's dish draws the plate itself: emptied, it keeps the picture.
    streetkitchen::ThrowHeldPlateDish(k, name, /*keepPicture=*/true);
  }
  // Anything else is not thrown away and stays in the hand.
}

}  // namespace

void BrazilKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this, held);
  streetkitchen::CheckDiscardAchievements();
}
