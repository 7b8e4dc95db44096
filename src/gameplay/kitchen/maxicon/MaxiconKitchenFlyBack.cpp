// The tex-mex kitchen's fly-back: a held item the release could not place
// flies in a straight line back to where it was taken (the shared flight,
// kitchen/shared/FlyHome.h), and its arrival finishes the hold: a copy is
// destroyed and its source shows again, a main item goes back onto its pan
// (which keeps cooking it) or its warmer slot, and the put-down sound of its
// kind plays. An item the player caught and dragged during its flight is
// decided once more on arrival, under where it landed. Also here:
// EnableItem, which shows a held copy's source again.
//
// Main thread only.

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "gameplay/kitchen/maxicon/MaxiconTouch.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/ArrivalSoundRows.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

using namespace maxicontouch;

namespace {

using streetkitchen::ArrivalKind;
using Is = ArrivalKind::Is;
using streetkitchen::SoundDue;

// What an arriving item was, for its put-down sound: a dish is one wherever
// it comes home to.
ArrivalKind Classify(const engine::GameObject* held) {
  if (!engine::IsAlive(held)) return {};
  if (held->GetComponent<ProductManager>() != nullptr) return {Is::Dish, -1};
  if (auto* ingredient = held->GetComponent<IngredientDetails>()) return {Is::Topping, ingredient->ID};
  if (auto* product = held->GetComponent<ProductDetails>()) return {Is::Product, product->ID};
  return {};
}

// What lands home makes a sound by these rows (PlayArrivalRows).
constexpr streetkitchen::ArrivalSoundRow kArrivalSounds[] = {
    {Is::Dish, -1, -1, SoundDue::PlateSound, SoundState::SFX_PLATE_PUT_DOWN},
    {Is::Product, kSmoothieId, kSmoothieId, SoundDue::Always, SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
     SoundState::SFX_GLASS_RETURN},
    {Is::Product, kChurrosId, kChurrosId, SoundDue::Always, SoundState::SFX_SELECT_APPETIZER},
    {Is::Product, kCornId, kCornId, SoundDue::Always, SoundState::SFX_PLATE_PUT_DOWN},
    {Is::Topping, kSourCreamId, kRiceId, SoundDue::Dragged, SoundState::SFX_PICK1},
};

// A held main item back where it was taken, out of the hand.
void PutBack(MaxiconKitchenManager& k, engine::GameObject* held) {
  held->transform()->set_position(k.itemPos);
  LetGo(k);
}

// A copy that found no place of its own: its source shown again, the copy destroyed.
void CopyHome(MaxiconKitchenManager& k) {
  ShowSourceAgain(k);
  DestroyCopy(k);
}

// An arrival over a food-warmer slot: a cooked main item is stored there, a
// burnt one goes back to its pan, a copy home to its source.
void OverWarmer(MaxiconKitchenManager& k, engine::GameObject* slot) {
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr) return;
  const std::string name = held->name();
  if (Contains(name, "Item")) {
    CopyHome(k);
  } else if (CookedMain(name) != nullptr) {
    // A slot without room for it: back to where it was taken.
    if (!StoreHeld(k, slot, /*arrival=*/true)) k.resetSelected1();
  } else if (Contains(name, "Quesadilla")) {
    // A burnt quesadilla stays where it landed.
  } else if (name == "ChickenSteak_Burnt" || name == "Chimichanga_Burnt") {
    PutBack(k, held);
  } else {
    CopyHome(k);
  }
}

}  // namespace

void MaxiconKitchenManager::OnMouseUpCustom1() {
  doScale = false;
  if (engine::GameObject* source = itemSelected.get()) {
    streetkitchen::ShowDishSourceAgain(source);
    if (source->name() == "Main Beverage") {
      if (engine::GameObject* shadow = streetkitchen::ChildNamed(engine::ParentOf(source), "Shadow")) {
        shadow->SetActive(true);
        PlaySfx(SoundState::SFX_GLASS_RETURN);
      }
    }
  }
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr) return;
  if (MainWordIn(held->name()) != nullptr && ParentComponent<StorageDetails>(held) != nullptr)
    PlaySfx(SoundState::SFX_MEX_COSTER);
  ResetPlates(*this);
  if (engine::Transform* callout = scaledObj.objTransform.get()) {
    SetScaleXY(callout, scaledObj.originalScale, scaledObj.originalScale);
    scaledObj = ScaledDeliveryItems{};
  }
  const ArrivalKind kind = Classify(held);

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      // Over a warmer's stored quesadilla it stays where it landed.
      if (!streetkitchen::DecideDraggedArrival<MoveCustomer>(
              *this, "Quesadilla", [this] { CopyHome(*this); },
              [this](engine::GameObject* slot) { OverWarmer(*this, slot); }))
        return;
    } else {
      streetkitchen::SettleAtHome(*this, Global::ChurrosCount());
    }
  }

  streetkitchen::EndArrivalWith(
      *this, [this] { ShowRefillWhenOut(*this); },
      [&] { streetkitchen::PlayArrivalRows(kind, playPlatePutDownSound, shouldPlaySFX, kArrivalSounds); });
}

void MaxiconKitchenManager::resetSelected1() {
  streetkitchen::SettleOnArrival(*this, kMainItems, SoundState::SFX_MEX_COSTER);
}

// A main item the plate refuses goes back where it was taken: left where it
// landed it would lie over the plate, in no station.
void MaxiconKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  streetkitchen::PutHeldOnPlateOnArrival(*this, plate, kMainItems, &PlateComposition::SetPlateItemsForMexicanStreet);
}

void MaxiconKitchenManager::EnableItem() {
  if (engine::GameObject* source = itemSelected.get()) {
    if (source->name() == "Item") SetSpriteOn(engine::ParentOf(source), true);
    if (source->name() == "Main Beverage")
      engine::SetShown(streetkitchen::ChildNamed(engine::ParentOf(source), "Shadow"), true);
    if (Contains(source->name(), "SpecialItem2")) {
      // The slot its taking used: counted by the tray's own pieces.
      SetTrayShadow(streetkitchen::DessertSlot(engine::ParentOf(source), Global::ChurrosCount()), true);
      PlaySfx(SoundState::SFX_PICK1);
    }
    source->SetActive(true);
    SetSpriteOn(source, true);
    itemSelected = nullptr;
  }
  isItemSelected = false;
}
