// The tandoor kitchen's landing of the flight home: a held item the release
// could not place flies in a straight line back to where it was taken (the
// street-kitchen behaviour's TraverseBack), and its landing finishes the hold: a baked
// item shows in its oven slot again, a copy is destroyed and its source
// shows again, and the put-down sound of its kind plays. An item the player
// caught and dragged during its flight is decided once more where it
// landed. A flight whose item is gone on the way (thrown away, served, its
// station taken down) ends without landing.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"
#include "gameplay/kitchen/tandoor/TandoorTouch.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace {

using namespace tandoortouch;

// The put-down sound of a landed item, when nothing was thrown away since
// the release: a plate that was dragged, a dragged side-dish scoop; the
// lassi and the halwa come home without a sound.
void PlayLandingSound(const K& k, const streetkitchen::ArrivalKind& kind) {
  using Is = streetkitchen::ArrivalKind::Is;
  if (!k.shouldPlaySFX) return;
  if (kind.is == Is::Dish) {
    PlaySfx(SoundState::SFX_PLATE_ON_WOOD);
  } else if (kind.is == Is::Topping &&
             (kind.id == K::kButterChickenId || kind.id == K::kRaitaId || kind.id == K::kBiriyaniId)) {
    PlaySfx(SoundState::SFX_SELECT_APPETIZER);
  }
}

// A copy that lands over a plate while its source waits: the source shows
// again, the copy is destroyed.
void CopyHome(K& k) {
  streetkitchen::ShowSourceAgain(k);
  streetkitchen::Hand::Of(k).Drop();
}

}  // namespace

void TandoorKitchenManager::OnMouseUpCustom1() {
  if (engine::GameObject* source = itemSelected.get()) {
    if (source->name() == "PlateItem" || source->name() == "SlotItem") {
      source->SetActive(true);
      SetSpriteOn(source, true);
    }
  }
  streetkitchen::RestPlates(*this);
  const streetkitchen::ArrivalKind kind = streetkitchen::BeginArrival(*this);

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      if (!streetkitchen::DecideDraggedArrival<MoveCustomer>(*this, /*staysOver=*/nullptr, [this] { CopyHome(*this); }))
        return;
      // A source still waiting (its copy landed where it did not belong)
      // shows again where it was: left hidden, a lassi glass or a halwa
      // piece would be gone from the counter.
      if (itemSelected) streetkitchen::ShowSourceAgain(*this);
    } else {
      if (selectedObject) resetSelected1();
      // A halwa piece takes back its tray's shadow by the rule of its
      // taking: the tray's own pieces, however many it has.
      if (engine::GameObject* source = itemSelected.get();
          source != nullptr && Contains(source->name(), "SpecialItem2"))
        streetkitchen::ShowDessertShadowBack(
            streetkitchen::DessertSlot(engine::ParentOf(source), Global::TandoorHalwaCount()));
      streetkitchen::ShowSourceAgain(*this);
    }
  }

  streetkitchen::EndArrivalWith(
      *this, [this] { ShowRefillWhenOut(*this); }, [this, &kind] { PlayLandingSound(*this, kind); });
}

// Caught on its way home and let go over a plate: the held food offered to
// the plate's dish; any source shows again, but a cut naan the plate took is
// used up (it lies on the plate now, not on its slicer plate). The copy is
// used up when the dish now makes a known product, else it is destroyed.
void TandoorKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr) return;
  engine::GameObject* holder = ChildAt(plate != nullptr ? plate->gameObject() : nullptr, 0);
  ProductManager* dish = holder != nullptr ? holder->GetComponent<ProductManager>() : nullptr;
  if (auto* food = held->GetComponent<IngredientDetails>(); food != nullptr && dish != nullptr)
    PlateComposition::SetPlateItemsForTandoorStreet(*dish, food->ID);
  if (engine::GameObject* source = itemSelected.get()) {
    if (source->name() == "PlateItem") {
      source->SetActive(true);
      SetSpriteOn(engine::ParentOf(source), true);
    }
    SetSpriteOn(source, true);
    if (Contains(held->name(), "Appetizer") && ProductManager::added) source->SetActive(false);
    itemSelected = nullptr;
  }
  canMatchWithCustomers = false;
  isItemSelected = false;
  moved = false;
  if (dish != nullptr && dish->matched) {
    streetkitchen::Hand::Of(*this).Drop();
    dish->matched = false;
  } else {
    resetSelected1();
  }
  ProductManager::added = false;
}

// The held copy destroyed at its pick-up scale and the plates at rest; an
// item taken out of an oven slot is back in its slot, which counts on. The
// slot is told also when the item was no longer marked as held (a baked
// skewer a plate refused): left believing it in the hand, the slot would
// never let it burn.
void TandoorKitchenManager::resetSelected1() {
  if (PizzaOven* oven = SourceOven(*this); oven != nullptr && (isItemSelected || oven->isInHand))
    oven->ResetAfterPuttingInWrongPlace();
  streetkitchen::Hand::Of(*this).Drop();
  streetkitchen::RestPlates(*this);
}
