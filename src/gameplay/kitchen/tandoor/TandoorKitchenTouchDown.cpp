// The tandoor kitchen's touch down: one ray from the pointer finds the
// touched object, and its name decides. A counter coin is collected in every
// touch mode; the rest only when items are moved by touch (SelectAndPut):
// the plate stack sets out a clean plate on the first free plate place, a
// plate with food is lifted, raw dough and raw skewers, the side-dish scoops,
// a lassi glass, a cut naan and a halwa piece are taken as copies, a baked
// item is taken out of its oven slot, a tap on the slicers starts the one
// with naan waiting, a touch on the dust bin or on a customer hands over
// what the finger was holding. During the lesson each row answers only at
// its own steps.
//
// Names embed the street's current upgrade levels, so a station of another
// level is a touch on nothing.
//
// Main thread only.

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"
#include "gameplay/kitchen/tandoor/TandoorTouch.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "state/global/Global.h"

namespace {

using namespace tandoortouch;

// A cut naan is carried at this scale.
constexpr float kCutNaanCarryScale = 0.8f;
// A baked item taken out of its slot is carried this much over its rest size.
constexpr float kOvenItemGrowth = 1.15f;

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Rows(engine::GameObject* hit, const std::string& name);
  void Tail(const engine::GameObject* hit);

  void CollectCoin(engine::GameObject* coin);
  void SetOutPlate();
  void LiftPlate(engine::GameObject* place);
  void TakeRaw(engine::GameObject* supply, size_t restSize);
  void TakeScoop(engine::GameObject* scoop);
  void TakeCutNaan(engine::GameObject* naan);
  void StartSlicer();
  void TakeHalwa(engine::GameObject* tray, SoundState sound);
};

void TouchDown::Run() {
  k_.shouldPlaySFX = false;
  engine::GameObject* hit = nullptr;
  InGameState* screen = InGameState::instance();
  const bool popupOpen = screen != nullptr && engine::ShownSelf(screen->refillPopup.get());
  const streetkitchen::TouchDownGoesOn next = streetkitchen::OpenTouchDown(k_, "HalwaRefillButton", hit);
  // The refill popup closed by this touch gives the scene's "Platform" its
  // hit area back.
  if (popupOpen && !engine::ShownSelf(screen->refillPopup.get()))
    streetkitchen::SetBoxCollider(engine::GameObject::Find("Platform"), true);
  switch (next) {
    case streetkitchen::TouchDownGoesOn::Stop:
      return;
    case streetkitchen::TouchDownGoesOn::TailOnly:
      break;
    case streetkitchen::TouchDownGoesOn::Rows: {
      const std::string name = hit->name();
      if (name == "Coin_Gold") CollectCoin(hit);
      if (k_.inputType == InputType::SelectAndPut) Rows(hit, name);
      break;
    }
  }
  Tail(hit);
}

// The coins of the first three counter places fly to the coin counter. A
// coin whose place is no counter place books nothing and stays.
void TouchDown::CollectCoin(engine::GameObject* coin) {
  streetkitchen::CounterCoinPickUp pickUp;
  pickUp.flyTo = k_.targetPosForCollectable.get();
  pickUp.flyingPlaces = {"C1", "C2", "C3"};
  streetkitchen::CollectCounterCoins(coin, pickUp);
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::Rows(engine::GameObject* hit, const std::string& name) {
  const bool free = !lesson::Playing();
  if (name == "PlateChunk_" + Digit(K::ApplianceLevel(K::kPlateEntry))) {
    if (lesson::StepOrNone({Step::TapOnPlateForNan, Step::TapOnPlateForTandoor})) SetOutPlate();
    return;
  }
  if (Contains(name, "Plate_")) {
    if (lesson::StepOrNone({Step::ServeNanToCustomer, Step::ServeTandoorToCustomer})) LiftPlate(hit);
    return;
  }
  if (name == "RawTandoorSkewer_" + Digit(K::IngredientLevel(K::kChickenEntry))) {
    if (lesson::StepOrNone({Step::DragTandoorSkewer}))
      TakeRaw(At(k_.chickenBase, K::IngredientLevel(K::kChickenEntry)), K::kSkewerScaleEntry);
    return;
  }
  if (name == "RawNaan_" + Digit(K::IngredientLevel(K::kNaanEntry))) {
    if (!lesson::StepOrNone({Step::DragNanDough})) return;
    TakeRaw(At(k_.nanBase, K::IngredientLevel(K::kNaanEntry)), K::kDishScaleEntry);
    // The dough's picture is the one bought, in every mode.
    if (engine::GameObject* copy = k_.selectedObject.get())
      streetkitchen::SetSprite(
          copy, streetkitchen::SpriteAt(k_.singleNanBaseSprite, K::BoughtIngredientLevel(K::kNaanEntry)));
    return;
  }
  if (name == "Plates_" + Digit(K::ApplianceLevel(K::kPlateEntry))) {
    // A plate stack of no use: the press is noted, nothing is taken.
    streetkitchen::RecordTouchPoint(k_);
    return;
  }
  struct Scoop {
    const char* stem;
    int entry;
    std::vector<engine::Ref<engine::GameObject>> K::*scoops;
  };
  const Scoop scoops[] = {
      {"BiryaniPicker_", K::kBiriyaniEntry, &K::tandoorBiriyani},
      {"ButterChickenPicker_", K::kButterChickenEntry, &K::tandoorButterChicken},
      {"RaitaPicker_", K::kRaitaEntry, &K::tandoorRaita},
  };
  for (const Scoop& scoop : scoops) {
    const int level = K::IngredientLevel(scoop.entry);
    if (name != scoop.stem + Digit(level)) continue;
    if (free) TakeScoop(At(k_.*scoop.scoops, level));
    return;
  }
  if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
    return;
  }
  if (name == "Main Beverage") {
    if (free) streetkitchen::HoldDrink(k_, hit, SoundState::SFX_SIDE_BEVERAGE_SELECT);
    return;
  }
  if (Contains(name, "Appetizer")) {
    if (lesson::StepOrNone({Step::DragNanToPlate})) TakeCutNaan(hit);
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) streetkitchen::OfferHeldSource(k_, hit);
    return;
  }
  if (Contains(name, "NaanSlicer")) {
    if (lesson::StepOrNone({Step::TapOnNanSlicer})) StartSlicer();
    return;
  }
  if (name == "Halwa Parent") {
    if (free && Global::TandoorHalwaCount() != 0) TakeHalwa(hit, SoundState::SFX_PICK2);
    return;
  }
  if (name == "SpecialItem2") {
    if (free && Global::TandoorHalwaCount() != 0) TakeHalwa(engine::ParentOf(hit), SoundState::SFX_PICK1);
    return;
  }
  if (Contains(name, "SlotItem")) k_.SelectItemFromOven(hit);
}

// A clean plate on the first plate place in use that shows none: each such
// place shows its plate object, and the first one empty and unlocked gets
// the plate's picture, takes ingredients and is worth the plate's price
// until its first item prices it.
void TouchDown::SetOutPlate() {
  const int places = std::min(K::ApplianceCapacity(K::kTabletopEntry), static_cast<int>(k_.slab.size()));
  for (int i = 0; i < places; ++i) {
    engine::Transform* place = At(k_.slab, i);
    engine::GameObject* plate = place != nullptr ? ChildAt(place->gameObject(), 0) : nullptr;
    if (plate == nullptr || plate->activeSelf()) continue;
    plate->SetActive(true);
    auto* details = place->GetComponent<PlateDetails>();
    if (details == nullptr || !details->isEmpty || !details->isUnlocked) continue;
    details->isEmpty = false;
    engine::GameObject* dish = ChildNamed(place->gameObject(), "PlateItem");
    if (dish == nullptr) dish = plate;
    dish->SetActive(true);
    SetSpriteOn(dish, true);
    streetkitchen::SetSprite(dish,
                             streetkitchen::SpriteAt(k_.tandoorServingPlateSprite, K::ApplianceLevel(K::kPlateEntry)));
    if (auto* record = dish->GetComponent<ProductManager>()) {
      record->canPutIngredients = true;
      record->productPrice = K::ApplianceCapacity(K::kPlateEntry);
    }
    PlaySfx(SoundState::SFX_PLATE_PUT_DOWN);
    if (lesson::At(Step::TapOnPlateForNan) || lesson::At(Step::TapOnPlateForTandoor)) {
      contracts::Tutorial& tutorial = lesson::Tutorial();
      tutorial.HideInGameOnBoarding(tutorial.currentBoardingID());
      tutorial.set_currentBoardingID(Step::defaultID);
    }
    return;
  }
}

// A plate with food (a dish key or a dish matched) is lifted; the place is
// drawn without its own picture meanwhile.
void TouchDown::LiftPlate(engine::GameObject* place) {
  engine::GameObject* dish = ChildAt(place, 0);
  auto* record = dish != nullptr ? dish->GetComponent<ProductManager>() : nullptr;
  if (record == nullptr || (record->spriteName.empty() && record->productID == -1)) return;
  if (HasSprite(dish)) SetSpriteOn(place, false);
  k_.SelectItemFromSlab(dish);
}

// A raw skewer or naan dough: a copy of the supply where it lies, at the
// callout size of its kind.
void TouchDown::TakeRaw(engine::GameObject* supply, size_t restSize) {
  if (supply == nullptr) return;
  CarryAtRestSize(k_, streetkitchen::TakeCopy(k_, supply), restSize);
  PlaySfx(SoundState::SFX_PICK2);
}

void TouchDown::TakeScoop(engine::GameObject* scoop) {
  if (scoop == nullptr) return;
  streetkitchen::TakeCopy(k_, scoop);
  PlaySfx(SoundState::SFX_PICK2);
}

// A cut naan's copy, carried smaller at the finger (letting go puts that
// carried size back); the naan hides its picture until the hold ends. It is
// no finished item: it goes on a plate first.
void TouchDown::TakeCutNaan(engine::GameObject* naan) {
  streetkitchen::RecordTouchPoint(k_);
  engine::GameObject* copy = engine::Instantiate(naan, naan->transform()->position(), engine::Quaternion::identity());
  SetScaleXY(copy->transform(), kCutNaanCarryScale, kCutNaanCarryScale);
  streetkitchen::Hand::Of(k_).Pick(copy);
  copy->set_name("Appetizer");
  streetkitchen::HeldToFinger(k_, copy);
  k_.itemSelected = naan;
  SetSpriteOn(naan, false);
  PlaySfx(SoundState::SFX_PLATE_PICK_UP);
}

// A slicer with naan waiting starts cutting (slicer 1 first when both wait).
void TouchDown::StartSlicer() {
  if (K::nanSlicer1State != SlicerState::Startable && K::nanSlicer2State != SlicerState::Startable) return;
  k_.nanSlicertoStart = k_.CheckNaanSlicerAvailabilityToStart();
  if (k_.nanSlicertoStart == 1) K::nanSlicer1State = SlicerState::Working;
  if (k_.nanSlicertoStart == 2) K::nanSlicer2State = SlicerState::Working;
  PotatoWedgesManager* slicers = k_.AppatizerObject ? k_.AppatizerObject.get() : PotatoWedgesManager::instance();
  if (slicers != nullptr) slicers->StartNow();
  PlaySfx(SoundState::SFX_FRYER_ON);
  if (lesson::At(Step::TapOnNanSlicer)) lesson::Tutorial().HideInGameOnBoarding(Step::TapOnNanSlicer);
}

// The tray's next piece by the one rule of the dessert trays (its own
// pieces less the halwa in stock), carried at scale 1 at the finger.
void TouchDown::TakeHalwa(engine::GameObject* tray, SoundState sound) {
  streetkitchen::TakeTrayPiece(k_, tray, Global::TandoorHalwaCount(), /*keepPiece=*/false, sound);
}

// The end of every touch down that did not stop: the carried lassi and
// halwa with their delivery pictures, anything carried drawn over the
// counter, the return sound due again, and the flight's end at the object
// touched (a press during a flight home sends the item there).
void TouchDown::Tail(const engine::GameObject* hit) {
  if (engine::GameObject* held = k_.selectedObject.get()) {
    if (held->name() == "Main Beverage")
      streetkitchen::SetSprite(held, streetkitchen::SpriteAt(k_.lassiDeliverySprite, K::ProductLevel(K::kLassiEntry)));
    else if (held->name() == "SpecialItem2")
      streetkitchen::SetSprite(held, streetkitchen::SpriteAt(k_.halwaDeliverySprite, K::ProductLevel(K::kHalwaEntry)));
    if (auto* sprite = SpriteOf(held)) sprite->set_sortingOrder(kHeldOrder);
  }
  k_.wrongDelivery = true;
  if (k_.selectedObject && engine::IsAlive(hit)) {
    const engine::Vector3 at = hit->transform()->position();
    k_.destinationPos = engine::Vector2{at.x, at.y};
  }
}

}  // namespace

void TandoorKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

// A plate's food lifted as a copy where it lies; the food hides until the
// hold ends, and the copy draws its food over its plate.
void TandoorKitchenManager::SelectItemFromSlab(engine::GameObject* item) {
  if (item == nullptr) return;
  engine::GameObject* copy = streetkitchen::LiftDish(*this, item->transform());
  if (copy == nullptr) return;
  item->SetActive(false);
  canMatchWithCustomers = true;
  if (auto* sprite = SpriteOf(copy)) {
    sprite->set_sortingOrder(kHeldOrder);
    DrawPlateFood(copy, /*shownOnly=*/false);
  }
}

// A baked or burnt item lifted as a copy out of its slot, the skewer drawn
// as the skewer held at the chicken's bought level; the slot knows the item
// is in the hand and draws it no more meanwhile. It flies back to the slot.
void TandoorKitchenManager::SelectItemFromOven(engine::GameObject* item) {
  if (item == nullptr) return;
  engine::GameObject* copy = streetkitchen::LiftDish(*this, item->transform());
  if (copy == nullptr) return;
  const std::string picture = SpriteNameOf(copy);
  const int chickenLevel = BoughtIngredientLevel(kChickenEntry);
  if (Contains(picture, "CookedRotatingTandoorChicken"))
    streetkitchen::SetSprite(copy, streetkitchen::SpriteAt(tandoorChickenPickerSprite, chickenLevel));
  else if (Contains(picture, "BurntRotatingTandoorChicken"))
    streetkitchen::SetSprite(copy, streetkitchen::SpriteAt(tandoorChickenBurntPickerSprite, chickenLevel));
  if (auto* oven = streetkitchen::ParentComponent<PizzaOven>(item)) {
    oven->isInHand = true;
    PlaySfx(SoundState::SFX_ITEM_PICK_FROM_OVEN);
    SetSpriteOn(item, false);
  }
  CarryAtRestSize(*this, copy, kOvenItemScaleEntry, kOvenItemGrowth);
  const engine::Vector3 at = item->transform()->position();
  destinationPos = engine::Vector2{at.x, at.y};
  canMatchWithCustomers = true;
}

int TandoorKitchenManager::CheckNaanSlicerAvailabilityToStart() {
  if (nanSlicer1State == SlicerState::Startable) return 1;
  if (nanSlicer2State == SlicerState::Startable) return 2;
  return 0;
}
