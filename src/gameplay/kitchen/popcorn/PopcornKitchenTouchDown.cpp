// The popcorn kitchen's touch down: one ray from the pointer finds the
// touched object, and its name decides. A touch either starts the popcorn
// maker, collects a counter coin, sets a new paper bag out on the first free
// bag place, or takes something into the hand: a copy of a bag lifted off
// its place, of the mixed popcorn (off the mixing slab or out of the
// freezer), of a popcorn bowl, a syrup bottle, the chocolate or a topping,
// an ice cream, a cola or a brownie. A touch on a customer while a finished
// item is still marked as held offers it to that customer. With something
// in the hand a touch takes nothing more.
//
// The popcorn maker and the counter coins answer in every input mode; every
// other row only when items are moved by touch (SelectAndPut). During a
// lesson a row answers only at its own step.
//
// Also the placing of a carried item on a bag place, the mixing slab or a
// freezer place (PutSelectedToTarget), which the release, the landing of a
// flight home and the syrup pour share.
//
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/makers/PopcornMaker.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"
#include "gameplay/kitchen/popcorn/PopcornTouch.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "state/global/Global.h"

namespace popcorntouch {

int NewBagPrice() {
  const ApplianceUpgrade* bags = K::UpgradeLevels().ApplianceRow(K::kPaperBagEntry);
  return bags != nullptr ? ValueAtLevel(bags->preprationTime, bags->upgradeLevel) : 0;
}

void SetOutBag(engine::GameObject* place, engine::GameObject* bag) {
  if (auto* details = place != nullptr ? place->GetComponent<PlateDetails>() : nullptr) details->isEmpty = false;
  ProductManager* record = RecordOf(bag);
  if (record == nullptr) return;
  const K* k = K::instance();
  if (k != nullptr) streetkitchen::SetSprite(bag, SpriteAt(k->plateSprites, K::ApplianceLevel(K::kPaperBagEntry)));
  record->canPutIngredients = true;
  bag->transform()->set_localPosition({0, 0, 0});
  record->productPrice = NewBagPrice();
}

void SetFreezerPanel(const K& k, bool open) {
  const int level = K::ApplianceLevel(K::kFoodFreezerEntry);
  engine::SetShown(At(k.storagePanelOpen, level), open);
  engine::SetShown(At(k.storagePanelClose, level), !open);
}

}  // namespace popcorntouch

namespace {

using namespace popcorntouch;

// A mixed popcorn copy from the freezer rests smaller than one off the
// mixing slab.
constexpr float kStoredCopyScale = 0.6f;
constexpr float kSlabCopyScale = 0.9f;
// A lifted bag's place keeps it a little aside while its copy is out.
constexpr float kLiftedBagNudge = 0.1f;
// A cola copy leans as it is carried; a brownie is carried small.
constexpr float kColaLean = -10.0f;
constexpr float kBrownieCarryScale = 0.4f;
// A bowl copy is turned a little and set beside the finger.
constexpr float kBowlTurn = 0.47f;
constexpr engine::Vector3 kBowlOffset{-0.55f, 0.23f, 0};

engine::Vector3 PressedWorldPoint(const K& k) {
  engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->ScreenToWorldPoint(k.mousePositionPressed) : engine::Vector3{};
}

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void StartMaker();
  void CollectCoin(engine::GameObject* coin);
  void Rows(engine::GameObject* hit, const std::string& name);
  bool TakePicker(engine::GameObject* hit, const std::string& name);
  void TakeSyrup(const Picker& picker, engine::GameObject* touched);
  void TakeTopping(const Picker& picker);
  void TakeIceCream(const std::vector<engine::Ref<engine::GameObject>>& pickers, int entry);
  void TakeCola(engine::GameObject* cup);
  void TakeBowl(engine::GameObject* bowl);
  void TakeBrownie(engine::GameObject* tray);
  void NewBag(engine::GameObject* stock);
  void TakeOutOfFreezer(engine::GameObject* place);
  void Tail();
};

void TouchDown::Run() {
  k_.playPlatePutDownSound = false;
  k_.shouldPlaySFX = false;
  if (engine::ShownSelf(k_.resultScreenObject.get())) return;
  lesson::MoveHourGlassToFinger();
  engine::GameObject* hit = streetkitchen::OpenTouchDownRows(k_, "CupCakeRefillButton", [this] { Tail(); });
  if (hit == nullptr) return;
  const std::string name = hit->name();
  if (name == "PopcornMaker")
    StartMaker();
  else if (name == "Coin_Gold" && lesson::StepOrNone({Step::firstEarningMsg}))
    CollectCoin(hit);
  if (k_.inputType == InputType::SelectAndPut) Rows(hit, name);
  Tail();
}

// The maker starts on its own lesson steps only (or outside a lesson); the
// tap hides the step that asked for it.
void TouchDown::StartMaker() {
  if (!lesson::StepOrNone({Step::popcornTapOnPopcornMaker, Step::PrepareSomeWaffle_Level15})) return;
  K::startPopcornMaker = true;
  if (PopcornMaker* maker = PopcornMaker::instance()) maker->StartNow();
  if (lesson::At(Step::popcornTapOnPopcornMaker))
    lesson::Tutorial().HideInGameOnBoarding(Step::popcornTapOnPopcornMaker);
}

// The coins are booked only for a stack of a counter place; the first
// earning lesson then ends, the customers' clock moved on by the time the
// lesson held it.
void TouchDown::CollectCoin(engine::GameObject* coin) {
  streetkitchen::CounterCoinPickUp pickUp;
  pickUp.flyTo = k_.targetPosForCollectable.get();
  if (streetkitchen::CollectCounterCoins(coin, pickUp))
    streetkitchen::EndFirstEarningLesson(k_.dustbin.get(), /*moveClockOn=*/true);
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::Rows(engine::GameObject* hit, const std::string& name) {
  const bool free = !lesson::Playing();
  if (Contains(name, "Plate") && !Contains(name, "PlateChunk")) {
    if (lesson::StepOrNone({Step::popcornServerToCustomer})) streetkitchen::LiftDishOffPlace(k_, hit);
    return;
  }
  if (Contains(name, "Slab")) {
    if (!lesson::StepOrNone({Step::popcornDragPopcornToBucket})) return;
    const ProductManager* mixed = RecordOf(hit);
    if (mixed != nullptr && !mixed->ingredientIDs.empty()) k_.SelectItemFromPopcornSlab(hit);
    return;
  }
  if (name == "PlateChunk_" + std::to_string(K::ApplianceLevel(K::kPaperBagEntry))) {
    if (lesson::StepOrNone({Step::popcornTapOnPopcornPlate})) NewBag(hit);
    return;
  }
  if (TakePicker(hit, name)) return;
  if (name == MentheName()) {
    if (lesson::StepOrNone({Step::popcornDragMentheIceCreamToCustomer}))
      TakeIceCream(k_.mentheIceCreamPicker, K::kMentheIceCreamEntry);
    return;
  }
  if (name == CassisName()) {
    if (free) TakeIceCream(k_.cassisIceCreamPicker, K::kCassisIceCreamEntry);
    return;
  }
  if (Contains(name, "Storage")) {
    if (free) TakeOutOfFreezer(hit);
    return;
  }
  if (Contains(name, "DustBin")) {
    // With nothing in the hand the bin only checks its achievements.
    k_.HandleDustBin();
    return;
  }
  if (name == "Main Beverage") {
    if (free) TakeCola(hit);
    return;
  }
  if (Contains(name, "PopcornBowl_")) {
    if (lesson::StepOrNone({Step::popcornDragPopcornToBowl})) TakeBowl(hit);
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) streetkitchen::OfferHeldSource(k_, hit);
    return;
  }
  if (name == "SpecialItemParent") {
    if (Global::CaramelPopcornBrownieCount() != 0) TakeBrownie(hit);
  }
}

// The syrup, chocolate and topping rows: the picker of the level in play
// only, each at its own lesson step. True when a picker row matched.
bool TouchDown::TakePicker(engine::GameObject* hit, const std::string& name) {
  for (const Picker& syrup : kSyrups) {
    if (name != PickerName(syrup)) continue;
    const bool open = syrup.id == K::kLimeSugarId         ? lesson::StepOrNone({Step::popcornDragLimeSugarSyrup})
                      : syrup.id == K::kStrawberrySugarId ? lesson::StepOrNone({Step::popcornDragStrawberrySyrupToBowl})
                      : syrup.id == K::kChocolateId ? lesson::StepOrNone({Step::popcornDragChocolateGanacheToBowl})
                                                    : !lesson::Playing();
    if (!open) return true;
    if (syrup.id == K::kChocolateId)
      TakeTopping(syrup);
    else
      TakeSyrup(syrup, hit);
    return true;
  }
  for (const Picker& topping : kToppings) {
    if (name != PickerName(topping)) continue;
    const bool open =
        topping.id == K::kPretzelId ? lesson::StepOrNone({Step::popcornDragPretzelToBucket}) : !lesson::Playing();
    if (open) TakeTopping(topping);
    return true;
  }
  return false;
}

// A syrup's copy at its bottle's picker; the bottle looks empty until the
// syrup is used or comes back.
void TouchDown::TakeSyrup(const Picker& picker, engine::GameObject* touched) {
  engine::GameObject* source = At(k_.*picker.pickers, K::IngredientLevel(picker.entry));
  if (source == nullptr) return;
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, source);
  SetSpriteOn(copy, true);
  SetSpriteOn(engine::ParentOf(touched), false);
  PlaySfx(SoundState::SFX_SYRUP_PICK);
}

// A topping's (or the chocolate's) copy at its picker; the picker stays.
void TouchDown::TakeTopping(const Picker& picker) {
  engine::GameObject* source = At(k_.*picker.pickers, K::IngredientLevel(picker.entry));
  if (source == nullptr) return;
  streetkitchen::TakeCopy(k_, source);
  PlaySfx(picker.id == K::kChocolateId ? SoundState::SFX_SYRUP_PICK : SoundState::SFX_TOPPING_PICK);
}

// An ice cream's copy at its stand's picker, served as it is.
void TouchDown::TakeIceCream(const std::vector<engine::Ref<engine::GameObject>>& pickers, int entry) {
  engine::GameObject* source = At(pickers, K::ProductLevel(entry));
  if (source == nullptr) return;
  streetkitchen::HoldProductCopy(k_, source, SoundState::SFX_PICK_WAFFLE_ICECREAM);
}

// A cola cup's copy at the finger, leaning; the cup is not drawn (nor its
// holder's third child and shadow) until the copy is served, thrown or back.
void TouchDown::TakeCola(engine::GameObject* cup) {
  streetkitchen::HoldDrink(k_, cup, SoundState::SFX_MAIN_BEVERAGE_SELECT);
  if (engine::GameObject* copy = k_.selectedObject.get())
    copy->transform()->set_rotation(engine::Quaternion::Euler(0, 0, kColaLean));
}

// A popcorn bowl's copy, opaque, turned a little, at the finger; the bowl
// and its popcorn are not drawn until the copy is used, thrown or back.
void TouchDown::TakeBowl(engine::GameObject* bowl) {
  streetkitchen::RecordTouchPoint(k_);
  engine::GameObject* copy =
      engine::Instantiate(bowl, bowl->transform()->position(), bowl->transform()->localRotation());
  streetkitchen::Hand::Of(k_).Pick(copy);
  if (auto* sprite = SpriteOf(copy)) {
    engine::Color colour = sprite->color();
    colour.a = 1;
    sprite->set_color(colour);
  }
  const engine::Quaternion turn = copy->transform()->localRotation();
  copy->transform()->set_localRotation(engine::Quaternion::Euler(turn.x, turn.y, kBowlTurn));
  const engine::Vector3 at = copy->transform()->localPosition();
  copy->transform()->set_localPosition({kBowlOffset.x, kBowlOffset.y, at.z});
  copy->transform()->set_position(PressedWorldPoint(k_));
  k_.itemSelected = bowl;
  SetSpriteOn(bowl, false);
  SetSpriteOn(ChildAt(bowl, 0), false);
  k_.isItemSelected = false;
  PlaySfx(SoundState::SFX_ASIAN_PLATE_PICK);
}

// A brownie piece of the tray, taken by the tray's own pieces as the stock
// goes down (the rule its return reads too); its copy carried small at the
// finger.
void TouchDown::TakeBrownie(engine::GameObject* tray) {
  if (!streetkitchen::TakeTrayPiece(k_, tray, Global::CaramelPopcornBrownieCount())) return;
  engine::GameObject* copy = k_.selectedObject.get();
  copy->transform()->set_position(PressedWorldPoint(k_));
  SetScaleXY(copy->transform(), kBrownieCarryScale, kBrownieCarryScale);
}

// A new paper bag on the first free bag place in use; the bag lesson moves
// on whether or not a place was free.
void TouchDown::NewBag(engine::GameObject* stock) {
  const int places = K::ApplianceCapacity(K::kBagPlacesEntry);
  if (engine::GameObject* bag = streetkitchen::SetOutPlate(k_.slab, places, stock, NewBagPrice()))
    bag->transform()->set_localPosition({0, 0, 0});
  lesson::SwapAt(Step::popcornTapOnPopcornPlate, Step::popcornDragPopcornToBucket);
}

// A freezer place's mixed popcorn lifted out, to be served or bagged; its
// panel opens meanwhile.
void TouchDown::TakeOutOfFreezer(engine::GameObject* place) {
  engine::GameObject* stored = ChildAt(place, 0);
  const ProductManager* record = RecordOf(stored);
  if (record == nullptr || record->ingredientIDs.empty()) return;
  k_.SelectItemFromPopcornSlab(stored);
  k_.canMatchWithCustomers = true;
  SetFreezerPanel(k_, true);
}

// The end of every touch down that did not stop: the held item drawn over
// the counter (a cola and a brownie with their delivery pictures, a bag's
// layers over it, a bowl's popcorn over the bowl), the return sounds due
// again and the flight's end moved to where the item is now.
void TouchDown::Tail() {
  engine::GameObject* held = k_.selectedObject.get();
  if (held != nullptr && IsBagName(held->name())) {
    engine::GameObject* home = engine::ParentOf(k_.itemSelected.get());
    if (home == nullptr || !Contains(home->name(), "Tray")) DrawBagLayers(held);
  }
  auto picture = [this](const std::string& name) -> engine::SpritePtr {
    engine::GameObject* item = k_.selectedObject.get();
    if (item == nullptr || item->GetComponent<ProductManager>() != nullptr) return nullptr;
    if (name == "Main Beverage") return SpriteAt(k_.colaDeliverySprite, K::ProductLevel(K::kColaEntry));
    // The brownie shows as bought, in every mode.
    if (name == "SpecialItem2")
      return SpriteAt(k_.caramelPopcornBrownieDeliverySprite, K::BoughtProductLevel(K::kBrownieEntry));
    return nullptr;
  };
  streetkitchen::EndTouchDown(k_, kHeldOrder, picture);
  if (held != nullptr && HasSprite(held) && Contains(held->name(), "PopcornBowl_")) {
    if (auto* popcorn = SpriteOf(ChildAt(held, 0))) popcorn->set_sortingOrder(kHeldBowlPopcornOrder);
  }
}

// --- Placing ----------------------------------------------------------------------------------

// What the placing of the carried copy found: the record whose `matched`
// tells whether the place took it.
ProductManager* Compose(K& k, engine::GameObject* held, engine::Transform* target) {
  const std::string name = held->name();
  const std::string place = target->gameObject()->name();
  ProductManager* check = BagOf(target->gameObject());
  if (auto* ingredient = held->GetComponent<IngredientDetails>()) {
    if (Contains(place, "Slab")) {
      K::Index = 1;
      check = RecordOf(target->gameObject());
      if (check != nullptr) PlateComposition::SetPlateItemsForPopcornStreet(*check, ingredient->ID, nullptr, 1);
      return check;
    }
    K::Index = 0;
    if (Contains(name, "Slab")) return check;
    if (Contains(place, "Plate") && !Contains(place, "PlateChunk") && k.previousPlateID == -1) {
      if (auto* details = target->GetComponent<PlateDetails>()) k.previousPlateID = details->ID;
    }
    if (check != nullptr) PlateComposition::SetPlateItemsForPopcornStreet(*check, ingredient->ID, held, 0);
    return check;
  }
  K::Index = 0;
  const int mode = Contains(place, "Storage") ? 2 : 0;
  if (Contains(name, "Slab")) {
    if (check != nullptr) PlateComposition::SetPlateItemsForPopcornStreet(*check, -1, held, mode);
  } else if (mode == 2 && check != nullptr) {
    PlateComposition::SetPlateItemsForPopcornStreet(*check, -1, held, mode);
  }
  return check;
}

// A used-up copy: the hand let go of it and the flight home not due.
void UseUp(K& k) {
  streetkitchen::Hand::Of(k).Drop();
  k.shouldMove = false;
}

}  // namespace

void PopcornKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

// A copy of the bag taken into the hand; the bag itself steps aside and
// hides as the held source, to be served. A bag with a picture is drawn over
// the counter, its layers over it, and the bag's pick sound plays.
void PopcornKitchenManager::SelectItemFromSlab(engine::GameObject* item) {
  if (item == nullptr) return;
  engine::GameObject* copy = streetkitchen::LiftPlateDish(*this, item->transform(), SoundState::SFX_PLATE_PICK_UP);
  if (itemSelected.get() == item) {
    const engine::Vector3 at = item->transform()->position();
    item->transform()->set_position({at.x + kLiftedBagNudge, at.y + kLiftedBagNudge, at.z});
  }
  if (copy == nullptr) return;
  if (auto* sprite = SpriteOf(copy)) sprite->set_sortingOrder(kDraggedSourceOrder);
  if (IsBagName(copy->name())) DrawBagLayers(copy);
}

// The mixed popcorn's copy: off the mixing slab (the slab then drawn empty
// meanwhile) or out of a freezer place (its bag hidden meanwhile). Not
// offered to customers until the freezer's take-out says so.
void PopcornKitchenManager::SelectItemFromPopcornSlab(engine::GameObject* item) {
  if (selectedObject || item == nullptr) return;
  engine::GameObject* copy = streetkitchen::TakeCopy(*this, item);
  const bool stored = Contains(copy->name(), "Cooked Ingredients");
  const float scale = stored ? kStoredCopyScale : kSlabCopyScale;
  copy->set_name(stored ? "Slab(CloneStorage)" : "Slab(Clone)");
  SetScaleXY(copy->transform(), scale, scale);
  streetkitchen::Hand::Of(*this).RememberScale(copy->transform());
  itemSelected = item;
  if (item->name() == "Cooked Ingredients") {
    item->SetActive(false);
  } else {
    SetSpriteOn(popcornMixSlab.get(), false);
    streetkitchen::HideChildren(popcornMixSlab.get());
  }
  canMatchWithCustomers = false;
  isItemSelected = true;
  playPlatePutDownSound = true;
  PlaySfx(SoundState::SFX_PICK_WAFFLE_ICECREAM);
  DrawBagLayers(copy);
}

// The carried copy offered to `target` (a bag place, the mixing slab, a
// freezer place) through the street's plate composition; refused, it flies
// home. Taken, its source is used up as its kind says: the mixed popcorn's
// slab emptied, a lifted bag's place freed, a popcorn bowl emptied, a syrup
// bottle full again.
void PopcornKitchenManager::PutSelectedToTarget(engine::Transform* target) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || target == nullptr) return;
  const std::string name = held->name();
  if (held->GetComponent<IngredientDetails>() == nullptr && !Contains(name, "Slab") && !Contains(name, "Item")) return;
  ProductManager* check = Compose(*this, held, target);
  if (check == nullptr || !check->matched) {
    shouldMove = true;
    checkWithPlate = true;
    resetSelected();
    return;
  }
  if (Contains(name, "IceCream_")) {
    shouldMove = false;
    DestroySelectedForPopcornSlabIngriedient();
  } else if (Contains(name, "Slab")) {
    if (ProductManager* source = RecordOf(itemSelected.get())) source->Reset();
    itemSelected = nullptr;
    isItemSelected = false;
    ProductManager::added = false;
    shouldMove = false;
    DestroySelected();
    engine::SetShown(popcornMixSlab.get(), true);
    SetSpriteOn(popcornMixSlab.get(), true);
  } else if (Contains(name, "Item") && itemSelected) {
    engine::GameObject* bag = itemSelected.get();
    streetkitchen::SetSprite(bag, nullptr);
    bag->SetActive(true);
    streetkitchen::HideChildren(bag);
    SetSpriteOn(bag, true);
    SetSpriteOn(engine::ParentOf(bag), true);
    if (auto* place = streetkitchen::ParentComponent<PlateDetails>(bag)) place->ResetPlate();
    if (ProductManager* record = RecordOf(bag)) record->Reset();
    itemSelected = nullptr;
    isItemSelected = false;
    streetkitchen::Hand::Of(*this).Drop();
  } else if (Contains(name, "IngredientWaffle")) {
    if (storageIngridient) streetkitchen::SetBoxCollider(engine::ParentOf(storageIngridient.get()), true);
    shouldMove = false;
    DestroySelectedForPopcornSlabIngriedient();
    storageIngridient = nullptr;
  } else if (Contains(name, "PopcornBowl_")) {
    itemSelected = nullptr;
    shouldMove = false;
    DestroySelectedForPopcornSlabIngriedient();
    if (PopcornMaker* maker = PopcornMaker::instance()) maker->Reset(name);
  } else if (const Picker* syrup = PickerIn(kSyrups, name)) {
    streetkitchen::SetSprite(held, nullptr);
    RestIngridientChunkAfterUsed(syrup->id, name);
    UseUp(*this);
  } else if (PickerIn(kToppings, name) != nullptr) {
    streetkitchen::SetSprite(held, nullptr);
    UseUp(*this);
  } else {
    check->matched = false;
    return;
  }
  check->matched = false;
}
