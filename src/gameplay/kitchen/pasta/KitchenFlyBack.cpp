// The pasta kitchen's fly-back: an item the release could not place flies in
// a straight line back to where it was picked up, and its arrival ends the
// return: a sauce goes back into its pan, auto-cooker pan or warmer slot, a
// copy is destroyed and its source shown again, and a return sound plays. If
// the player caught the item and dragged it during the flight, the arrival
// decides the drop once more (its own twins of the release's plate and warmer
// steps), except that it never sends the item on another flight.

#include <algorithm>
#include <string>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/pasta/KitchenDropShared.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

using namespace pastakitchendrop;

namespace {

void SetSpriteOn(const engine::GameObject* object) {
  if (auto* sprite = SpriteOf(object)) sprite->set_enabled(true);
}

FryingPanDetails* PanOf(const engine::GameObject* item) {
  engine::GameObject* parent = ParentOf(item);
  return parent != nullptr ? parent->GetComponent<FryingPanDetails>() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ the flight

engine::Routine KitchenManager::TraverseBack() {
  return streetkitchen::FlyHome(*this, selectedObject, destinationPos, [this] { OnMouseUpCustom1(); });
}

// ------------------------------------------------------------------ the arrival

void KitchenManager::OnMouseUpCustom1() {
  if (engine::GameObject* source = itemSelected.get(); source != nullptr && source->name() == "Item") {
    source->SetActive(true);
    SetSpriteOn(ParentOf(source));
  }
  ReleaseRestorePlateScales();
  if (engine::Transform* callout = scaledObj.objTransform.get()) {
    SetScaleXY(callout, scaledObj.originalScale, scaledObj.originalScale);
    scaledObj = ScaledDeliveryItems{};
  }

  FlyBackKind kind;
  if (engine::GameObject* held = selectedObject.get()) {
    if (held->GetComponent<ProductManager>() != nullptr) {
      kind.is = FlyBackKind::Is::PlateDish;
    } else if (auto* ingredient = held->GetComponent<IngredientDetails>()) {
      kind = {FlyBackKind::Is::Ingredient, ingredient->ID};
    } else if (auto* product = held->GetComponent<ProductDetails>()) {
      kind = {FlyBackKind::Is::Product, product->ID};
    }
  }

  // After the level, or under the result screen, the item stays where it landed.
  if (ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      if (!FlyBackRedrop()) return;
    } else {
      if (selectedObject) {
        resetSelected1();
        if (engine::GameObject* left = selectedObject.get()) engine::Destroy(left);
        selectedObject = nullptr;
      }
      if (isItemSelected) {
        isItemSelected = false;
        canMatchWithCustomers = false;
        if (engine::GameObject* source = itemSelected.get()) {
          if (Contains(source->name(), "SpecialItem2")) {
            // The piece goes back onto the first empty place of the tray; the
            // count drops only when a piece is served or thrown away.
            SpecialItem2* tray = SpecialItem2::instance();
            const int k = std::max(0, Global::totalCakeSlices - Global::SI_2_Count());
            if (tray != nullptr) {
              const int shadows = static_cast<int>(tray->shadowObj.size());
              if (k < shadows) SetShown(tray->shadowObj[static_cast<size_t>(k)].get(), true);
              if (k < shadows - 1) SetShown(tray->shadowObj[static_cast<size_t>(k + 1)].get(), false);
            }
          }
          ReleaseRestoreSource();
          itemSelected = nullptr;
        }
      }
      if (itemSelected) {
        ReleaseRestoreSource();
        itemSelected = nullptr;
        isItemSelected = false;
      }
      canMatchWithCustomers = false;
    }
  }
  FlyBackTail(kind);
}

void KitchenManager::FlyBackTail(FlyBackKind kind) {
  moved = false;
  matched = false;
  if (Global::SI_2_Count() < 1) {
    if (engine::GameObject* refill = refillSpecialItem2.get()) {
      const bool wasHidden = !refill->activeSelf();
      refill->SetActive(true);
      if (wasHidden) {
        if (InGameState* screen = InGameState::instance()) screen->ComputeSize();
      }
    }
    if (SpecialItem2* tray = SpecialItem2::instance(); tray != nullptr && !tray->shadowObj.empty())
      SetShown(tray->shadowObj[0].get(), false);
  }

  // A throw into the dust bin clears wrongDelivery: a thrown item makes no
  // return sound.
  if (wrongDelivery) {
    switch (kind.is) {
      case FlyBackKind::Is::PlateDish:
        PlaySfx(SoundState::SFX_PLATE_PUT_DOWN);
        break;
      case FlyBackKind::Is::Product:
        if (kind.id == 8 || kind.id == 9)
          PlaySfx(SoundState::SFX_SIDE_BEVERAGE_DELIVERY);
        else if (kind.id == 4)
          PlaySfx(SoundState::SFX_MAIN_BEVERAGE_DELIVERY);
        else if (kind.id == 7)
          PlaySfx(SoundState::SFX_PLATE_ON_WOOD);
        else if (kind.id == 10 || kind.id == 11)
          PlaySfx(SoundState::SFX_SELECT_APPETIZER);
        break;
      case FlyBackKind::Is::Ingredient:
        if (kind.id == 2 || kind.id == 3 || kind.id == 6) PlaySfx(SoundState::SFX_SELECT_APPETIZER);
        break;
      case FlyBackKind::Is::None:
        break;
    }
  }
  EnablePlateParticle();
  wrongDelivery = true;
}

// ------------------------------------------------------------------ a drop during the flight

bool KitchenManager::FlyBackRedrop() {
  engine::GameObject* target = ReleaseDropTarget();
  if (target == nullptr) return true;
  const std::string name = target->name();
  if (name == "BG Overlay") return false;

  if (Contains(name, "Plate")) {
    if (!selectedObject) return true;
    if (isItemSelected) {
      ReleaseRestoreSource();
      itemSelected = nullptr;
      isItemSelected = false;
      streetkitchen::Hand::Of(*this).Drop();
      ReleaseReadyItemTutorial(/*coffeeFirst=*/true);
    } else {
      PutSelectedToTarget1(target->transform());
    }
  } else if (Contains(name, "Customer")) {
    // Unlike the release, a sauce reaching a customer is offered too (a
    // customer never orders one, so it is refused).
    ReleaseOfferToCustomer(target, /*sauceToo=*/true);
    if (matched) {
      ResetCustomerOrderScale();
      streetkitchen::RestoreCustomerFigures(scaleCustomers);
      customerScaledObj = nullptr;
    } else {
      if (isItemSelected) ReleaseRestoreSource();
      isItemSelected = false;
      if (selectedObject) resetSelected1();
    }
    matched = false;
  } else if (Contains(name, "Storage")) {
    FlyBackParkInFoodWarmer(target);
  } else if (Contains(name, "DustBin")) {
    HandleDustBin();
  } else {
    // The copy is destroyed below; its source must not stay hidden.
    if (isItemSelected) {
      ReleaseRestoreSource();
      itemSelected = nullptr;
    }
    isItemSelected = false;
    if (selectedObject) resetSelected1();
  }
  return true;
}

void KitchenManager::FlyBackParkInFoodWarmer(engine::GameObject* slot) {
  engine::GameObject* held = selectedObject.get();
  auto giveBackAndDestroy = [this] {
    if (isItemSelected) {
      isItemSelected = false;
      canMatchWithCustomers = false;
      ReleaseRestoreSource();
      itemSelected = nullptr;
    }
    streetkitchen::Hand::Of(*this).Drop();
  };
  if (held == nullptr || Contains(held->name(), "Item")) {
    giveBackAndDestroy();
    return;
  }
  const std::string name = held->name();
  if (IsReleaseBurntSauce(name)) {
    held->transform()->set_position(itemPos);
    ReleaseLetGo();
    return;
  }
  if (!IsReleaseCookedSauce(name)) {
    giveBackAndDestroy();
    return;
  }

  const bool red = name == ReleaseRedSauceName();
  engine::GameObject* source = ParentOf(held);
  FryingPanDetails* pan = PanOf(held);
  const bool fromOtherSlot = pan == nullptr && source != nullptr && Contains(source->name(), "Storage");
  ReleaseFillWarmerSlot(slot, held, name, red, fromOtherSlot, /*dressed=*/false);
  PlaySfx(SoundState::SFX_HOT_PLATE);
  ReleaseStowParkedSauce(held, pan, fromOtherSlot, name, /*homeAutoCookerItem=*/false);
}

void KitchenManager::PutSelectedToTarget1(engine::Transform* t) {
  engine::GameObject* held = selectedObject.get();
  ProductManager* plate = PlateRecord(t);
  if (held == nullptr || plate == nullptr) return;
  const std::string name = held->name();

  if (auto* ingredient = held->GetComponent<IngredientDetails>()) plate->SetPlateItems(ingredient->ID);
  if (engine::GameObject* source = itemSelected.get()) {
    if (source->name() == "Item") {
      source->SetActive(true);
      SetSpriteOn(ParentOf(source));
    } else {
      SetSpriteOn(source);
    }
    itemSelected = nullptr;
    canMatchWithCustomers = false;
    moved = false;
    isItemSelected = false;
  }

  if (!plate->matched) {
    if (IsReleaseBurntSauce(name)) {
      SetScaleXY(held->transform(), scaleX, scaleY);
      held->transform()->set_position(itemPos);
      ReleaseLetGo();
      BurntSauceHint(moved);
    } else {
      resetSelected1();
    }
    return;
  }

  if (IsReleaseCookedSauce(name)) {
    const bool red = name == ReleaseRedSauceName();
    int p = 0;
    const bool wrongLine = ReleaseOnOtherLine(t, red, p);
    FryingPanDetails* pan = PanOf(held);
    if (wrongLine) {
      // The other line's plate: the sauce goes home as from any other wrong
      // place. Left where it was dropped, a pan's sauce would make the spot
      // over that plate its home for good (and a stale shouldMove would send
      // the next item on a flight).
      resetSelected1();
    } else {
      ReleasePourSauce(held, red);
      if (pan != nullptr) {
        PlaySfx(SoundState::SFX_HOT_PLATE);
        ReleasePouredSauceTutorial(red, /*countFirstMix=*/false);
      }
    }
  } else if (!IsReleaseBurntSauce(name)) {
    // A topping (the plate has taken it) or a copy: used up.
    streetkitchen::Hand::Of(*this).Drop();
  }
  // A burnt sauce on a plate that holds a dish stays in the hand.
  plate->matched = false;
}

void KitchenManager::resetSelected1() {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr) return;
  if (IsReleaseSauce(held->name())) {
    ReleaseSauceGiveBack(held, /*resetPanNow=*/true);
    held->transform()->set_position(itemPos);
    ReleaseLetGo();
    PlaySfx(SoundState::SFX_HOT_PLATE);
    BurntSauceHint(moved);
    return;
  }
  streetkitchen::Hand::Of(*this).Drop();
  ReleaseRestorePlateScales();
  ReleaseReadyItemTutorial(/*coffeeFirst=*/false);
}
