// The bubble-tea kitchen's dust bin: the held thing thrown away at its cost
// (a juice or topping at its ingredient's bought price, a boba at a fixed
// price, a fortune cookie, pretzel or merchandise piece at its product
// price, a glass's drink at what it is worth so far) and its station put
// back as after a use: the juice maker free for a new juice, the steamer
// slot empty (refilled by the auto-cooker), the tray's cookie gone, the
// pretzel slot empty, the glass place free. The press on the bin, the
// release over it and the end of a flight home over it share it.
//
// The charge (the super-chef like, the bin's sound, the discard counters and
// the deduction) and the fortune-cookie row are every street's:
// kitchen/shared/DustBinCharge.h and DustBinStations.h.
//
// Main thread only.

#include <string>

#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaTouch.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/StationBits.h"

namespace {

using namespace bubbleteatouch;

// A thrown boba costs the same whatever the ingredients' prices.
constexpr int kBobaCharge = 3;

int PriceOf(const engine::GameObject* go) {
  auto* details = engine::IsAlive(go) ? go->GetComponent<ProductDetails>() : nullptr;
  return details != nullptr ? details->price : 0;
}

// A glass's drink thrown: worth the glass's base price while empty, else what
// its layers made it; the glass place is free again.
template <class Charge>
void ThrowDrink(K& k, engine::GameObject* held, const Charge& charge) {
  engine::GameObject* drink = k.itemSelected.get();
  const auto* copy = held->GetComponent<ProductManager>();
  auto* record = drink->GetComponent<ProductManager>();
  const bool empty = copy == nullptr || copy->ingredientIDs.empty();
  const int price = empty ? K::UpgradeLevels().BoughtCapacity(K::kGlassEntry) : record ? record->productPrice : 0;
  streetkitchen::SetSprite(drink, nullptr);
  drink->SetActive(true);
  if (record != nullptr) record->isjuicefilled = false;
  streetkitchen::HideChildren(drink);
  SetSpriteOn(drink, true);
  SetSpriteOn(engine::ParentOf(drink), true);
  charge(price);
  if (auto* place = streetkitchen::ParentComponent<PlateDetails>(drink)) place->ResetPlate();
  if (record != nullptr) record->Reset();
  streetkitchen::ForgetThrownCopy(k);
}

// The held source forgotten and the copy used up, as after a serve.
void ForgetSourceAndCopy(K& k) {
  SetSpriteOn(k.itemSelected.get(), true);
  streetkitchen::ForgetThrownCopy(k);
}

void Throw(K& k, engine::GameObject* held) {
  auto charge = streetkitchen::BeginKitchenThrow(k);
  const std::string name = held->name();
  if (const K::Juice* juice = JuiceIn(name)) {
    streetkitchen::SetSprite(held, nullptr);
    FreeJuiceMaker(k);
    charge(streetkitchen::IngredientPrice(K::kStreet, juice->entry));
    streetkitchen::Hand::Of(k).Drop();
  } else if (Contains(name, "Fruit_Garnish_" + std::to_string(K::IngredientLevel(K::kFruitGarnishEntry)))) {
    charge(streetkitchen::IngredientPrice(K::kStreet, K::kFruitGarnishEntry));
    streetkitchen::SetSprite(held, nullptr);
    streetkitchen::Hand::Of(k).Drop();
  } else if (Contains(name, "WhippedCream_" + std::to_string(K::IngredientLevel(K::kWhippedCreamEntry)))) {
    charge(streetkitchen::IngredientPrice(K::kStreet, K::kWhippedCreamEntry));
    streetkitchen::SetSprite(held, nullptr);
    streetkitchen::Show(k.whipperedcreamSpoonOnIcecream.get(), true);
    streetkitchen::Hand::Of(k).Drop();
  } else if (Contains(name, "Boba_")) {
    charge(kBobaCharge);
    UseBoba(name);
    streetkitchen::Hand::Of(k).Drop();
  } else if (Contains(name, "SpecialItem2")) {
    if (streetkitchen::ThrowProductCopy(held, k.itemSelected.get(), k.scoreDeduction.get(),
                                        k.scoreDeductionAnimator.get()))
      ForgetSourceAndCopy(k);
  } else if (Contains(name, "Pretzel")) {
    charge(PriceOf(ChildAt(held, 0)));
    streetkitchen::Show(k.itemSelected.get(), false);
    ForgetSourceAndCopy(k);
  } else if (Contains(name, "Baloon_") || Contains(name, "Popcorn_") || Contains(name, "Lolipop_") ||
             Contains(name, "Cup_")) {
    charge(PriceOf(held));
    streetkitchen::ForgetThrownCopy(k);
  } else if (Contains(name, "Item") && engine::IsAlive(k.itemSelected.get())) {
    ThrowDrink(k, held, charge);
  }
}

}  // namespace

void BubbleTeaKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this, held);
}
