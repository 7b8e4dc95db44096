// The tandoor kitchen's drag and release. Dragging keeps the held item above
// the finger, opens the dust bin's lid over the bin, enlarges the plate the
// food would still go on, and over a customer the order callouts the item
// would serve grow with the customer. The release decides by what lies
// under the item: raw dough or a raw skewer bakes in a free open oven slot,
// a baked naan goes into a naan slicer, a baked skewer, a cut naan or a
// side-dish scoop goes onto a plate, a finished item to a customer, anything
// into the dust bin; whatever finds no place flies home
// (TandoorKitchenFlyBack.cpp).
//
// Main thread only.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"
#include "gameplay/kitchen/tandoor/TandoorTouch.h"
#include "state/global/Global.h"

namespace {

using namespace tandoortouch;

// Counter places named "Customer1" to "Customer10".
constexpr int kCustomerPlaces = 10;
// A plate the dragged food would still go on grows by this over its rest size.
constexpr float kPlateGrowth = 0.075f;

// --- The drag ---------------------------------------------------------------------------------

// The held item drawn over the counter; a lifted plate's food each at its
// own height.
void DrawDragged(const K& k, engine::GameObject* held) {
  if (auto* sprite = SpriteOf(held)) sprite->set_sortingOrder(kHeldOrder);
  if (k.isItemSelected && held->GetComponent<ProductManager>() != nullptr) DrawPlateFood(held, /*shownOnly=*/true);
}

// Which of a plate's food children show that it already has what the held
// item brings; null for an item that goes on no plate.
const std::vector<const char*>* PlateFoodOf(const std::string& held) {
  static const std::vector<const char*> kMain{"Naan", "TandoorChicken"};
  static const std::vector<const char*> kButterChicken{"ButterChicken"};
  static const std::vector<const char*> kBiryani{"Biryani"};
  static const std::vector<const char*> kRaita{"Raita"};
  if (Contains(held, "Appetizer")) return &kMain;
  if (Contains(held, "ButterChickenPicker_")) return &kButterChicken;
  if (Contains(held, "BiryaniPicker_")) return &kBiryani;
  if (Contains(held, "RaitaPicker_")) return &kRaita;
  return nullptr;
}

// The plate highlight of one drag frame: off the plates every plate rests;
// over a plate the food would still go on (a cut naan or a baked skewer on
// a plate with neither naan nor chicken, a side dish on a plate without it)
// that plate grows and is remembered, over any other plate the one
// remembered rests again.
void PlateHighlight(K& k, engine::GameObject* hit, const engine::GameObject* held) {
  if (hit == nullptr) return;
  if (!IsPlatePlace(hit->name())) {
    streetkitchen::RestPlates(k);
    return;
  }
  const std::string name = held->name();
  const std::vector<const char*>* food = PlateFoodOf(name);
  if (food == nullptr && Contains(name, "SlotItem") && Contains(SpriteNameOf(held), "CookedtandooriChicken"))
    food = PlateFoodOf("Appetizer");
  engine::GameObject* plate = ChildAt(hit, 0);
  if (food == nullptr || plate == nullptr || !plate->activeSelf()) return;
  const bool lacks = std::any_of(food->begin(), food->end(),
                                 [plate](const char* part) { return !streetkitchen::ShownChild(plate, part); });
  if (lacks) {
    streetkitchen::RestPlates(k);
    const float grown = k.platesOrignalScale + kPlateGrowth;
    SetScaleXY(hit->transform(), grown, grown);
    k.scaledPlatformPlate = hit->transform();
  } else if (engine::Transform* remembered = k.scaledPlatformPlate.get()) {
    SetScaleXY(remembered, k.platesOrignalScale, k.platesOrignalScale);
    k.scaledPlatformPlate = nullptr;
  }
}

// --- The release ------------------------------------------------------------------------------

// The side-dish scoops are no finished item: they go on a plate first.
bool ServableName(const std::string& held) {
  return !Contains(held, "ButterChicken_" + Digit(K::IngredientLevel(K::kButterChickenEntry))) &&
         !Contains(held, "Biriyani_" + Digit(K::IngredientLevel(K::kBiriyaniEntry))) &&
         !Contains(held, "Raita_" + Digit(K::IngredientLevel(K::kRaitaEntry)));
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::KitchenStep<K> {
 public:
  using KitchenStep::KitchenStep;
  void Dragged(engine::GameObject* hit);
  void TapHit(const engine::GameObject* hit) {
    streetkitchen::RefillPopupOnRelease(k_.isRefillButtonPressed, hit->name(), "HalwaRefillButton",
                                        k_.refillSpecialItem2.get());
  }
  void SendBack() { streetkitchen::SendCopyBack(k_); }

 private:
  void FlyBack() {
    if (k_.selectedObject) k_.shouldMove = true;
  }
  void OnPlate(engine::GameObject* place);
  void OnSlot(engine::GameObject* slot);
  void OnSlicers();
  void Bake(PizzaOven& oven, engine::GameObject* slot);
};

void Release::Dragged(engine::GameObject* hit) {
  TapHit(hit);
  const std::string name = hit->name();
  if (IsPlatePlace(name)) {
    OnPlate(hit);
  } else if (IsOvenSlot(name)) {
    OnSlot(hit);
  } else if (Contains(name, "Customer")) {
    engine::GameObject* held = k_.selectedObject.get();
    const bool servable = held != nullptr && ServableName(held->name());
    streetkitchen::DropOnCustomer(k_, hit->GetComponent<MoveCustomer>(), servable,
                                  [&] { k_.CheckProduct(hit->transform(), k_.itemSelected->transform()); });
  } else if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
  } else if (Contains(name, "NaanSlicer")) {
    OnSlicers();
  } else {
    SendBack();
  }
}

// A plate place takes what goes on a plate: from an oven slot, a baked
// skewer on a plate in use (baked naan goes to the slicers, burnt items to
// the dust bin); without a source, a cut naan or a side-dish scoop, when the
// place shows its plate. Anything else flies home.
void Release::OnPlate(engine::GameObject* place) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  engine::GameObject* plate = ChildNamed(place, "PlateItem");
  const bool plateShown = plate != nullptr && plate->activeSelf();
  const std::string picture = SpriteNameOf(held);
  if (k_.isItemSelected) {
    auto* details = place->GetComponent<PlateDetails>();
    const bool fits = Contains(held->name(), "Item") && !Contains(held->name(), "SpecialItem2") &&
                      lesson::StepOrNone({Step::DragTandoorToPlate}) && plateShown && details != nullptr &&
                      details->ID < K::ApplianceCapacity(K::kTabletopEntry) && details->isUnlocked &&
                      SourceOven(k_) != nullptr;
    if (!fits || Contains(picture, "CookedNaan") || Contains(picture, "OvenBurnt_") ||
        Contains(picture, "BurntTandooriChicken")) {
      FlyBack();
      return;
    }
    if (Contains(picture, "CookedtandooriChicken")) k_.isItemSelected = false;
    k_.PutSelectedToTarget(place->transform());
    Advance(Step::DragTandoorToPlate, Step::ServeTandoorToCustomer);
    return;
  }
  if (!plateShown) {
    FlyBack();
  } else if (Contains(held->name(), "Appetizer")) {
    if (engine::GameObject* naan = k_.itemSelected.get()) {
      SetSpriteOn(naan, true);
      naan->SetActive(false);
    }
    k_.PutSelectedToTarget(place->transform());
    Advance(Step::DragNanToPlate, Step::ServeNanToCustomer);
  } else if (Contains(picture, "RawNaan_") || Contains(picture, "RawTandoori")) {
    FlyBack();
  } else {
    k_.PutSelectedToTarget(place->transform());
  }
}

// Raw dough (not a halwa) or a raw skewer bakes in an empty open slot.
void Release::OnSlot(engine::GameObject* slot) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  const std::string name = held->name();
  const bool raw = Contains(name, "RawTandoorSkewer") || (Contains(name, "RawNaan") && !Contains(name, "SpecialItem2"));
  auto* oven = slot->GetComponent<PizzaOven>();
  if (raw && oven != nullptr && oven->isEmpty && oven->isUnlocked)
    Bake(*oven, slot);
  else
    FlyBack();
}

void Release::Bake(PizzaOven& oven, engine::GameObject* slot) {
  engine::GameObject* held = k_.selectedObject.get();
  oven.isEmpty = false;
  oven.set_enabled(true);
  if (engine::Animator* lid = oven.LidAnimationForTandoor.get()) lid->SetTrigger("CookingSlotOn");
  PlaySfx(SoundState::SFX_OVEN_LID_CLOSE);
  oven.MouseUpHitNameForTandoor = slot->name();
  const std::string picture = SpriteNameOf(held);
  engine::GameObject* item = ChildNamed(slot, "SlotItem");
  engine::Transform* rest = nullptr;
  if (Contains(picture, "SingleRawNaan"))
    rest = oven.rTransform.get();
  else if (Contains(picture, "RawTandooriChicken"))
    rest = oven.sTransform.get();
  if (item != nullptr && rest != nullptr) item->transform()->set_localPosition(rest->localPosition());
  auto* sprite = SpriteOf(held);
  oven.StartNowTandoor(sprite != nullptr ? sprite->sprite() : nullptr, held->name());
  k_.itemSelected = nullptr;
  k_.isItemSelected = false;
  streetkitchen::Hand::Of(k_).Drop();
  AdvanceAfterASecond(k_, Step::DragNanDough, Step::TapOnPlateForNan);
  if (lesson::At(Step::DragTandoorSkewer)) {
    k_.tandoorOnboardingOvenID = oven.ID;
    AdvanceAfterASecond(k_, Step::DragTandoorSkewer, Step::TapOnPlateForTandoor);
  }
}

// A baked naan from an oven slot goes into the slicer that takes it, while
// either slicer is empty or done; anything else flies home. A naan that no
// slicer takes after all (both hold naan) flies home too: left where it was
// let go, its slot would wait for it forever.
void Release::OnSlicers() {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  auto open = [](SlicerState state) { return state == SlicerState::Empty || state == SlicerState::NotStartable; };
  const bool bakedNaan = Contains(held->name(), "SlotItem") && !Contains(held->name(), "SpecialItem2") &&
                         Contains(SpriteNameOf(held), "CookedNaan_");
  if (!bakedNaan || !(open(K::nanSlicer1State) || open(K::nanSlicer2State))) {
    FlyBack();
    return;
  }
  PlaySfx(SoundState::SFX_ITEM_PICK_FROM_OVEN);
  // The slicer and the naan lying in it are the ones bought, in every mode.
  const int slicerLevel = K::BoughtApplianceLevel(K::kNaanSlicerEntry);
  const engine::SpritePtr naan =
      streetkitchen::SpriteAt(k_.nanSlicerPrepSprite, K::BoughtIngredientLevel(K::kNaanEntry));
  k_.nanSlicertoPrep = k_.CheckNaanSlicerAvailabilityToSetPrepItem();
  if (k_.nanSlicertoPrep == 0) {
    FlyBack();
    return;
  }
  const bool first = k_.nanSlicertoPrep == 1;
  engine::GameObject* lying = At(first ? k_.nanSlicerPrepObject : k_.nanSlicerPrepObject2, slicerLevel);
  engine::SetShown(lying, true);
  streetkitchen::SetSprite(lying, naan);
  (first ? K::nanSlicer1State : K::nanSlicer2State) = SlicerState::Startable;
  if (PizzaOven* oven = SourceOven(k_)) {
    oven->ResetAfterPuttingInRightPlace();
    oven->isEmpty = true;
    oven->isInHand = false;
    if (oven->slotCollider)
      oven->slotCollider->set_enabled(true);
    else
      streetkitchen::SetBoxCollider(oven->gameObject(), true);
  }
  k_.EnableItem();
  streetkitchen::Hand::Of(k_).Drop();
  k_.itemSelected = nullptr;
  k_.isItemSelected = false;
  Advance(Step::NanReadyDragToSlicer, Step::TapOnNanSlicer);
}

}  // namespace

// --- Drag -------------------------------------------------------------------------------------

void TandoorKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawDragged(*this, held); },
      [this](engine::GameObject* hit, const std::string&) { PlateHighlight(*this, hit, selectedObject.get()); },
      kCustomerPlaces);
}

// --- Release ----------------------------------------------------------------------------------

void TandoorKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  streetkitchen::ReleaseOverPlates(
      *this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength, [this] { ShowRefillWhenOut(*this); }, [] {});
}

// The held food offered to the plate's dish. Taken: the plate's sound, a
// baked skewer's slot emptied, the source let go and the copy used up;
// refused: the copy flies home.
void TandoorKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  engine::GameObject* held = selectedObject.get();
  ProductManager* dish = nullptr;
  if (auto* food = held != nullptr ? held->GetComponent<IngredientDetails>() : nullptr) {
    engine::GameObject* holder = ChildAt(plate != nullptr ? plate->gameObject() : nullptr, 0);
    dish = holder != nullptr ? holder->GetComponent<ProductManager>() : nullptr;
    if (dish != nullptr) PlateComposition::SetPlateItemsForTandoorStreet(*dish, food->ID);
    if (ProductManager::added) {
      PlaySfx(SoundState::SFX_ASIAN_FOOD_ON_PLATE);
      if (food->ID == kChickenId)
        if (PizzaOven* oven = SourceOven(*this)) oven->ResetAfterPuttingInRightPlace();
      itemSelected = nullptr;
      checkWithPlate = true;
    } else {
      checkWithPlate = false;
    }
  } else {
    checkWithPlate = false;
  }
  resetSelected();
  if (dish != nullptr) dish->matched = false;
  ProductManager::added = false;
}

// A copy the plate has just taken is used up there; anything else flies
// home. The plates rest again.
void TandoorKitchenManager::resetSelected() {
  streetkitchen::UseUpToppingOrSendHome(*this);
  streetkitchen::RestPlates(*this);
}

// The held source after a tap or a serve: a halwa piece's pick sound; a
// lifted plate's food hides with its plate once it was dragged off (it was
// served), or after a tap its plate draws the empty serving plate again.
void TandoorKitchenManager::EnableItem() {
  engine::GameObject* source = itemSelected.get();
  if (source == nullptr) return;
  if (Contains(source->name(), "SpecialItem2")) PlaySfx(SoundState::SFX_PICK1);
  if (source->name() != "PlateItem") return;
  if (moved) {
    streetkitchen::HideChildren(source);
    source->SetActive(false);
    SetSpriteOn(source, true);
    itemSelected = nullptr;
    isItemSelected = false;
  } else {
    streetkitchen::SetSprite(source,
                             streetkitchen::SpriteAt(tandoorServingPlateSprite, BoughtApplianceLevel(kPlateEntry)));
  }
}

// Slicer 1 takes the naan while it holds none, unless slicer 2 is empty
// (with both empty the naan goes to slicer 2); else slicer 2 while it holds
// none; 0 when both hold naan.
int TandoorKitchenManager::CheckNaanSlicerAvailabilityToSetPrepItem() {
  auto empty = [](const std::vector<engine::Ref<engine::GameObject>>& lying) {
    return std::none_of(lying.begin(), lying.end(), [](const auto& naan) { return engine::ShownSelf(naan.get()); });
  };
  if (empty(nanSlicerPrepObject)) return nanSlicer2State == SlicerState::Empty ? 2 : 1;
  if (empty(nanSlicerPrepObject2)) return nanSlicer1State == SlicerState::Empty ? 1 : 2;
  return 0;
}
