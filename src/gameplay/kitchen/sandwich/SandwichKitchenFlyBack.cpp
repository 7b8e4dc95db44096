// The sandwich kitchen's fly-back: a held copy the release could not place
// flies in a straight line back to where it was taken (the shared flight,
// kitchen/shared/FlyHome.h), and its landing finishes the hold: the copy is
// destroyed, the source item shows again on its station (a grill's sandwich
// back on its slot) and a sandwich makes its put-down sound. A copy the
// player caught and dragged during its flight is decided once more where it
// landed. While the level's result screen is the current screen the copy
// flies home more closely and, once there, is only hidden.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/kitchen/sandwich/SandwichTouch.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/level/session/GameManager.h"

using namespace sandwichtouch;

namespace {

// The landing ray runs from depth -5 over this many units.
constexpr float kLandingRayLength = 5.0f;
// The result screen's flight ends this close to the return point.
constexpr float kResultScreenArrival = 0.1f;

// A copy caught on its way home and dropped where it fits nothing: the copy
// goes, and its source shows again where it was. The copy goes first, so
// that a grill's sandwich is back on its slot (no longer in the hand) before
// it shows; and the source is forgotten: left behind, it would be taken for
// the source of the next topping picked up.
void ReturnHeldSource(K& k) {
  if (k.selectedObject) k.resetSelected1();
  ShowSourceAgain(k);
}

// The copy caught and dragged during its flight, decided under where it
// landed (`hit`).
void DecideCaught(K& k, engine::GameObject* hit) {
  const std::string name = hit->name();
  if (Contains(name, "Plate") && !Contains(name, "PlateChunk")) {
    if (!k.selectedObject) return;
    if (k.isItemSelected) {
      // Only a release puts a held sandwich on a plate.
      ReturnHeldSource(k);
    } else {
      k.PutSelectedToTarget1(hit->transform());
    }
  } else if (Contains(name, "Quesadilla")) {
    // Nothing lands there.
  } else if (Contains(name, "Customer")) {
    auto* customer = hit->GetComponent<MoveCustomer>();
    engine::GameObject* held = k.selectedObject.get();
    const bool servable = held != nullptr && !IsToppingCopy(held->name());
    if (customer != nullptr && !customer->isComing && !customer->isGoing && k.canMatchWithCustomers && servable &&
        k.itemSelected)
      k.CheckProduct(hit->transform(), k.itemSelected->transform());
    k.canMatchWithCustomers = false;
    if (k.matched) {
      k.ResetCustomerOrderScale();
      streetkitchen::RestoreCustomerFigures(k.scaleCustomers);
      k.customerScaledObj = nullptr;
    } else {
      ReturnHeldSource(k);
    }
    k.matched = false;
  } else if (Contains(name, "DustBin")) {
    k.HandleDustBin();
  } else {
    ReturnHeldSource(k);
  }
}

// The normal landing: the copy goes and its source shows again in place.
void Land(K& k) {
  if (k.selectedObject) k.resetSelected1();
  if (k.isItemSelected) {
    k.isItemSelected = false;
    k.canMatchWithCustomers = false;
    if (engine::GameObject* source = k.itemSelected.get()) {
      if (Contains(source->name(), "SpecialItem2")) {
        ShowCookieShadowAgain(/*hideNext=*/true);
        PlaySfx(SoundState::SFX_PICK1);
      }
    }
  }
  // A source gone on the way (its station was taken down) ends the hold all
  // the same, with nothing to show again.
  ShowSourceAgain(k);
  k.canMatchWithCustomers = false;
}

}  // namespace

void SandwichKitchenManager::OnMouseUpCustom1() {
  doScale = false;
  if (engine::GameObject* source = itemSelected.get()) {
    engine::GameObject* holder = engine::ParentOf(source);
    if (source->name() == "Main Beverage" && streetkitchen::ChildNamed(holder, "Shadow") != nullptr)
      PlaySfx(SoundState::SFX_GLASS_RETURN);
    if (source->name() == "Appetizer" && holder != nullptr) PlaySfx(SoundState::SFX_SOUP_RETURN);
  }
  if (!selectedObject) {
    streetkitchen::BeginArrival(*this);
    return;
  }
  ResetPlateScale();
  streetkitchen::BeginArrival(*this);
  const bool sandwich = ComponentOf<ProductManager>(selectedObject.get()) != nullptr;

  // A level that is over keeps the hold as it is for the reset between levels.
  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (!moved) {
      Land(*this);
    } else if (engine::GameObject* hit =
                   KitchenPointerRay::HitUnderItem(selectedObject.get(), hit1, kLandingRayLength)) {
      // A popup's backdrop holds the copy where it is.
      if (hit->name() == "BG Overlay") return;
      DecideCaught(*this, hit);
    }
  }

  streetkitchen::EndArrivalWith(
      *this, [this] { ShowRefillWhenOut(*this); },
      [&] {
        if (sandwich && playPlatePutDownSound) PlaySfx(SoundState::SFX_PLATE_PUT_DOWN);
      });
}

void SandwichKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  engine::GameObject* item = ChildAt(plate != nullptr ? plate->gameObject() : nullptr, 0);
  auto* record = ComponentOf<ProductManager>(item);
  if (auto* ingredient = ComponentOf<IngredientDetails>(selectedObject.get()); ingredient != nullptr && record)
    PlateComposition::SetPlateItemsForSandwichStreet(*record, ingredient->ID);
  streetkitchen::FinishToppingOnPlate(*this, record);
}

void SandwichKitchenManager::resetSelected1() {
  if (isItemSelected) {
    if (auto* slot = ParentComponent<FryingPanDetails>(itemSelected.get())) slot->ResetAfterPuttingInWrongPlace();
  }
  streetkitchen::Hand::Of(*this).Drop();
  ResetPlateScale();
}

engine::Routine SandwichKitchenManager::ResetTraverseBack() {
  streetkitchen::FlyHomeOptions options;
  options.arrivalDistance = kResultScreenArrival;
  return streetkitchen::FlyHome(
      *this, selectedObject, destinationPos,
      [this] {
        // The copy stays, hidden, until the reset between levels clears the hand.
        engine::SetShown(selectedObject.get(), false);
        EnableItem();
      },
      options);
}

void SandwichKitchenManager::ResetItemBack() {
  streetkitchen::StartFlightHome(*this, flyBackRoutine_, ResetTraverseBack());
}
