// The barbecue kitchen's release: when a touch ends, the name of what lies
// under the dropped item decides. A pork chop or a side goes onto a plate
// slot or tray (which takes it when it has room for it), grilled zucchini
// onto a corn-dog plate and the root beer onto a mac-and-cheese plate, a
// finished item to a customer (the serve), anything into the dust bin;
// whatever finds no place (also where nothing lies under it, and always once
// the level's time is over) flies back home (BBQKitchenFlyBack.cpp). The
// release also opens the pie's refill popup from its button, runs the
// nine-grill check and moves the lessons on. Also here: the placing steps of
// a drop on a plate (PutSelectedToTarget, resetSelected) and DestroySelected.
//
// Main thread only.

#include <string>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/bbq/BBQTouch.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DishChecks.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "state/global/Global.h"

using namespace bbqtouch;

namespace {

int HeldIngredientId(const engine::GameObject* held) {
  auto* details = engine::IsAlive(held) ? held->GetComponent<IngredientDetails>() : nullptr;
  return details != nullptr ? details->ID : -1;
}

// A counter target is no plate slot, tray or plate food: a customer, the
// dust bin, a station, the plate stack.
bool IsCounterTarget(const std::string& name) {
  return (!Contains(name, "Item") || Contains(name, "SpecialItem")) && !Contains(name, "Tray") &&
         !Contains(name, "plate") && (!Contains(name, "Plate") || Contains(name, "PorkChopsPlatesChunk"));
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::KitchenStep<K> {
 public:
  using KitchenStep::KitchenStep;
  void Dragged(engine::GameObject* hit);
  void TapHit(const engine::GameObject* hit);
  void SendBack() { streetkitchen::SendCopyBack(k_); }
  // The drop's last rows (CustomerOrBinRows).
  void OnCustomer(engine::GameObject* hit);

 private:
  void OnPlate(engine::GameObject* hit, const std::string& name);
};

void Release::Dragged(engine::GameObject* hit) {
  const std::string name = hit->name();
  // The press on the refill button is this touch's only: left set, any later
  // touch released over the button would open the popup.
  streetkitchen::RefillPopupOnRelease(k_.isRefillButtonPressed, name, "RefillKeyLimePieButton",
                                      k_.refillSpecialItem.get());
  if (IsCounterTarget(name))
    streetkitchen::CustomerOrBinRows(k_, *this, hit);
  else
    OnPlate(hit, name);
}

// A pork chop is never served on its own: it goes on a plate first.
void Release::OnCustomer(engine::GameObject* hit) {
  engine::GameObject* held = k_.selectedObject.get();
  const bool servable = held == nullptr || !(held->name() == "PorkChops" || held->name() == "PorkChops_Burnt");
  streetkitchen::DropOnCustomer(k_, hit->GetComponent<MoveCustomer>(), servable,
                                [this, hit] { k_.CheckProduct(hit->transform(), k_.itemSelected->transform()); });
}

void Release::OnPlate(engine::GameObject* hit, const std::string& name) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  engine::GameObject* holder = engine::ParentOf(hit);
  const bool holderIsPlate = holder != nullptr && holder->GetComponent<PlateDetails>() != nullptr;
  if (!k_.isItemSelected) {
    if (!Contains(name, "Item")) {
      const bool greensOnCornDog = HeldIngredientId(held) == kGrilledZucchiniId && IsCornDogPlateId(HolderPlateId(hit));
      k_.PutSelectedToTarget(greensOnCornDog ? holder->transform() : hit->transform());
    } else if (holderIsPlate) {
      k_.PutSelectedToTarget(holder->transform());
    }
    return;
  }
  // A finished item keeps to its own station; only the root beer goes on
  // top of a mac and cheese.
  if (HeldIngredientId(held) == kRootBeerId && IsMacNCheesePlateId(HolderPlateId(hit)))
    k_.PutSelectedToTarget(holder->transform());
  else
    k_.shouldMove = true;
}

void Release::TapHit(const engine::GameObject* hit) {
  const bool opens = k_.isRefillButtonPressed && hit->name() == "RefillKeyLimePieButton";
  streetkitchen::RefillPopupOnRelease(k_.isRefillButtonPressed, hit->name(), "RefillKeyLimePieButton",
                                      k_.refillSpecialItem.get());
  // The bin takes no throw while the popup is up; closing the popup opens it again.
  if (opens) k_.DisableDustBinCollider();
}

// The lesson's step after the drop: an ingredient it asked for landed on a
// plate, and the next step (the serve) shows; any other drop shows the step
// that was left again.
void LessonAfterRelease() {
  if (!lesson::Playing()) return;
  contracts::Tutorial& tutorial = lesson::Tutorial();
  const Step current = tutorial.currentBoardingID();
  if (K::ingredientSetOnPlate) {
    if (!lesson::SwapAt(Step::rootBeerOnThePlate, Step::serveRootBeerToCustomer) &&
        !lesson::SwapAt(Step::dragMashPotatoToPlate, Step::serveMashPotatoToCustomer))
      lesson::SwapAt(Step::dragGrilledPotatoOnCornDogPlate, Step::serveCornDogToCustomer);
    K::ingredientSetOnPlate = false;
  } else if (current == Step::rootBeerOnThePlate || current == Step::dragMashPotatoToPlate ||
             current == Step::dragGrilledPotatoOnCornDogPlate) {
    lesson::Swap(current, tutorial.previousBoardingID());
  }
  tutorial.set_previousBoardingID(Step::defaultID);
}

}  // namespace

void BBQKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  const bool decided = streetkitchen::RunRelease(
      *this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength,
      [this] {
        ShowRefillWhenOut(*this);
        RestAllPlates(*this);
        streetkitchen::CheckNinePansInUse<FryingPanDetails>(fryingPan);
      },
      [] {});
  if (decided) LessonAfterRelease();
}

void BBQKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr) return;
  ProductManager* record = streetkitchen::OfferHeldToPlate(*this, plate, &PlateComposition::SetPlateItemsForBBQStreet);
  const bool burnt = held->name() == "PorkChops_Burnt";
  if (record == nullptr) {
    shouldMove = true;
    return;
  }
  if (record->matched) {
    record->matched = false;
    if (held->name() == "PorkChops_Cooked") {
      if (ParentComponent<FryingPanDetails>(held) == nullptr) return;
      streetkitchen::FreeStationOfPlaced(*this, held, kPorkChop[0]);
      streetkitchen::Hand::Of(*this).LetGo();
      StartCoroutine(StopParticle(0));
    } else if (burnt) {
      shouldMove = true;
    } else {
      checkWithPlate = true;
      engine::GameObject* source = itemSelected.get();
      auto* drinks = engine::IsAlive(source) ? ParentComponent<BeverageManager>(engine::ParentOf(source)) : nullptr;
      if (drinks != nullptr) {
        // The root beer now tops the mac and cheese: its dispenser fills
        // again and the drink is no longer in the hand.
        if (auto* dispenser = source->GetComponent<BeverageDispenser>()) drinks->ResetAfterRightDelivery(dispenser->ID);
        source->SetActive(true);
        SetSpriteOn(source, true);
        itemSelected = nullptr;
        isItemSelected = false;
        canMatchWithCustomers = false;
      }
      resetSelected();
    }
    return;
  }
  if (burnt) {
    shouldMove = true;
    return;
  }
  checkWithPlate = true;
  resetSelected();
}

void BBQKitchenManager::resetSelected() { streetkitchen::LetGoOnRelease(*this, kPorkChop); }
