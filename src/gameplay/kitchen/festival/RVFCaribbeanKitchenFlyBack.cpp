// The festival truck's flight home: a held item the release could not place
// flies back to where it was taken (the shared flight,
// kitchen/shared/FlyHome.h), and its landing finishes the hold: the source
// shows again at its place (the glass at its tap, an appetizer plate with
// its topping), a copy is destroyed, an oxtail goes back onto its pan, and
// the put-down sound of its kind plays. An item the player caught and
// dragged during its flight is decided once more where it lands: on a
// main-dish plate, a customer or the dust bin.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/festival/RVFCaribbeanTouch.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

using namespace rvftouch;

namespace {

// The held source shown at its place as it stood, its picture on.
void ShowSource(K& k) {
  // itemSelected itself stays set: the caller clears it afterwards where the hold is over. With no
  // source there is nothing to show.
  if (GameObject* source = k.itemSelected.get()) {
    source->SetActive(true);
    SetSpriteOn(source, true);
  }
}

// What the landed item was, read before the hold ends.
enum class Kind { None, Dish, Ingredient, Product };
// The id is filled in for an ingredient or a product only; a dish and an unknown item keep -1.
struct Landed {
  Kind kind = Kind::None;
  int id = -1;
};
// The dish record is tested first, so an item that also carries ingredient or product details
// still counts as a dish.
Landed KindOf(const GameObject* held) {
  if (held->GetComponent<ProductManager>() != nullptr) return {Kind::Dish, -1};
  if (auto* ingredient = held->GetComponent<IngredientDetails>()) return {Kind::Ingredient, ingredient->ID};
  if (auto* product = held->GetComponent<ProductDetails>()) return {Kind::Product, product->ID};
  return {};
}

}  // namespace

// Works in three stages: the source and the callout get their resting look back, the item is
// decided on where it lies, and the put-down sound plays from what was noted before that decision.
void RVFCaribbeanKitchenManager::OnMouseUpCustom1() {
  doScale = false;
  // Runs before the check for a held item, so the source gets its look back even when the hand is
  // already empty.
  if (GameObject* source = itemSelected.get()) {
    const std::string& name = source->name();
    GameObject* place = engine::ParentOf(source);
    if (name == "Item") {
      source->SetActive(true);
      SetSpriteOn(place, true);
    } else if (name == "Main Beverage" && place != nullptr) {
      Show(ChildAt(source, Phase()), true);
      Show(ChildNamed(place, "Shadow"), true);
      PlaySfx(SoundState::SFX_GLASS_RETURN);
    } else if (Contains(name, "AppetizerPlate_0_") || Contains(name, "AppetizerPlate_1_")) {
      // Each plate checks for its own product id. If the record holds another, the plate's picture
      // returns but its child 0, the portion carrying the topping, stays as it is.
      const bool barbie = Contains(name, "AppetizerPlate_0_");
      PlaySfx(barbie ? SoundState::SFX_PLATE_PUT_DOWN : SoundState::SFX_ASIAN_PLATE_DROP);
      SetSpriteOn(source, true);
      auto* record = source->GetComponent<ProductManager>();
      if (record != nullptr && record->productID == (barbie ? BFJS : SJFR)) Show(ChildAt(source, 0), true);
    }
  }
  GameObject* held = selectedObject.get();
  if (held == nullptr) return;
  streetkitchen::RestPlates(*this);
  // Only x and y were scaled, so z keeps its value. Clearing the record stops a later landing from
  // restoring the same callout again.
  if (engine::Transform* callout = scaledObj.objTransform.get()) {
    callout->set_localScale({scaledObj.originalScale, scaledObj.originalScale, callout->localScale().z});
    scaledObj = ScaledDeliveryItems{};
  }
  // Read now because the branches below may drop or destroy the held item, and the sounds at the
  // end still need its kind and id.
  const Landed landed = KindOf(held);

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      // Without a hit the name is empty and matches none of the targets below.
      GameObject* hit = KitchenPointerRay::HitUnderItem(held, hit1, streetkitchen::kReleaseRayLength);
      const std::string name = hit ? hit->name() : std::string();
      if (name == "BG Overlay") return;
      if (Contains(name, "MainDishPlate_")) {
        // An item with its source still selected is not offered to the plate: the source shows
        // again and the held item is dropped.
        if (isItemSelected) {
          ShowSource(*this);
          itemSelected = nullptr;
          isItemSelected = false;
          streetkitchen::Hand::Of(*this).Drop();
        } else {
          PutSelectedToTarget1(hit->transform(), 0);
        }
      } else if (!Contains(held->name(), "CookedOxtail")) {
        if (Contains(name, "Customer")) {
          auto* customer = hit->GetComponent<MoveCustomer>();
          GameObject* item = held;
          // A bare ingredient has neither record and so cannot be served.
          const bool servable =
              item->GetComponent<ProductManager>() != nullptr || item->GetComponent<ProductDetails>() != nullptr;
          // A customer still walking in or already leaving is not served.
          if (customer != nullptr && !customer->isComing && !customer->isGoing && canMatchWithCustomers && servable &&
              itemSelected)
            CheckProduct(hit->transform(), itemSelected->transform());
          // Cleared whatever the customer answered, so one landing gives one try at serving.
          canMatchWithCustomers = false;
          if (matched) {
            ResetCustomerOrderScale();
            streetkitchen::RestoreCustomerFigures(scaleCustomers);
            customerScaledObj = nullptr;
          } else {
            ShowSource(*this);
            isItemSelected = false;
            resetSelected1();
          }
          matched = false;
        } else if (Contains(name, "DustBin")) {
          // For a thing it takes, the bin sets wrongDelivery to false, which silences the put-down
          // sound below.
          HandleDustBin();
        } else if (selectedObject) {
          isItemSelected = false;
          resetSelected1();
        }
      }
    } else {
      resetSelected1();
      if (isItemSelected) {
        isItemSelected = false;
        canMatchWithCustomers = false;
      }
      // A source still held shows again and is dropped.
      ShowSource(*this);
      // Cleared only after ShowSource has read it; the other way round the source would not be
      // shown.
      itemSelected = nullptr;
      canMatchWithCustomers = false;
    }
  }

  moved = false;
  matched = false;
  // A delivery that went through makes no put-down sound. The flag is true again at the end, ready
  // for the next hold.
  if (wrongDelivery) {
    switch (landed.kind) {
      case Kind::Dish:
        if (playPlatePutDownSound) PlaySfx(SoundState::SFX_PLATE_PUT_DOWN);
        break;
      case Kind::Product:
        if (landed.id == S) PlaySfx(SoundState::SFX_GLASS_RETURN);
        if (IsSweet(landed.id)) PlaySfx(SoundState::SFX_PICK2);
        break;
      case Kind::Ingredient:
        // A range test: it relies on the truck's ingredient ids lying between these two.
        if (landed.id >= Caribbean_Oxtail && landed.id <= Caribbean_FishTea && shouldPlaySFX)
          PlaySfx(SoundState::SFX_PICK2);
        break;
      case Kind::None:
        break;
    }
  }
  shouldPlaySFX = false;
  playPlatePutDownSound = false;
  wrongDelivery = true;
}

// Offers the held ingredient to the dish that is child 0 of the target. The composition's answer
// is read from the plate's matched flag: taken, the held item is used up; refused, it settles back
// through resetSelected1. Without a held item or a dish record nothing changes.
void RVFCaribbeanKitchenManager::PutSelectedToTarget1(engine::Transform* target, int plateType) {
  GameObject* held = selectedObject.get();
  GameObject* item = ChildAt(target ? target->gameObject() : nullptr, 0);
  auto* plate = engine::IsAlive(item) ? item->GetComponent<ProductManager>() : nullptr;
  if (held == nullptr || plate == nullptr) return;
  auto* ingredient = held->GetComponent<IngredientDetails>();
  const bool offered = ingredient != nullptr && !plate->Contains(ingredient->ID) && plate->canPutIngredients &&
                       CheckIngredientIds(item, ingredient->ID);
  if (offered) PlateComposition::SetPlateItemForRVFCaribbeanStreet(*plate, ingredient->ID, plateType);
  // The source is restored before the outcome is looked at, since the hold ends either way.
  if (GameObject* source = itemSelected.get()) {
    if (source->name() == "Item") {
      source->SetActive(true);
      SetSpriteOn(engine::ParentOf(source), true);
    }
    SetSpriteOn(source, true);
    itemSelected = nullptr;
  }
  canMatchWithCustomers = false;
  isItemSelected = false;
  moved = false;
  // Nothing was taken: the plate's contents make no dish with it.
  if (!offered || !plate->matched) {
    resetSelected1();
    plate->matched = false;
    return;
  }
  // The oxtail belongs to its pan and is no copy, so it is not dropped: the pan starts over, and
  // the oxtail returns to itemPos without a picture, ready for the next use.
  if (held->name() == "CookedOxtail") {
    if (auto* pan = ParentComponent<FryingPanDetails>(held)) {
      pan->ResetAfterPuttingInRightPlace();
      SetSpriteOn(pan->gameObject(), false);
    }
    held->transform()->set_position(itemPos);
    streetkitchen::SetSprite(held, nullptr);
    streetkitchen::Hand::Of(*this).RestoreScale();
    streetkitchen::Hand::Of(*this).LetGo();
  } else if (held->name() != "BurntOxtail") {
    streetkitchen::Hand::Of(*this).Drop();
  }
  // Lowered again so that the next offer to this plate starts unanswered.
  plate->matched = false;
}

// The shared ending for a plain landing, a refusal by a plate or customer, and a release over no
// known target.
void RVFCaribbeanKitchenManager::resetSelected1() {
  streetkitchen::SettleOnArrival(*this, kOxtail, SoundState::SFX_MEX_COSTER);
}
