// The waffle kitchen's touch down: one ray from the pointer finds the touched
// object, and its name decides. A touch either acts at once (the waffle maker
// started, a counter coin collected, a clean plate set out, ice cream scooped
// onto the waffle slab, the dust bin or a customer handed the taken item) or
// takes a copy into the hand: a syrup bottle, a topping, a waffle off the
// maker's stack, the slab dish or a stored dish, a plate's dish, a milkshake,
// the hot chocolate or a cupcake, the source hidden or drawn invisible
// meanwhile. During a lesson each row acts only at its own steps and moves
// the lesson on.
//
// Names embed the street's current upgrade levels, so a touch on a station
// of another level is a touch on nothing.
//
// Main thread only.

#include <span>
#include <string>
#include <vector>

#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/makers/WaffleMaker.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"
#include "gameplay/kitchen/waffle/WaffleTouch.h"
#include "state/global/Global.h"

namespace {

using K = WaffleKitchenManager;
using namespace streetkitchen::touchnames;

// Drawing order of anything held.
constexpr int kHeldOrder = 14;
// A lifted plate dish is drawn here, its layers above it.
constexpr int kLiftedDishOrder = 18;
// The slab dish is carried at 0.9 of its size; a stored dish's ice cream
// layer is drawn larger in storage, so its copy's grows to match the slab's.
constexpr float kSlabDishCarryScale = 0.9f;
constexpr float kStoredIceCreamScale = 1.27877f;
// A waffle off the maker's stack leans a little in the hand (degrees).
constexpr float kWaffleLean = 0.47f;
// The hot chocolate is carried tilted (degrees).
constexpr float kDrinkTilt = -10.0f;
// A cupcake is carried a little smaller than it lies.
constexpr float kCupCakeCarryScale = 0.8f;
// The lesson step after the first ice-cream tap comes this late (seconds).
constexpr float kAfterIceCreamDelay = 0.7f;

// The slab dish carries no fruit.
constexpr streetkitchen::LayerOrder kSlabDishLayers[] = {{"W", 19},  {"Chs", 20}, {"Bs", 20},
                                                         {"Ms", 20}, {"Ss", 20},  {"I", 21}};
using wafflekitchen::IsDishName;
using wafflekitchen::kDishLayers;
using wafflekitchen::kFirstLayerOrder;
using wafflekitchen::kSyrupRunOrder;

std::string IngredientDigit(int entry) { return std::to_string(K::IngredientLevel(entry)); }
std::string ProductDigit(int entry) { return std::to_string(K::ProductLevel(entry)); }

bool ListsAnything(const engine::GameObject* dish) {
  const auto* record = engine::IsAlive(dish) ? dish->GetComponent<ProductManager>() : nullptr;
  return record != nullptr && !record->ingredientIDs.empty();
}

// One syrup's bottles: the name stem, the entry whose level ends the name,
// the bottle copied and the ladle hidden meanwhile, the lesson steps at
// which it may be taken (none: not during a lesson) and the step it moves
// on from and to.
struct Syrup {
  const char* stem;
  int entry;
  std::vector<engine::Ref<engine::GameObject>> K::*bottles;
  std::vector<engine::Ref<engine::GameObject>> K::*ladles;
  std::vector<Step> gate;
  Step from;
  Step to;
};
const Syrup kSyrupBottles[] = {
    {"ChocolateSyrup_",
     K::kChocolateSyrup,
     &K::chocolateSyrup,
     &K::chocolateSyrupPickerOn_Syrup,
     {Step::DragChocolateSyrup, Step::DragChocolateSyrupOnWaffle},
     Step::DragChocolateSyrup,
     Step::DragChocolateSyrupOnWaffle},
    {"StrawberrySyrup_",
     K::kStrawberrySyrup,
     &K::strawberrySyrup,
     &K::strawberrySyrupPickerOn_Syrup,
     {Step::DragStrawberySyrupOnTable_Level15, Step::PlaceStrawberySyrupOnTable_Level15},
     Step::DragStrawberySyrupOnTable_Level15,
     Step::PlaceStrawberySyrupOnTable_Level15},
    {"MapleSyrup_",
     K::kMapleSyrup,
     &K::mappleSyrup,
     &K::mappleSyrupPickerOn_Syrup,
     {},
     Step::defaultID,
     Step::defaultID},
    {"BlueberrySyrup_",
     K::kBlueberrySyrup,
     &K::blueberrySyrup,
     &K::blueberrySyrupPickerOn_Syrup,
     {Step::DragBlueberrySyrup, Step::DragBlueberrySyrupOnTable},
     Step::DragBlueberrySyrup,
     Step::DragBlueberrySyrupOnTable},
};

// The gate of a row: no lesson playing, or one of `steps` current (none:
// only with no lesson playing).
bool Gate(const std::vector<Step>& steps) {
  if (!lesson::Playing()) return true;
  for (Step step : steps)
    if (lesson::At(step)) return true;
  return false;
}

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Rows(engine::GameObject* hit, const std::string& name);
  void Tail();

  void StartWaffleMaker();
  void CollectCoin(engine::GameObject* coin);
  void SetOutPlate(engine::GameObject* stock);
  void TakeSyrup(const Syrup& syrup);
  void TakeShake(const std::vector<engine::Ref<engine::GameObject>>& glasses, int entry);
  void AddIceCream(engine::GameObject* picker);
  void TakeHotChocolate(engine::GameObject* glass);
  void TakeWaffle(engine::GameObject* slot);
  void TakeCupCake(engine::GameObject* tray);
  void ToFinger(engine::GameObject* copy) const;
};

void TouchDown::Run() {
  k_.playPlatePutDownSound = false;
  k_.shouldPlaySFX = false;
  if (engine::ShownSelf(k_.resultScreenObject.get())) return;
  lesson::MoveHourGlassToFinger();
  engine::GameObject* hit = nullptr;
  const streetkitchen::TouchDownGoesOn goesOn = streetkitchen::OpenTouchDown(k_, "CupCakeRefillButton", hit);
  if (goesOn == streetkitchen::TouchDownGoesOn::Stop) return;
  // The scene's "Waffle" answers the finger even with something in the hand.
  if (hit != nullptr && hit->name() == "Waffle") PlaySfx(SoundState::SFX_ASIAN_PLATE_PICK);
  if (goesOn == streetkitchen::TouchDownGoesOn::Rows) {
    const std::string name = hit->name();
    if (name == "WaffleMaker") {
      if (Gate({Step::TapOnWaffleMaker, Step::PrepareSomeWaffle_Level15})) StartWaffleMaker();
    } else if (name == "Coin_Gold" && Gate({Step::firstEarningMsg})) {
      CollectCoin(hit);
    }
    if (k_.inputType == InputType::SelectAndPut) Rows(hit, name);
  }
  Tail();
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::Rows(engine::GameObject* hit, const std::string& name) {
  if (Contains(name, "Plate") && !Contains(name, "PlateChunk")) {
    if (!Gate({Step::DragIceCreamDishToCustomer, Step::ServeWaffleToCustomer, Step::ServeWaffleToCustomer_level15,
               Step::PlaceWaffleOnPlate, Step::PlaceWaffleOnPlate_level15}))
      return;
    engine::GameObject* dish = ChildAt(hit, 0);
    const auto* record = engine::IsAlive(dish) ? dish->GetComponent<ProductManager>() : nullptr;
    if (dish == nullptr || !((record != nullptr && !record->spriteName.empty()) || HasSprite(dish))) return;
    SetSpriteOn(hit, false);
    k_.SelectItemFromSlab(dish->transform());
    return;
  }
  if (Contains(name, "Slab")) {
    if (!Gate({Step::DragIceCreamDishToCustomer, Step::DragWaffleToPlate, Step::DragWaffleToPlate_level15}) ||
        !ListsAnything(hit))
      return;
    k_.SelectItemFromWaffleSlab(hit->transform());
    lesson::SwapAt(Step::DragWaffleToPlate, Step::PlaceWaffleOnPlate);
    lesson::SwapAt(Step::DragWaffleToPlate_level15, Step::PlaceWaffleOnPlate_level15);
    return;
  }
  if (name == "PlateChunk_" + std::to_string(K::ApplianceLevel(K::kPlateLook))) {
    if (!Gate({Step::DragIceCreamDishToCustomer, Step::TapOnWafflePlate, Step::TapOnPlateChuck_level15})) return;
    SetOutPlate(hit);
    // The lesson moves on also when every place was taken.
    lesson::SwapAt(Step::TapOnWafflePlate, Step::DragWaffleToPlate);
    lesson::SwapAt(Step::TapOnPlateChuck_level15, Step::DragWaffleToPlate_level15);
    return;
  }
  for (const Syrup& syrup : kSyrupBottles) {
    if (name != syrup.stem + IngredientDigit(syrup.entry)) continue;
    if (Gate(syrup.gate)) TakeSyrup(syrup);
    return;
  }
  const struct {
    const char* stem;
    int entry;
    std::vector<engine::Ref<engine::GameObject>> K::*pieces;
  } toppings[] = {{"StrawBerry_", K::kStrawberry, &K::strawberry},
                  {"Banana_", K::kBanana, &K::banana},
                  {"Blackberry_", K::kBlackberry, &K::blackberry}};
  for (const auto& topping : toppings) {
    if (name != topping.stem + IngredientDigit(topping.entry)) continue;
    if (lesson::Playing()) return;
    if (engine::GameObject* piece = At(k_.*topping.pieces, K::IngredientLevel(topping.entry))) {
      streetkitchen::TakeCopy(k_, piece);
      PlaySfx(SoundState::SFX_TOPPING_PICK);
    }
    return;
  }
  if (name == "VanilaMilkShake_" + ProductDigit(K::kVanillaShakeEntry)) {
    if (!lesson::Playing()) TakeShake(k_.vanilaMilkShake, K::kVanillaShakeEntry);
    return;
  }
  if (name == "ChocolateMilkShake_" + ProductDigit(K::kChocolateShakeEntry)) {
    if (!lesson::Playing()) TakeShake(k_.chocolateMilkShake, K::kChocolateShakeEntry);
    return;
  }
  if (name == "IceCream_" + IngredientDigit(K::kIceCream)) {
    if (Gate({Step::TapOnIceCream_Level15, Step::TapOnIceCreamAgain})) AddIceCream(hit);
    return;
  }
  if (Contains(name, "Storage")) {
    engine::GameObject* stored = ChildAt(hit, 0);
    if (!lesson::Playing() && ListsAnything(stored)) k_.SelectItemFromWaffleSlab(stored->transform());
    return;
  }
  if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
    return;
  }
  if (name == "Main Beverage") {
    if (!lesson::Playing()) TakeHotChocolate(hit);
    return;
  }
  if (Contains(name, "Waffle_")) {
    if (!Gate({Step::PlaceWaffleOnTable, Step::DragWaffleToTable, Step::DragWaffleOnTable_Level15,
               Step::PlaceWaffleToTable_Level15}))
      return;
    TakeWaffle(hit);
    lesson::SwapAt(Step::DragWaffleToTable, Step::PlaceWaffleOnTable);
    lesson::SwapAt(Step::DragWaffleOnTable_Level15, Step::PlaceWaffleToTable_Level15);
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) streetkitchen::OfferHeldSource(k_, hit);
    return;
  }
  if (name == "SpecialItem Parent" && Global::CupCakeCount() != 0) TakeCupCake(hit);
}

void TouchDown::Tail() {
  if (engine::GameObject* held = k_.selectedObject.get(); held != nullptr && IsDishName(held->name())) {
    // A dish taken from a tray keeps one order for every layer.
    engine::GameObject* home = engine::ParentOf(k_.itemSelected.get());
    const bool fromTray = home != nullptr && Contains(home->name(), "Tray");
    if (auto* sprite = SpriteOf(held)) sprite->set_sortingOrder(kLiftedDishOrder);
    streetkitchen::DrawLayers(held, fromTray ? std::span<const streetkitchen::LayerOrder>{} : kDishLayers,
                              kFirstLayerOrder, kSyrupRunOrder);
  }
  streetkitchen::EndTouchDown(k_, kHeldOrder, [this](const std::string& name) -> engine::SpritePtr {
    engine::GameObject* held = k_.selectedObject.get();
    if (held == nullptr || held->GetComponent<ProductManager>() != nullptr) return nullptr;
    if (name == "Main Beverage")
      return SpriteAt(k_.redVelvetChocolateDeliverySprite, K::ProductLevel(K::kHotChocolateEntry));
    if (name == "SpecialItem2")
      return SpriteAt(k_.cupCakeDeliverySprite, K::UpgradeLevels().BoughtProduct(K::kCupCakeEntry));
    return nullptr;
  });
}

void TouchDown::StartWaffleMaker() {
  K::startWafflemaker = true;
  if (WaffleMaker* maker = WaffleMaker::instance()) maker->StartNow();
}

void TouchDown::CollectCoin(engine::GameObject* coin) {
  streetkitchen::CounterCoinPickUp pickUp;
  pickUp.flyTo = k_.targetPosForCollectable.get();
  if (streetkitchen::CollectCounterCoins(coin, pickUp)) streetkitchen::EndFirstEarningLesson(k_.dustbin.get());
}

// The places follow the level played, the plate's price the level bought.
void TouchDown::SetOutPlate(engine::GameObject* stock) {
  engine::GameObject* plate = streetkitchen::SetOutPlate(k_.slab, K::ApplianceCapacity(K::kPlatePlaces), stock,
                                                         K::UpgradeLevels().BoughtCapacity(K::kPlateLook));
  // A dish lifted earlier was drawn aside; a fresh plate lies on its place.
  if (plate != nullptr) plate->transform()->set_localPosition({0, 0, 0});
}

void TouchDown::TakeSyrup(const Syrup& syrup) {
  const int level = K::IngredientLevel(syrup.entry);
  engine::GameObject* bottle = At(k_.*syrup.bottles, level);
  if (bottle == nullptr) return;
  SetSpriteOn(streetkitchen::TakeCopy(k_, bottle), true);
  engine::SetShown(At(k_.*syrup.ladles, level), false);
  PlaySfx(SoundState::SFX_SYRUP_PICK);
  if (!syrup.gate.empty()) lesson::SwapAt(syrup.from, syrup.to);
}

// The glass on the counter stays in view; its copy is what is served.
void TouchDown::TakeShake(const std::vector<engine::Ref<engine::GameObject>>& glasses, int entry) {
  engine::GameObject* glass = At(glasses, K::ProductLevel(entry));
  if (glass != nullptr) streetkitchen::HoldProductCopy(k_, glass, SoundState::SFX_MILKSHAKE_PICK);
}

// A scoop goes straight onto the waffle slab; nothing is taken.
void TouchDown::AddIceCream(engine::GameObject* picker) {
  PlaySfx(SoundState::SFX_PICK_WAFFLE_ICECREAM);
  engine::GameObject* table = k_.WaffleSlab.get();
  auto* dish = engine::IsAlive(table) ? table->GetComponent<ProductManager>() : nullptr;
  const auto* scoop = picker->GetComponent<IngredientDetails>();
  if (dish != nullptr && scoop != nullptr) {
    PlateComposition::SetPlateItemsForWaffle(*dish, scoop->ID, 1, nullptr);
    k_.ReorderSyrypOnStack(table->transform());
  }
  if (lesson::At(Step::TapOnIceCream_Level15)) {
    contracts::Tutorial& tutorial = lesson::Tutorial();
    tutorial.HideInGameOnBoarding(Step::TapOnIceCream_Level15);
    k_.StartCoroutine(tutorial.DisplayOnBoardingAfterDelay(Step::PrepareSomeWaffle_Level15, kAfterIceCreamDelay));
  } else {
    lesson::SwapAt(Step::TapOnIceCreamAgain, Step::DragBlueberrySyrup);
  }
}

void TouchDown::TakeHotChocolate(engine::GameObject* glass) {
  streetkitchen::HoldDrink(k_, glass, SoundState::SFX_MAIN_BEVERAGE_SELECT);
  if (engine::GameObject* copy = k_.selectedObject.get()) copy->transform()->set_localEulerAngles({0, 0, kDrinkTilt});
}

// A bare waffle is never offered to a customer: it is dressed on the slab first.
void TouchDown::TakeWaffle(engine::GameObject* slot) {
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, slot);
  const engine::Vector3 turn = slot->transform()->localEulerAngles();
  copy->transform()->set_localEulerAngles({turn.x, turn.y, kWaffleLean});
  if (auto* sprite = SpriteOf(copy)) {
    engine::Color color = sprite->color();
    color.a = 1;
    sprite->set_color(color);
  }
  ToFinger(copy);
  k_.itemSelected = slot;
  SetSpriteOn(slot, false);
  k_.isItemSelected = false;
  PlaySfx(SoundState::SFX_PICK_WAFFLE_ICECREAM);
}

void TouchDown::TakeCupCake(engine::GameObject* tray) {
  if (!streetkitchen::TakeTrayPiece(k_, tray, Global::CupCakeCount())) return;
  if (engine::GameObject* copy = k_.selectedObject.get())
    SetScaleXY(copy->transform(), kCupCakeCarryScale, kCupCakeCarryScale);
}

void TouchDown::ToFinger(engine::GameObject* copy) const {
  if (engine::Camera* camera = engine::Camera::main())
    copy->transform()->set_position(camera->ScreenToWorldPoint(k_.mousePositionPressed));
}

}  // namespace

void WaffleKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void WaffleKitchenManager::SelectItemFromSlab(engine::Transform* item) {
  engine::GameObject* copy = streetkitchen::LiftPlateDish(*this, item, SoundState::SFX_PLATE_PICK_UP);
  if (engine::GameObject* source = itemSelected.get();
      source != nullptr && item != nullptr && source == item->gameObject()) {
    // The hidden dish is drawn aside; a fresh plate puts it back on its place.
    const engine::Vector3 at = item->position();
    item->set_position({at.x + 0.1f, at.y + 0.1f, at.z});
  }
  if (copy == nullptr) return;
  if (auto* sprite = SpriteOf(copy)) sprite->set_sortingOrder(kLiftedDishOrder);
  if (IsDishName(copy->name())) streetkitchen::DrawLayers(copy, kDishLayers, kFirstLayerOrder, kSyrupRunOrder);
}

void WaffleKitchenManager::SelectItemFromWaffleSlab(engine::Transform* item) {
  if (selectedObject || item == nullptr) return;
  streetkitchen::RecordTouchPoint(*this);
  engine::GameObject* copy = engine::Instantiate(item->gameObject());
  copy->transform()->set_position(item->position());
  if (Contains(copy->name(), "Ingredients")) {
    if (engine::Transform* iceCream = copy->transform()->Find("I"))
      iceCream->set_localScale({kStoredIceCreamScale, kStoredIceCreamScale, kStoredIceCreamScale});
  }
  copy->set_name("Slab(Clone)");
  copy->transform()->set_localScale({kSlabDishCarryScale, kSlabDishCarryScale, kSlabDishCarryScale});
  streetkitchen::Hand::Of(*this).Pick(copy);
  itemSelected = item->gameObject();
  if (item->gameObject()->name() == "Cooked Ingredients") {
    item->gameObject()->SetActive(false);
  } else if (engine::GameObject* table = WaffleSlab.get()) {
    const int layers = item->childCount();
    for (int i = 0; i < layers && i < table->transform()->childCount(); ++i)
      table->transform()->GetChild(i)->gameObject()->SetActive(false);
  }
  canMatchWithCustomers = false;
  isItemSelected = true;
  playPlatePutDownSound = true;
  PlaySfx(SoundState::SFX_PICK_WAFFLE_ICECREAM);
  streetkitchen::DrawLayers(copy, kSlabDishLayers, kFirstLayerOrder, kSyrupRunOrder);
}

void WaffleKitchenManager::ReorderSyrypOnStack(engine::Transform* item) {
  if (item == nullptr) return;
  engine::GameObject* dish = item->gameObject();
  engine::GameObject* iceCream = ChildNamed(dish, "I");
  if (iceCream == nullptr || !iceCream->activeSelf()) return;
  engine::GameObject* syrup = nullptr;
  for (int i = 0; i < item->childCount() && syrup == nullptr; ++i) {
    engine::GameObject* layer = item->GetChild(i)->gameObject();
    if (layer->activeSelf() && layer->transform()->childCount() > 0) syrup = layer;
  }
  if (syrup == nullptr) return;
  // On the slab and in storage the syrup's own picture runs over the waffle
  // only; with no waffle its run over the ice cream alone shows.
  engine::GameObject* home = engine::ParentOf(dish);
  if (Contains(dish->name(), "Slab") || (home != nullptr && Contains(home->name(), "Storage"))) {
    engine::GameObject* waffle = ChildNamed(dish, "W");
    SetSpriteOn(syrup, waffle != nullptr && waffle->activeSelf());
  } else {
    SetSpriteOn(syrup, true);
  }
  syrup->transform()->GetChild(0)->gameObject()->SetActive(true);
}

void WaffleKitchenManager::RearrangeWaffleStack() {
  engine::GameObject* table = WaffleSlab.get();
  const auto* dish = engine::IsAlive(table) ? table->GetComponent<ProductManager>() : nullptr;
  if (dish == nullptr) return;
  for (int i = 0; i < table->transform()->childCount(); ++i) {
    engine::GameObject* layer = table->transform()->GetChild(i)->gameObject();
    const auto* record = layer->GetComponent<IngredientDetails>();
    if (record != nullptr && dish->Contains(record->ID)) layer->SetActive(true);
  }
}

void WaffleKitchenManager::ResettItemsSlab() {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || !Contains(held->name(), "Slab")) return;
  if (engine::GameObject* source = itemSelected.get()) {
    if (auto* dish = source->GetComponent<ProductManager>()) dish->Reset();
  }
  itemSelected = nullptr;
  isItemSelected = false;
  shouldMove = false;
  engine::SetShown(WaffleSlab.get(), true);
}
