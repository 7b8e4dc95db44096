// The donut kitchen's touch down and drag. One ray from the pointer finds
// the touched object, and its name decides. A touch either works a station
// (the batter fills the donut cutters, a cutter drops its dough into the
// first free pan of the donut maker, the plate stack sets out a plate, the
// hot chocolate machine and the donut-hole fryer start), collects a counter
// coin, or takes something into the hand: a cooked or burnt donut itself
// (out of its pan or its fridge place), or a copy of a topping scoop, a
// hot chocolate mug, a smoothie, the donut holes, a cheesecake bar or a
// plate's dish. A touch on a customer while a finished item is marked as
// held offers it to that customer.
//
// The cutters and the counter coins answer in every input mode; every other
// row only when items are moved by touch (SelectAndPut). During a lesson a
// row answers only at its own step, and a touch that did what the step
// asked moves the lesson on. A touch on anything first ends a running
// tap-to-continue lesson step.
//
// The drag keeps the held item above the finger, opens the dust bin's lid
// over the bin and the fridge's over a fridge place (for a cooked donut),
// enlarges the plate a donut, a scoop or a mug would still go on, and over
// a customer the order callouts the item would serve grow with the
// customer.
//
// Main thread only.

#include <string>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"
#include "gameplay/kitchen/donut/DonutTouch.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/CoinRun.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "state/global/Global.h"

namespace {

using namespace donuttouch;

// A lifted fridge donut is carried this much larger.
constexpr float kFridgeLift = 1.3f;
// The smoothie's copy is carried at this size, tilted.
constexpr float kSmoothieCarryScale = 0.6f;
constexpr float kSmoothieTilt = -15.0f;
// Under a scoop or a mug the plates from this index on rest.
constexpr int kFirstFarPlate = 3;
// The donut maker's appliance row, which bounds the frying sounds.
constexpr int kDonutMakerSoundRow = 3;

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Rows(engine::GameObject* hit, const std::string& name);
  void Tail();

  void DoughIntoPan();
  void FillCutters();
  void SetOutPlate(const engine::GameObject* stack);
  void TakeScoop(const std::vector<IngredientChunk>& chunk, int level);
  void LiftDonut(engine::GameObject* donut);
  void LiftBurntDonut(engine::GameObject* donut);
  void TakeMug(engine::GameObject* mug);
  void TakeSmoothie(engine::GameObject* drink);
  void TakeDonutHoles(engine::GameObject* holes);
  void TakeCheesecakeBar(engine::GameObject* tray);
  void LiftDish(engine::GameObject* place);
};

void TouchDown::Run() {
  // A touch on anything ends a tap-to-continue lesson step before the names
  // are read, so the step's own gate no longer holds the touch back.
  if (!engine::ShownSelf(k_.resultScreenObject.get()) &&
      KitchenPointerRay::HitUnderPointer(k_.selectedObject.get()) != nullptr)
    k_.DisableCurrentOnBoarding();
  engine::GameObject* hit = streetkitchen::OpenTouchDownRows(k_, "CheeseCakeRefillButton", [this] { Tail(); });
  if (hit == nullptr) return;
  const std::string name = hit->name();
  const bool free = !lesson::Playing();
  if (Contains(name, "DonutsShaperDough_")) {
    if (lesson::StepOrNone({Step::donutTapOnDonutShaper})) {
      DoughIntoPan();
      lesson::SwapAt(Step::donutTapOnDonutShaper, Step::donutWaitTillDonutCooks);
    }
  } else if (name == "Coin_Gold") {
    if (free) streetkitchen::CollectCoinInRun(hit, k_.coinIndex, k_.targetPosForCollectable.get(), k_.dustbin.get());
  } else if (k_.inputType == InputType::SelectAndPut) {
    Rows(hit, name);
  }
  Tail();
}

// The first row whose name matches decides, also when its gate then fails.
// A name with a level in it answers at the named entry's level only.
void TouchDown::Rows(engine::GameObject* hit, const std::string& name) {
  const bool free = !lesson::Playing();
  const bool plate = Contains(name, "Plate") && !Contains(name, "PlateChunk");
  const bool scoopLesson = lesson::At(Step::donutDragSprinkles) && Global::levelNumber == 1;
  const auto named = [&name](const char* stem, int level) { return name == stem + std::to_string(level); };
  if (!plate && named("PlateChunk_", K::ApplianceLevel(K::kPlatesEntry))) {
    if (!lesson::StepOrNone({Step::donutTapOnPlate})) return;
    SetOutPlate(hit);
    lesson::SwapAt(Step::donutTapOnPlate, Step::donutDragDonutToPlate);
  } else if (!plate && Contains(name, "DonutDough_")) {
    if (!lesson::StepOrNone({Step::donutTapOnDonutBatter})) return;
    FillCutters();
    lesson::SwapAt(Step::donutTapOnDonutBatter, Step::donutTapOnDonutShaper);
  } else if (!plate && named("SprinklePicker_", K::IngredientLevel(K::kSprinklesEntry))) {
    if (free || scoopLesson) TakeScoop(k_.sprinklesChunk, K::IngredientLevel(K::kSprinklesEntry));
  } else if (!plate && named("MarshmallowPicker_", K::IngredientLevel(K::kMarshmallowEntry))) {
    if (free || scoopLesson) TakeScoop(k_.marshmallowChunk, K::IngredientLevel(K::kMarshmallowEntry));
  } else if (!plate && named("MacaronsPicker_", K::IngredientLevel(K::kMacaronEntry))) {
    if (free || scoopLesson) TakeScoop(k_.macaronChunk, K::IngredientLevel(K::kMacaronEntry));
  } else if (!plate && name == K::DONUT_BATTER) {
    LiftDonut(hit);
  } else if (!plate && IsMugName(name)) {
    if (free || lesson::At(Step::donutCanAddHotChocolate)) TakeMug(hit);
  } else if (!plate && Contains(name, "Storage")) {
    // A fridge place only takes a donut on release.
  } else if (!plate && Contains(name, K::DONUT_BATTER_BURNT)) {
    LiftBurntDonut(hit);
  } else if (!plate && Contains(name, "DustBin")) {
    // With nothing in the hand the bin only checks its achievements.
    if (free) k_.HandleDustBin();
  } else if (!plate && name == "Main Beverage") {
    if (free) TakeSmoothie(hit);
  } else if (!plate && Contains(name, K::DONUT_HOLES_COOKED)) {
    TakeDonutHoles(hit);
  } else if (!plate && Contains(name, "Customer")) {
    if (k_.isItemSelected) streetkitchen::OfferHeldSource(k_, hit);
  } else if (!plate && name == "HotChocolateDispener") {
    if (!lesson::StepOrNone({Step::donutTapOnHotChocolateMachine})) return;
    lesson::Tutorial().HideInGameOnBoarding(Step::donutTapOnHotChocolateMachine);
    PlaySfx(SoundState::SFX_BUTTON_TAP);
    if (HotChocolateDispenser* dispenser = HotChocolateDispenser::instance()) dispenser->StartNow();
  } else if (!plate && name == "DonutHolesFryer") {
    if (!lesson::StepOrNone({Step::donutTapOnDonutHolesMachine})) return;
    lesson::Tutorial().HideInGameOnBoarding(Step::donutTapOnDonutHolesMachine);
    if (DonutHoleFryer* fryer = DonutHoleFryer::instance()) fryer->StartNow();
  } else if (!plate && name == "SpecialItem Parent") {
    if (free && Global::DonutStCheesecakeBarsCount() != 0) TakeCheesecakeBar(hit);
  } else if (plate) {
    if (lesson::StepOrNone({Step::donutServeToCustomer})) LiftDish(hit);
  }
}

// The dough of the first full cutter in use drops into the first free pan
// in use, which starts frying it. The sounds play even when no pan is free
// (then no dough moves).
void TouchDown::DoughIntoPan() {
  const int cutters = K::ApplianceLevel(K::kDonutCutterEntry) + 1;
  int full = -1;
  for (int i = 0; i < cutters && full < 0; ++i)
    if (engine::ShownSelf(At(k_.donutCutterBatterRaw, i))) full = i;
  if (full < 0) return;
  SoundManager::sound_ID = kDonutMakerSoundRow;
  PlaySfx(SoundState::SFX_PICK2);
  PlaySfx(SoundState::SFX_MEX_COSTER);
  const int pans = K::ApplianceCapacity(K::kDonutMakerEntry);
  if (!streetkitchen::DropOnFirstFreePan(k_.fryingPan, 0, pans, nullptr, k_.fryingPanDonutBatterCombination,
                                         K::IngredientLevel(K::kDonutBatterEntry), "Donut_BatterCooking"))
    return;
  engine::SetShown(At(k_.donutCutterBatterRaw, full), false);
}

// Every cutter in use gets its raw dough, with a pick sound each (a full
// cutter too).
void TouchDown::FillCutters() {
  const int cutters = K::ApplianceLevel(K::kDonutCutterEntry) + 1;
  for (int i = 0; i < cutters; ++i) {
    engine::SetShown(At(k_.donutCutterBatterRaw, i), true);
    PlaySfx(SoundState::SFX_PICK2);
  }
}

// A clean plate on the first free plate place in use, priced as an empty
// plate until its first item prices it; none free: nothing happens.
void TouchDown::SetOutPlate(const engine::GameObject* stack) {
  streetkitchen::SetOutPlate(k_.slab, K::ApplianceCapacity(K::kTabletopEntry), stack,
                             K::ApplianceCapacity(K::kPlatesEntry));
}

// A copy of the scoop of the bowl at `level` (its second object) where the
// scoop lies; the drag brings it to the finger. It keeps the scoop's name
// and ingredient record, which tell the plate and the bin what it is.
void TouchDown::TakeScoop(const std::vector<IngredientChunk>& chunk, int level) {
  if (level < 0 || level >= static_cast<int>(chunk.size())) return;
  engine::GameObject* scoop = At(chunk[static_cast<size_t>(level)].obj, 1);
  if (scoop == nullptr) return;
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, scoop);
  copy->transform()->set_localEulerAngles({0, 0, 0});
  PlaySfx(SoundState::SFX_PICK2);
}

// A cooked donut itself to the finger. Out of a pan, the pan knows it is in
// the hand; out of the fridge, the fridge's lid opens, the place's marker
// hides and the donut is carried larger.
void TouchDown::LiftDonut(engine::GameObject* donut) {
  streetkitchen::TakePanItem(k_, donut, /*toFinger=*/true);
  if (auto* sprite = SpriteOf(donut)) k_.prevSortingorder = sprite->sortingOrder();
  if (InFridge(donut)) {
    PlaySfx(SoundState::SFX_OVEN_LID_OPEN);
    const engine::Vector3 s = donut->transform()->localScale();
    donut->transform()->set_localScale({s.x * kFridgeLift, s.y * kFridgeLift, s.z * kFridgeLift});
    engine::SetShown(ChildAt(engine::ParentOf(donut), 1), false);
    SetFridgeLid(k_, true);
  }
  PlaySfx(SoundState::SFX_PICK2);
}

// A burnt donut itself, where it lies until the drag moves it.
void TouchDown::LiftBurntDonut(engine::GameObject* donut) {
  streetkitchen::TakePanItem(k_, donut, /*toFinger=*/false);
  if (auto* sprite = SpriteOf(donut)) k_.prevSortingorder = sprite->sortingOrder();
  PlaySfx(SoundState::SFX_PICK2);
}

// A copy of the mug where it stands; its slot is drawn without its picture
// until the copy is used up or back.
void TouchDown::TakeMug(engine::GameObject* mug) {
  PlaySfx(SoundState::SFX_PICK2);
  streetkitchen::TakeCopy(k_, mug);
  SetSpriteOn(engine::ParentOf(mug), false);
}

// The dispenser's smoothie as a drink copy at the finger, carried small and
// tilted; its dispenser's "Main Beverage Shadow" hides with the glass.
void TouchDown::TakeSmoothie(engine::GameObject* drink) {
  streetkitchen::HoldDrink(k_, drink, SoundState::SFX_MAIN_BEVERAGE_SELECT);
  engine::GameObject* copy = k_.selectedObject.get();
  if (copy == nullptr) return;
  engine::SetShown(ChildNamed(engine::ParentOf(drink), "Main Beverage Shadow"), false);
  if (auto* record = copy->GetComponent<ProductDetails>()) record->ID = K::kSmoothieId;
  copy->transform()->set_localScale({kSmoothieCarryScale, kSmoothieCarryScale, kSmoothieCarryScale});
  copy->transform()->set_localEulerAngles({0, 0, kSmoothieTilt});
}

// The fryer's cooked holes as a copy at the finger, carried at 0.8 (the
// induction-pan dish's hold, under the holes' own name).
void TouchDown::TakeDonutHoles(engine::GameObject* holes) {
  streetkitchen::HoldCrumpet(k_, holes, K::kDonutHolesId);
  if (engine::GameObject* copy = k_.selectedObject.get()) copy->set_name(K::DONUT_HOLES_COOKED);
}

// The tray keeps its remaining bars as its last pieces; the piece is taken
// by that one rule (streetkitchen::DessertSlot), which its return reads too.
void TouchDown::TakeCheesecakeBar(engine::GameObject* tray) {
  if (!streetkitchen::TakeTrayPiece(k_, tray, Global::DonutStCheesecakeBarsCount())) return;
  if (auto* record = k_.selectedObject->GetComponent<ProductDetails>()) record->ID = K::kCheesecakeBarsId;
}

// A plate place whose dish shows (a product's picture name, or a picture)
// gives its dish; the place is drawn without its picture meanwhile. An
// empty place does nothing.
void TouchDown::LiftDish(engine::GameObject* place) {
  engine::GameObject* dish = ChildNamed(place, "Item");
  auto* record = dish != nullptr ? dish->GetComponent<ProductManager>() : nullptr;
  if (dish == nullptr || !((record != nullptr && !record->spriteName.empty()) || HasSprite(dish))) return;
  SetSpriteOn(place, false);
  k_.SelectItemFromSlab(dish);
}

// The end of every touch down that did not stop: the held item drawn over
// the counter (a smoothie and a cheesecake bar with their delivery
// pictures, a dish's layers over it), the return sounds due again and the
// flight's end moved to where the item is now.
void TouchDown::Tail() {
  auto picture = [this](const std::string& name) -> engine::SpritePtr {
    engine::GameObject* item = k_.selectedObject.get();
    if (item == nullptr || item->GetComponent<ProductManager>() != nullptr) return nullptr;
    if (name == "Main Beverage")
      return SpriteAt(k_.strawberrySmoothieDeliverySprites, K::ProductLevel(K::kStrawberrySmoothieEntry));
    // The bar shows as bought, in every mode.
    if (name == "SpecialItem2")
      return SpriteAt(k_.cheesecakeBarsDeliverySprite, K::BoughtProductLevel(K::kCheesecakeBarsEntry));
    return nullptr;
  };
  engine::GameObject* held = k_.selectedObject.get();
  if (held != nullptr && IsDishName(held->name())) DrawDishLayers(held);
  streetkitchen::EndTouchDown(k_, kHeldOrder, picture);
}

// --- The drag ---------------------------------------------------------------------------------

// The held item drawn over the counter, a carried dish with its layers.
void DrawDragged(const K& k, engine::GameObject* held) {
  DrawAt(held, kHeldOrder);
  if (k.isItemSelected && IsDishName(held->name())) DrawDishLayers(held);
}

// The fridge's lid opens under a cooked donut over a fridge place and
// closes anywhere else; over nothing it stays.
void FridgeLidUnder(const K& k, const engine::GameObject* hit, const std::string& heldName) {
  if (hit == nullptr) return;
  SetFridgeLid(k, Contains(hit->name(), "Storage") && IsCookedDonut(heldName));
}

// The plate highlight of one drag frame, for a cooked donut, a scoop or a
// mug: off the plates every plate rests; over a plate place whose dish
// draws nothing the dish takes its place's picture; over one with a dish
// the plate grows when it takes the item (PlateTakes), and it is the last
// plate passed over either way.
void PlateHighlight(K& k, engine::GameObject* hit, const std::string& heldName) {
  const bool donut = IsCookedDonut(heldName);
  if (hit == nullptr || (!donut && !IsScoopName(heldName) && !IsMugName(heldName))) return;
  const int places = static_cast<int>(k.slab.size());
  if (!Contains(hit->name(), "Plate") || Contains(hit->name(), "PlateChunk")) {
    streetkitchen::RestPlateRange(k, 0, places);
    return;
  }
  engine::GameObject* dish = ChildNamed(hit, "Item");
  if (dish == nullptr) return;
  if (!HasSprite(dish)) {
    // An empty place shows a plate under the item.
    streetkitchen::GiveDishItsPlacePicture(hit, dish);
    return;
  }
  if (donut)
    streetkitchen::RestPlateRange(k, 0, places / 2);
  else
    streetkitchen::RestPlateRange(k, kFirstFarPlate, places);
  const ProductManager* record = dish->GetComponent<ProductManager>();
  const engine::GameObject* held = k.selectedObject.get();
  const bool grows = donut ? (record == nullptr || !record->Contains(IngredientOf(held))) : PlateTakes(record, held);
  if (grows) K::IncreaseScale(hit->transform(), k.platesOrignalScale);
  k.scaledPlatformPlate = hit->transform();
}

}  // namespace

void DonutStreetKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void DonutStreetKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawDragged(*this, held); },
      [this](engine::GameObject* hit, const std::string& name) {
        FridgeLidUnder(*this, hit, name);
        PlateHighlight(*this, hit, name);
      },
      streetkitchen::kCounterPlaces, &streetkitchen::EvenFigureGrowth);
}

// A copy of the plate's dish taken into the hand; the dish hides as the held
// source. A dish with a picture is drawn over the counter, its layers over
// it, and the plate's pick sound plays.
void DonutStreetKitchenManager::SelectItemFromSlab(engine::GameObject* item) {
  if (item == nullptr) return;
  engine::GameObject* copy = streetkitchen::LiftPlateDish(*this, item->transform(), SoundState::SFX_PLATE_PICK_UP);
  if (copy == nullptr) return;
  DrawAt(copy, kHeldOrder);
  if (IsDishName(copy->name())) DrawDishLayers(copy, kFirstLiftedLayerOrder);
}

void DonutStreetKitchenManager::IncreaseScale(engine::Transform* obj, float originalScale) {
  if (obj == nullptr) return;
  SetScaleXY(obj, originalScale + 0.05f, originalScale + 0.05f);
}
