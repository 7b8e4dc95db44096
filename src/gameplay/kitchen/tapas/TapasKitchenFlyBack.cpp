// The tapas kitchen's flight home: a held item the release could not place
// flies in a straight line back to where it was taken (the shared flight,
// kitchen/shared/FlyHome.h), and its landing finishes the hold: a fried item
// goes back onto its pan (which goes on cooking it) or its warmer slot, a
// copy is destroyed and its source shows again, and the put-down sound of
// its kind plays. An item the player caught and dragged during its flight
// is decided once more where it landed. A flight whose item is gone on the
// way (thrown away, served, its station taken down) ends without landing.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/WarmerKeep.h"
#include "gameplay/kitchen/tapas/TapasKitchenManager.h"
#include "gameplay/kitchen/tapas/TapasTouch.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace {

using namespace tapastouch;

// The put-down sound of a landed item, when nothing was served or thrown
// since the release: a dish whose plate was picked up, a Fresca set back on
// its dispenser, a croquette plate, a cake piece, a dragged topping.
void PlayLandingSound(const K& k, const streetkitchen::ArrivalKind& kind) {
  using Is = streetkitchen::ArrivalKind::Is;
  if (kind.is == Is::Dish) {
    if (k.playPlatePutDownSound) PlaySfx(SoundState::SFX_PLATE_PUT_DOWN);
  } else if (kind.is == Is::Product) {
    if (K::IsFresca(kind.id)) {
      PlaySfx(SoundState::SFX_MAIN_BEVERAGE_DELIVERY);
      PlaySfx(SoundState::SFX_GLASS_RETURN);
    } else if (K::IsCroquette(kind.id)) {
      PlaySfx(SoundState::SFX_PLATE_PUT_DOWN);
    } else if (kind.id == K::kTresLechesCakeId) {
      PlaySfx(SoundState::SFX_SELECT_APPETIZER);
    }
  } else if (kind.is == Is::Topping && k.shouldPlaySFX) {
    if (kind.id == K::kMarinatedOliveId || kind.id == K::kLemonSliceId || kind.id == K::kChilliAioliId ||
        kind.id == K::kBechamelSauceId)
      PlaySfx(SoundState::SFX_PICK1);
  }
}

// The held source shown again where it stood: a Fresca cup's shadow (with
// the glass's sound), a croquette portion with its plate and bechamel; a
// dish with its plate is the shared arrival's.
void ShowSourceStation(K& k) {
  engine::GameObject* source = k.itemSelected.get();
  if (source == nullptr) return;
  if (source->name() == "Main Beverage" && ChildNamed(engine::ParentOf(source), "Shadow") != nullptr)
    PlaySfx(SoundState::SFX_GLASS_RETURN);
  if (source->name() == "Appetizer") {
    source->SetActive(true);
    SetSpriteOn(engine::ParentOf(source), true);
    SetSpriteOn(ChildAt(source, 0), true);
  }
}

// A landing over a food-warmer slot: a fried item is kept there, a burnt
// one goes back where it was taken (a burnt calamari stays where it landed),
// a copy goes home to its source.
void OverWarmer(K& k, engine::GameObject* slot) {
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr || Contains(held->name(), "Item")) {
    streetkitchen::ReturnCopyToSource(k);
    return;
  }
  const std::string name = held->name();
  if (const streetkitchen::PanItem* item = CookedItem(name)) {
    // A slot with no piece to show it: back to where it was taken.
    if (!streetkitchen::KeepOnWarmer(
            k, slot, *item, /*arrival=*/true,
            {.street = K::kStreet, .sound = SoundState::SFX_MEX_COSTER, .autoCookerOn = false, .placePiece = {}}))
      k.resetSelected1();
  } else if (Contains(name, "Calamari")) {
    // A burnt calamari stays where it landed.
  } else if (IsBurntName(name)) {
    streetkitchen::PutBack(k, held);
  } else {
    streetkitchen::ReturnCopyToSource(k);
  }
}

}  // namespace

void TapasKitchenManager::OnMouseUpCustom1() {
  doScale = false;
  ShowSourceStation(*this);
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr) {
    streetkitchen::BeginArrival(*this);
    return;
  }
  if (PanItemWordIn(held->name()) != nullptr && streetkitchen::ParentComponent<StorageDetails>(held) != nullptr)
    PlaySfx(SoundState::SFX_MEX_COSTER);
  streetkitchen::RestPlates(*this);
  const streetkitchen::ArrivalKind kind = streetkitchen::BeginArrival(*this);

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      // Over a stored or cooking calamari the item stays where it landed.
      if (!streetkitchen::DecideDraggedArrival<MoveCustomer>(
              *this, "Calamari", [this] { streetkitchen::ReturnCopyToSource(*this); },
              [this](engine::GameObject* slot) { OverWarmer(*this, slot); }))
        return;
    } else {
      // A cake piece takes back its tray's slot by the rule of its taking:
      // the tray's own pieces, however many it has.
      streetkitchen::SettleAtHome(*this, Global::TapasTresLechesCakeCount());
      if (itemSelected) streetkitchen::ShowSourceAgain(*this);
    }
  }

  streetkitchen::EndArrivalWith(
      *this, [this] { ShowRefillWhenOut(*this); }, [this, &kind] { PlayLandingSound(*this, kind); });
}

// Caught on its way home and let go over a plate: a fried item the plate
// takes leaves its station free; one whose partner is there, or that the
// plate did not take, goes back where it was taken. A topping the plate made
// a dish with is used up; a burnt item goes back to its pan.
void TapasKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || plate == nullptr) return;
  const std::string name = held->name();
  const PlateOffer offer = OfferHeld(*this, plate);
  const streetkitchen::PanItem* item = offer.fried;
  if (engine::GameObject* source = itemSelected.get()) {
    streetkitchen::ShowDishSourceAgain(source);
    SetSpriteOn(source, true);
    itemSelected = nullptr;
    canMatchWithCustomers = false;
    isItemSelected = false;
    moved = false;
  }
  ProductManager* contents = offer.contents;
  const bool burnt = IsBurntName(name);
  if (item != nullptr) {
    // A plate that took the fried item holds it now, dish or not: left on
    // its pan as well it would be there twice.
    if (offer.partnerThere) {
      if (auto* pan = streetkitchen::ParentComponent<FryingPanDetails>(held)) pan->ResetAfterPuttingInWrongPlace();
      streetkitchen::PutBack(*this, held);
    } else if (offer.taken) {
      FriedPlaced(*this, held, *item);
    } else {
      resetSelected1();
    }
  } else if (contents != nullptr && contents->matched) {
    if (!burnt) streetkitchen::Hand::Of(*this).Drop();
  } else if (burnt) {
    streetkitchen::PutBack(*this, held);
  } else {
    resetSelected1();
  }
  if (contents != nullptr) contents->matched = false;
}

// A fried or burnt item back on its pan (which goes on cooking it) or its
// warmer slot; anything else destroyed and the plates at rest.
void TapasKitchenManager::resetSelected1() {
  streetkitchen::SettleOnArrival(*this, kPanItems, SoundState::SFX_MEX_COSTER);
}
