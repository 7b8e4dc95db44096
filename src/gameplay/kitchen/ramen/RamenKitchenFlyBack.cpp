// The ramen kitchen's flight home: an item the release refused (or held when
// the level's time ran out) flies in a straight line back to where it was
// picked (the shared flight, kitchen/shared/FlyHome.h), and its landing undoes
// the pick: noodles go back into their pan, a copy is destroyed and its
// source shows again, and the return sound of the item's kind plays. An item
// the player caught and dragged during its flight is decided once more
// under where it landed.
//
// An item used up or destroyed on its way (thrown away, served, or gone
// with its scene) ends the flight without a landing; a source destroyed
// meanwhile is simply not shown again.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"
#include "gameplay/kitchen/ramen/RamenTouch.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

using namespace ramentouch;
using streetkitchen::ArrivalKind;

namespace {

// The return sound of a landed item, when nothing was served or thrown away
// since the touch down: a bowl's or tray's contents by where the copy now
// is, a plate or glass or dessert by its product, a dragged katsu or egg
// roll with the pick sound.
void PlayReturnSound(const K& k, const ArrivalKind& kind) {
  switch (kind.is) {
    case ArrivalKind::Is::Dish: {
      if (!k.playPlatePutDownSound) return;
      engine::GameObject* holder = engine::ParentOf(k.selectedObject.get());
      const bool onPot = holder != nullptr && Contains(holder->name(), "Broth Pot");
      PlaySfx(onPot ? SoundState::SFX_ON_PLATE : SoundState::SFX_SOUP_RETURN);
      return;
    }
    case ArrivalKind::Is::Product:
      if (kind.id == K::kTakoyakiId || kind.id == K::kGyozaId || kind.id == K::kTakoyakiNoriId ||
          kind.id == K::kGyozaKombuchaId)
        PlaySfx(SoundState::SFX_ASIAN_DUMPLING_VESSEL_DROP);
      else if (kind.id == K::kKombuchaTeaId)
        PlaySfx(SoundState::SFX_GLASS_RETURN);
      else if (kind.id >= K::kMochiId && kind.id <= K::kKawaiiPlushiesId)
        PlaySfx(SoundState::SFX_SELECT_APPETIZER);
      return;
    case ArrivalKind::Is::Topping:
      if (k.shouldPlaySFX && (kind.id == K::kKatsuId || kind.id == K::kEggRollsId)) PlaySfx(SoundState::SFX_PICK1);
      return;
    default:
      return;
  }
}

// The source of a copy drawn again as it stood before the pick: a bowl's
// or tray's contents with their place's picture, a gyoza or takoyaki plate
// with its topping and all the pick drew off, a tea glass's shadow (and
// the glass's return sound).
void RedrawSource(K& k) {
  engine::GameObject* source = k.itemSelected.get();
  if (source == nullptr) return;
  const std::string name = source->name();
  streetkitchen::ShowDishSourceAgain(source);
  if ((name == "Gyoza_Plate" || name == "Takoyaki_Plate") && engine::ParentOf(source) != nullptr) {
    SetSpriteOn(source, true);
    SetSpriteOn(ChildAt(source, 0), true);
    // What else the pick drew off: a gyoza plate's second piece, a takoyaki plate's holder.
    SetSpriteOn(name == "Gyoza_Plate" ? ChildAt(source, 1) : engine::ParentOf(source), true);
  }
  if (name == "Main Beverage") {
    if (engine::GameObject* shadow = ChildNamed(engine::ParentOf(source), "Shadow")) {
      engine::SetShown(shadow, true);
      PlaySfx(SoundState::SFX_GLASS_RETURN);
    }
  }
}

// The landing of an item the player dragged during its flight, under where
// it landed; false when the landing ends there (over a popup's backdrop).
bool LandDragged(K& k) {
  engine::GameObject* hit = KitchenPointerRay::HitUnderItem(k.selectedObject.get(), k.hit1);
  if (hit == nullptr) return true;
  const std::string name = hit->name();
  if (name == "BG Overlay") return false;
  engine::GameObject* held = k.selectedObject.get();
  if (Contains(name, "Item") || Contains(name, "Plate") ||
      (Contains(name, "BrothPot") && !Contains(name, "NoodlesPotChunk"))) {
    if (k.isItemSelected) {
      streetkitchen::ReturnCopyToSource(k);
    } else if (held != nullptr && held->GetComponent<IngredientDetails>() != nullptr) {
      if (!Contains(name, "Item"))
        k.PutSelectedToTarget1(hit->transform());
      else if (streetkitchen::ParentComponent<PlateDetails>(hit) != nullptr)
        k.PutSelectedToTarget1(engine::ParentOf(hit)->transform());
      else
        k.resetSelected1();  // left hanging there, the piece would hold the hand
    }
  } else if (Contains(name, "Customer")) {
    auto* customer = hit->GetComponent<MoveCustomer>();
    if (customer != nullptr && !customer->isComing && !customer->isGoing && k.canMatchWithCustomers && k.itemSelected)
      k.CheckProduct(hit->transform(), k.itemSelected->transform());
    k.canMatchWithCustomers = false;
    if (k.matched) {
      k.ResetCustomerOrderScale();
      streetkitchen::RestoreCustomerFigures(k.scaleCustomers);
      k.customerScaledObj = nullptr;
    } else {
      // Not served: a copy's source shows again where it was.
      if (k.isItemSelected) streetkitchen::ShowSourceAgain(k);
      k.isItemSelected = false;
      if (k.selectedObject) k.resetSelected1();
    }
    k.matched = false;
  } else if (Contains(name, "DustBin")) {
    k.HandleDustBin();
  } else {
    // The copy goes, and its source shows again rather than stay hidden
    // with its station thinking it full.
    streetkitchen::ShowSourceAgain(k);
    k.resetSelected1();
  }
  return true;
}

}  // namespace

void RamenStreetKitchenManager::OnMouseUpCustom1() {
  doScale = false;
  RedrawSource(*this);
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr) {
    ProductManager::added = false;
    return;
  }
  RestBowls(*this);
  if (engine::Transform* callout = scaledObj.objTransform.get()) {
    SetScaleXY(callout, scaledObj.originalScale, scaledObj.originalScale);
    scaledObj = {};
  }
  const ArrivalKind kind = streetkitchen::ClassifyArrival(held, itemSelected.get());
  if (auto* pan = streetkitchen::ParentComponent<FryingPanDetails>(held)) {
    // The noodles go back into their pan, which goes on cooking them.
    pan->ResetAfterPuttingInWrongPlace();
    streetkitchen::PutBack(*this, held);
  }

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (!moved) {
      // A mochi takes back its tray's slot by the rule of its taking.
      streetkitchen::SettleAtHome(*this, Global::RamenMochiCount());
      if (engine::GameObject* source = itemSelected.get()) {
        source->SetActive(true);
        SetSpriteOn(source, true);
        itemSelected = nullptr;
      }
      isItemSelected = false;
      canMatchWithCustomers = false;
    } else if (selectedObject && !LandDragged(*this)) {
      return;
    }
  }

  moved = false;
  matched = false;
  if (Global::RamenMochiCount() < 1 && refillSpecialItem && !refillSpecialItem->activeSelf())
    refillSpecialItem->SetActive(true);
  if (wrongDelivery) PlayReturnSound(*this, kind);
  shouldPlaySFX = false;
  wrongDelivery = true;
  playPlatePutDownSound = false;
  ProductManager::added = false;
}

// Caught on its way home and let go over a dish: the dish is offered the
// piece, which is used up either way (the stocks are endless).
void RamenStreetKitchenManager::PutSelectedToTarget1(engine::Transform* dish) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || dish == nullptr) return;
  ProductManager* record = DishRecordOf(dish->gameObject());
  if (record != nullptr && held->GetComponent<IngredientDetails>() != nullptr)
    PlateComposition::SetPlateItemsForRamenStreet(*record, IngredientOf(held));
  if (engine::GameObject* source = itemSelected.get()) {
    streetkitchen::ShowDishSourceAgain(source);
    SetSpriteOn(source, true);
    itemSelected = nullptr;
  }
  canMatchWithCustomers = false;
  isItemSelected = false;
  moved = false;
  if (record != nullptr && record->matched) {
    streetkitchen::Hand::Of(*this).Drop();
    record->matched = false;
  } else {
    resetSelected1();
  }
}

// Noodles go back into their pan; anything else is a copy and goes.
void RamenStreetKitchenManager::resetSelected1() {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr) return;
  const std::string name = held->name();
  if (name == "Noodles" || name == kCookedNoodles || name == kBurntNoodles) {
    if (auto* pan = streetkitchen::ParentComponent<FryingPanDetails>(held)) pan->ResetAfterPuttingInWrongPlace();
    streetkitchen::PutBack(*this, held);
    return;
  }
  streetkitchen::Hand::Of(*this).Drop();
  RestBowls(*this);
}
