// The taco kitchen's landing after the flight home (the frame's
// TraverseBack): a copy is destroyed and its source shows again where it
// stood (a plate's dish, an empanada, a rice portion, a chips plate, a flan
// piece, a cooked taco in its maker), a burnt taco goes back into its maker,
// and the put-down sound of its kind plays. An item the player caught and
// dragged during its flight is decided once more where it landed. A flight
// whose item is gone on the way ends without landing.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/makers/TacoCooking.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/taco/TacoKitchenManager.h"
#include "gameplay/kitchen/taco/TacoTouch.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace {

using namespace tacotouch;

// No landing spot keeps a caught item where it landed on this street.
constexpr const char* kNothingHoldsALanding = "\n";

// Every picture of `go` and of its children switched on.
void ShowWithChildren(engine::GameObject* go) {
  SetSpriteOn(go, true);
  for (int i = 0; go != nullptr && i < go->transform()->childCount(); ++i)
    SetSpriteOn(go->transform()->GetChild(i)->gameObject(), true);
}

// The held source's station shows it again: a plate's dish with its plate,
// an empanada, a chips plate's item or a rice portion with its first part.
void ShowSourceStation(K& k) {
  engine::GameObject* source = k.itemSelected.get();
  if (source == nullptr) return;
  const std::string& name = source->name();
  if (engine::ParentOf(source) != nullptr &&
      (name == "Empanada_Plate" || Contains(name, "NachoItem") || name == "MexicanRice")) {
    SetSpriteOn(source, true);
    SetSpriteOn(ChildAt(source, 0), true);
  }
}

// The put-down sound of a landed item, when nothing was served or thrown
// since the release: a plate's dish (set down, or carried on), one of the
// street's products, a dragged topping or taco.
void PlayLandingSound(const K& k, const streetkitchen::ArrivalKind& kind) {
  using Is = streetkitchen::ArrivalKind::Is;
  if (kind.is == Is::Dish) {
    if (k.playPlatePutDownSound) PlaySfx(k.selectedObject ? SoundState::SFX_ON_PLATE : SoundState::SFX_SOUP_RETURN);
  } else if (kind.is == Is::Product) {
    if (kind.id >= K::kFirstTacoId && kind.id <= K::kFlanId) PlaySfx(SoundState::SFX_SELECT_APPETIZER);
  } else if (kind.is == Is::Topping && k.shouldPlaySFX) {
    if (kind.id >= K::kPlainTortillaId && kind.id <= K::kBowlTacoId && kind.id != K::kEmpanadaIngredientId)
      PlaySfx(SoundState::SFX_SELECT_APPETIZER);
  }
}

}  // namespace

void TacoKitchenManager::OnMouseUpCustom1() {
  ShowSourceStation(*this);
  if (selectedObject) streetkitchen::RestPlates(*this);
  const streetkitchen::ArrivalKind kind = streetkitchen::BeginArrival(*this);
  if (!selectedObject) {
    ProductManager::added = false;
    return;
  }

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      // Over a plate's dish or a chips plate's item the landing counts as
      // over its plate (PutSelectedToTarget1).
      if (!streetkitchen::DecideDraggedArrival<MoveCustomer>(
              *this, kNothingHoldsALanding,
              [this] {
                // A finished item over a plate keeps to its own station.
                streetkitchen::ShowSourceAgain(*this);
                streetkitchen::Hand::Of(*this).Drop();
              },
              {}, "Item"))
        return;
    } else {
      // A flan piece takes back its tray's slot by the rule of its taking:
      // the tray's own pieces, however many it has.
      if (engine::GameObject* source = itemSelected.get(); isItemSelected && source != nullptr) {
        if (Contains(source->name(), "SpecialItem2")) PlaySfx(SoundState::SFX_MAIN_BEVERAGE_DELIVERY);
      }
      streetkitchen::SettleAtHome(*this, Global::TacoFlanCount(), /*pieceSound=*/std::nullopt);
      if (engine::GameObject* source = itemSelected.get()) {
        source->SetActive(true);
        SetSpriteOn(source, true);
        itemSelected = nullptr;
        isItemSelected = false;
      }
      canMatchWithCustomers = false;
    }
  }

  streetkitchen::EndArrivalWith(
      *this, [this] { ShowRefillWhenOut(*this); }, [&] { PlayLandingSound(*this, kind); });
  ProductManager::added = false;
}

// Caught on its way home and let go over a plate (or its dish): a topping
// is offered to the plate's dish and used up when the dish is a known
// product now, else it settles at home; a burnt taco always goes back into
// its maker.
void TacoKitchenManager::PutSelectedToTarget1(engine::Transform* t) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || t == nullptr) return;
  // A dish or chips item under the landing stands for its plate.
  if (Contains(t->gameObject()->name(), "Item")) {
    engine::GameObject* plate = engine::ParentOf(t->gameObject());
    if (plate == nullptr || plate->GetComponent<PlateDetails>() == nullptr) {
      resetSelected1();
      return;
    }
    t = plate->transform();
  }
  engine::GameObject* dish = ChildAt(t->gameObject(), 0);
  auto* record = dish != nullptr ? dish->GetComponent<ProductManager>() : nullptr;
  if (record == nullptr) {
    // No dish to take it (the plate stack): it goes home.
    resetSelected1();
    return;
  }
  if (auto* ingredient = held->GetComponent<IngredientDetails>())
    PlateComposition::SetPlateItemsForTacoStreet(*record, ingredient->ID);
  if (IsBurntTaco(held->name())) {
    record->matched = false;
    resetSelected1();
    return;
  }
  streetkitchen::FinishToppingOnPlate(*this, record);
}

// The held item back where it belongs once it landed: a burnt taco into its
// maker, a cooked taco's copy gone with its taco showing in the maker again,
// a copy gone with its station showing its source again.
void TacoKitchenManager::resetSelected1() {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr) return;
  const std::string name = held->name();
  engine::GameObject* source = itemSelected.get();
  engine::GameObject* plate = engine::IsAlive(source) ? engine::ParentOf(source) : nullptr;
  if (IsBurntTaco(name)) {
    BurntTacoBack(*this, held);
  } else if (IsCookedTacoCopy(name)) {
    if (TacoCooking* maker = MakerOf(source)) maker->isInHand = false;
    // The taco lies in its maker again, whichever way the hold ended.
    SetSpriteOn(source, true);
    DestroySelected();
  } else if (plate != nullptr && Contains(plate->name(), "ChipsPlate")) {
    source->SetActive(true);
    ShowWithChildren(source);
    itemSelected = nullptr;
    DestroySelected();
    PlaySfx(SoundState::SFX_MAIN_BEVERAGE_DELIVERY);
  } else if (name == kRiceCopy) {
    if (plate != nullptr) {
      plate->SetActive(true);
      ShowWithChildren(plate);
    }
    streetkitchen::Hand::Of(*this).Drop();
  } else if (name == kEmpanadaCopy) {
    SetSpriteOn(source, true);
    SetSpriteOn(ChildAt(source, 0), true);
    PlaySfx(SoundState::SFX_MAIN_BEVERAGE_DELIVERY);
    streetkitchen::Hand::Of(*this).Drop();
  } else {
    streetkitchen::Hand::Of(*this).Drop();
    streetkitchen::RestPlates(*this);
  }
}
