// The festival truck's dust bin: the held thing thrown away at its cost and
// its station put back as after a use. An oxtail (cooked or burnt) costs the
// oxtail's price and goes back to free its pan; a picked ingredient costs
// its own price; the sorrel, an appetizer plate or a sweet costs what the
// carried copy is worth and its tap, plate or tray readies the next; a
// plate's or bowl's dish costs what the dish is worth, the plate is emptied
// and taken off the counter (a bowl comes back at once, ready). Anything
// else is not thrown.
//
// The charge is shown on the level's deduction label and taken off the
// level's coins (streetkitchen::ShowDeduction); the hearts a level is won on
// are the customers' and are not touched. The truck counts no discard
// achievement.
//
// Main thread only.

#include <string>

#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/festival/RVFCaribbeanTouch.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "state/global/Global.h"

using namespace rvftouch;

namespace {

int ProductPriceOf(const GameObject* go) {
  auto* details = engine::IsAlive(go) ? go->GetComponent<ProductDetails>() : nullptr;
  return details != nullptr ? details->price : 0;
}

int DishPriceOf(const GameObject* go) {
  auto* record = engine::IsAlive(go) ? go->GetComponent<ProductManager>() : nullptr;
  return record != nullptr ? record->productPrice : 0;
}

}  // namespace

void RVFCaribbeanKitchenManager::HandleDustBin() {
  GameObject* held = selectedObject.get();
  if (held == nullptr) return;
  const std::string name = held->name();
  const bool takes = IsOxtail(name) || PickedIngredient(name) >= 0 || name == "Main Beverage" ||
                     Contains(name, "AppetizerPlate_0_") || Contains(name, "AppetizerPlate_1_") ||
                     Contains(name, "MerchandisePicker_") || (Contains(name, "Item") && itemSelected);
  if (!takes) {
    // Not something the bin takes: it goes home, uncharged.
    shouldMove = true;
    return;
  }
  streetkitchen::BeginThrow();
  wrongDelivery = false;
  auto charge = [this](int price) {
    streetkitchen::ShowDeduction(scoreDeduction.get(), scoreDeductionAnimator.get(), price);
  };
  streetkitchen::Hand hand = streetkitchen::Hand::Of(*this);

  if (IsOxtail(name)) {
    charge(IngredientPriceAtItsLevel(Caribbean_Oxtail));
    // The oxtail is not lost to its pan: it goes back, and the pan starts over.
    held->transform()->set_position(itemPos);
    held->set_name("Raw_Ingredient");
    if (auto* pan = ParentComponent<FryingPanDetails>(held)) {
      pan->ResetAfterPuttingInRightPlace();
      SetSpriteOn(pan->gameObject(), false);
    }
    hand.RestoreScale();
    hand.LetGo();
    return;
  }
  if (const int ingredient = PickedIngredient(name); ingredient >= 0) {
    charge(IngredientPriceAtItsLevel(ingredient));
    streetkitchen::SetSprite(held, nullptr);
    hand.Drop();
    return;
  }
  if (name == "Main Beverage") {
    charge(ProductPriceOf(held));
    streetkitchen::PutBackServedGlass(itemSelected);
  } else if (Contains(name, "AppetizerPlate_0_") || Contains(name, "AppetizerPlate_1_")) {
    charge(DishPriceOf(held));
    if (GameObject* plate = itemSelected.get()) {
      plate->SetActive(false);
      SetSpriteOn(plate, true);
      if (auto* record = plate->GetComponent<ProductManager>()) record->Reset();
      Show(ChildAt(plate, 0), false);
    }
  } else if (Contains(name, "MerchandisePicker_")) {
    charge(ProductPriceOf(held));
  } else {
    GameObject* source = itemSelected.get();
    GameObject* place = engine::ParentOf(source);
    charge(DishPriceOf(source));
    streetkitchen::HideChildren(source);
    source->SetActive(false);
    SetSpriteOn(source, true);
    SetSpriteOn(place, true);
    if (auto* details = place ? place->GetComponent<PlateDetails>() : nullptr) details->ResetPlate();
    if (auto* record = source->GetComponent<ProductManager>()) record->Reset();
    // A bowl is the counter's own: it comes back empty and ready.
    if (place != nullptr && Contains(place->name(), "SideDishPlate_")) {
      source->SetActive(true);
      if (auto* record = source->GetComponent<ProductManager>()) record->canPutIngredients = true;
    }
    hand.Drop();
    itemSelected = nullptr;
    isItemSelected = false;
    return;
  }
  itemSelected = nullptr;
  isItemSelected = false;
  hand.Drop();
  canMatchWithCustomers = false;
}
