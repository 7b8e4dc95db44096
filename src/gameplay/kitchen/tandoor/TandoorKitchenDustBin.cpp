// The tandoor kitchen's dust bin: the held item thrown away at its cost and
// its station put back as after a serve: a raw dough, skewer or side-dish
// scoop copy gone, a lassi's dispenser filling again, a cut naan gone from
// its slicer plate, a halwa gone from the tray, a baked or burnt item's oven
// slot emptied, a plate emptied. A press on the bin, a release over it and
// the end of a flight over it share it. Anything else is not thrown away and
// stays in the hand.
//
// The charge itself (the super-chef like, the bin's sound, the discard
// counters and the deduction) is every street's: kitchen/shared/DustBinCharge.h.
// Ingredients are charged at the levels bought, also in super-chef levels.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using streetkitchen::Contains;
using streetkitchen::SpriteNameOf;
using K = TandoorKitchenManager;

// The supplies and scoops a copy is taken of, by the stem of their names
// (followed by the level played), in the order the bin tells them apart.
struct Supply {
  const char* stem;
  int entry;
};
constexpr Supply kSupplies[] = {{"ButterChickenPicker_", K::kButterChickenEntry},
                                {"BiryaniPicker_", K::kBiriyaniEntry},
                                {"RaitaPicker_", K::kRaitaEntry},
                                {"RawNaan_", K::kNaanEntry},
                                {"RawTandoorSkewer_", K::kChickenEntry}};

// Whether the name is a supply's at the level played.
bool IsSupplyName(const std::string& name) {
  for (const Supply& s : kSupplies)
    if (Contains(name, s.stem + std::to_string(K::IngredientLevel(s.entry)))) return true;
  return false;
}
// The ingredient entry that prices a supply's copy: the first stem the name holds.
int SupplyEntry(const std::string& name) {
  for (const Supply& s : kSupplies)
    if (Contains(name, s.stem)) return s.entry;
  return K::kNaanEntry;
}

int PriceOf(const GameObject* go) {
  auto* record = go ? go->GetComponent<ProductDetails>() : nullptr;
  return record ? record->price : 0;
}

void RaiseTrashed() { Global::set_NoTranshedItem(Global::NoTranshedItem() + 1); }

class Throw : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN(GameObject* held)

  void OvenItem(int entry);
  void Plate(GameObject* held);
};

void Throw::Run(GameObject* held) {
  auto charge = streetkitchen::BeginKitchenThrow(k_);
  streetkitchen::Hand hand = streetkitchen::Hand::Of(k_);
  const std::string name = held->name();
  const std::string picture = SpriteNameOf(held);
  GameObject* source = k_.itemSelected.get();

  if (IsSupplyName(name)) {
    streetkitchen::SetSprite(held, nullptr);
    charge(streetkitchen::IngredientPrice(K::kStreet, SupplyEntry(name)));
    hand.Drop();
  } else if (name == "Main Beverage") {
    charge(PriceOf(held));
    streetkitchen::ThrowDrink(source);
    streetkitchen::ForgetThrownCopy(k_);
  } else if (Contains(name, "Appetizer")) {
    // A cut naan: off its slicer plate, which frees the slicer once both are gone.
    charge(streetkitchen::IngredientPrice(K::kStreet, K::kNaanEntry));
    streetkitchen::SetSpriteOn(source, true);
    engine::SetShown(source, false);
    k_.itemSelected = nullptr;
    hand.Drop();
    RaiseTrashed();
  } else if (Contains(name, "SpecialItem1") || Contains(name, "SpecialItem2")) {
    charge(PriceOf(held));
    streetkitchen::ThrowTrayPiece(source, /*dessertTray=*/!Contains(name, "SpecialItem1"));
    streetkitchen::ForgetThrownCopy(k_);
  } else if (Contains(name, "Item") && source) {
    if (Contains(picture, "CookedNaan_") || Contains(picture, "CookedtandooriChicken_")) {
      const bool chicken = !Contains(picture, "CookedNaan_") && Contains(picture, "CookedtandooriChicken_");
      OvenItem(chicken ? K::kChickenEntry : K::kNaanEntry);
    } else if (Contains(picture, "OvenBurnt") || Contains(picture, "BurntTandooriChicken")) {
      const bool chicken = !Contains(picture, "OvenBurnt") && Contains(picture, "BurntTandooriChicken");
      OvenItem(chicken ? K::kChickenEntry : K::kNaanEntry);
    } else {
      Plate(held);
    }
  }
  // Anything else is not thrown away and stays in the hand.
}

// A baked or burnt naan or skewer: its oven slot empties for the next one.
void Throw::OvenItem(int entry) {
  streetkitchen::ChargeDiscard(k_.scoreDeduction.get(), k_.scoreDeductionAnimator.get(),
                               streetkitchen::IngredientPrice(K::kStreet, entry));
  if (auto* oven = streetkitchen::ParentComponent<PizzaOven>(k_.itemSelected.get()))
    oven->ResetAfterPuttingInRightPlace();
  streetkitchen::Hand::Of(k_).Drop();
  k_.itemSelected = nullptr;
  k_.isItemSelected = false;
  RaiseTrashed();
}

// A plate: emptied and drawn as an empty serving plate of the level bought,
// its place free, charged at the plate's price; only a plate that held food
// counts as a trashed item.
void Throw::Plate(GameObject* held) {
  GameObject* plate = k_.itemSelected.get();
  auto* dish = plate->GetComponent<ProductManager>();
  auto* copyDish = held->GetComponent<ProductManager>();
  const int price = dish ? dish->productPrice : copyDish ? copyDish->productPrice : 0;
  if (engine::ShownSelf(streetkitchen::ChildAt(plate, 0)) || engine::ShownSelf(streetkitchen::ChildAt(plate, 1)))
    RaiseTrashed();
  streetkitchen::HideChildren(plate);
  plate->SetActive(false);
  streetkitchen::SetSprite(
      plate, streetkitchen::SpriteAt(k_.tandoorServingPlateSprite, K::BoughtApplianceLevel(K::kPlateEntry)));
  streetkitchen::SetSpriteOn(plate, true);
  streetkitchen::ChargeDiscard(k_.scoreDeduction.get(), k_.scoreDeductionAnimator.get(), price);
  if (auto* place = streetkitchen::ParentComponent<PlateDetails>(plate)) place->ResetPlate();
  if (dish) dish->Reset();
  k_.EnableItem();
  streetkitchen::Hand::Of(k_).Drop();
}

}  // namespace

void TandoorKitchenManager::HandleDustBin() {
  if (GameObject* held = selectedObject.get()) Throw(*this).Run(held);
  streetkitchen::CheckDiscardAchievements();
}
