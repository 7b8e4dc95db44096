// The festival truck's touch down: one ray from the pointer finds the
// touched object, and its name decides. A touch either acts at once (a raw
// oxtail onto the first free pan, a clean plate from the stack, the barbie
// fryer or the jerk-fish roaster started, a counter coin collected) or takes
// something into the hand: a cooked or burnt oxtail itself, or a copy of an
// ingredient, a sweet, the sorrel glass, a plate's or bowl's dish or an
// appetizer plate, whose source waits hidden meanwhile.
//
// While the truck's tutorial plays, each row answers only at its own step
// (or, for most pickers, not at all).
//
// Main thread only.

#include <string>

#include "app/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/items/ApplianceSupport.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/festival/RVFCaribbeanTouch.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CoinRun.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "state/global/Global.h"

using namespace rvftouch;

namespace {

// One picker of the trays: the name its objects start with, the id given to
// the copy, whether that is a product's (a sweet) and the tutorial steps at
// which it answers (none: only outside the tutorial).
struct Picker {
  const char* name;
  int id;
  bool sweet;
  std::initializer_list<Step> steps;
};
const Picker kPickers[] = {
    {"SideDishPicker_0", K::Caribbean_FishTea, false, {}},
    {"SideDishPicker_1", K::Caribbean_Calloloo, false, {}},
    {"SideDishPicker_2",
     K::Caribbean_MannishWater,
     false,
     {Step::caribbeanTapOnMannishWater, Step::caribbeanReleaseMannishWaterToThePlate}},
    {"AddOnDishPicker_0", K::Caribbean_JerkSauce, false, {Step::caribbeanDragJerkSauceOnBarbieChickenPlate}},
    {"AddOnDishPicker_1", K::Caribbean_ButterBean, false, {}},
    {"AddOnDishPicker_2", K::Caribbean_Rice, false, {}},
    {"MerchandisePicker_0", K::CM, true, {}},
    {"MerchandisePicker_1", K::CS, true, {}},
    {"MerchandisePicker_2", K::GF, true, {}},
    {"MerchandisePicker_3", K::AK, true, {}},
};

bool Allowed(std::initializer_list<Step> steps) {
  if (!lesson::Playing()) return true;
  return steps.size() > 0 && lesson::StepOrNone(steps);
}

class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  bool Rows(GameObject* hit, const std::string& name);
  void Tail();

  void TakeDrink(GameObject* glass);
  void PutNewPlate();
  void StartOxtail();
  void Start(GameObject* station, bool fryer);
  void Pick(GameObject* picker, const Picker& p);
  void TakeAppetizerPlate(GameObject* plate, SoundState sound);
};

void TouchDown::Run() {
  GameObject* hit = streetkitchen::OpenTouchDownRows(k_, "CDPRefillButton", [this] { Tail(); });
  if (hit == nullptr) return;
  const std::string name = hit->name();
  if (name == "Coin_Gold" && lesson::StepOrNone({Step::firstEarningMsg}))
    streetkitchen::CollectCoinInRun(hit, k_.coinIndex, k_.targetPosForCollectable.get(), k_.dustbin.get());
  if (k_.inputType == InputType::SelectAndPut) Rows(hit, name);
  Tail();
}

// The first row whose name matches decides, also when its gate then fails.
bool TouchDown::Rows(GameObject* hit, const std::string& name) {
  if (name == "Main Beverage") {
    if (lesson::StepOrNone({Step::caribbeanSorrelOnThePlate})) TakeDrink(hit);
    return true;
  }
  if (name == "PlateChunk") {
    if (!lesson::StepOrNone({Step::caribbeanTapOnPlate})) return true;
    PutNewPlate();
    lesson::SwapAt(Step::caribbeanTapOnPlate, Step::caribbeanDragOxtailOnPlate);
    return true;
  }
  if (Contains(name, "MainDishRaw")) {
    if (!lesson::StepOrNone({Step::caribbeanTapOnOxtail})) return true;
    k_.wrongDelivery = false;
    StartOxtail();
    lesson::SwapAt(Step::caribbeanTapOnOxtail, Step::caribbeanOxtailCooking);
    return true;
  }
  if (name == "Appliance_1") {
    if (!lesson::StepOrNone({Step::caribbeanTapOnBarbieChickenFryer})) return true;
    if (k_.canStartBarbieFry) Start(k_.barbieFry.get(), /*fryer=*/true);
    lesson::SwapAt(Step::caribbeanTapOnBarbieChickenFryer, Step::caribbeanWaitForBarbieChickenCooking);
    return true;
  }
  if (Contains(name, "DustBin")) {
    if (!lesson::Playing()) k_.HandleDustBin();
    return true;
  }
  if (name == "Appliance_2") {
    if (!lesson::StepOrNone({Step::caribbeanTapOnOven})) return true;
    if (k_.canStartRoastFish) Start(k_.roastFish.get(), /*fryer=*/false);
    lesson::SwapAt(Step::caribbeanTapOnOven, Step::caribbeanWaitForCooking);
    return true;
  }
  for (const Picker& p : kPickers) {
    if (!Contains(name, p.name)) continue;
    if (Allowed(p.steps)) Pick(hit, p);
    return true;
  }
  if (Contains(name, "CookedOxtail")) {
    if (lesson::StepOrNone({Step::caribbeanDragOxtailOnPlate})) streetkitchen::TakeFromPanOrWarmer(k_, hit, true);
    return true;
  }
  if (Contains(name, "BurntOxtail")) {
    streetkitchen::TakeFromPanOrWarmer(k_, hit, false);
    return true;
  }
  if (Contains(name, "MainDishPlate_")) {
    if (!lesson::StepOrNone({Step::caribbeanServeOxtailToTheCustomer})) return true;
    if (HoldsDish(ChildAt(hit, 0))) {
      SetSpriteOn(hit, false);
      k_.SelectItemFromSlab(ChildAt(hit, 0)->transform());
    }
    return true;
  }
  if (Contains(name, "AppetizerPlate_0_")) {
    if (lesson::StepOrNone({Step::caribbeanServeBarbieChickenToCustomer}))
      TakeAppetizerPlate(hit, SoundState::SFX_PLATE_PICK_UP);
    return true;
  }
  if (Contains(name, "AppetizerPlate_1_")) {
    if (lesson::StepOrNone({Step::caribbeanServeSorrelToCustomer}))
      TakeAppetizerPlate(hit, SoundState::SFX_ASIAN_PLATE_PICK);
    return true;
  }
  if (Contains(name, "SideDishPlate_")) {
    if (!lesson::StepOrNone({Step::caribbeanServeMannishWaterToCustomer})) return true;
    if (HoldsDish(ChildAt(hit, 0))) k_.SelectItemFromSideDish(ChildAt(hit, 0)->transform());
    return true;
  }
  return false;
}

void TouchDown::Tail() {
  streetkitchen::EndTouchDown(k_, kHeldOrder, [this](const std::string& name) -> engine::SpritePtr {
    GameObject* held = k_.selectedObject.get();
    if (held == nullptr || held->GetComponent<ProductManager>() != nullptr || name != "Main Beverage") return nullptr;
    return appliances::SpriteAt(k_.SorrelDeliverySprites, K::Phase());
  });
  if (GameObject* held = k_.selectedObject.get()) DrawHeld(held);
}

// The glass stays at its tap with its picture off; the copy is the sorrel.
void TouchDown::TakeDrink(GameObject* glass) {
  const int phase = K::Phase();
  GameObject* copy = streetkitchen::TakeCopy(k_, glass);
  copy->set_name("Main Beverage");
  streetkitchen::HeldToFinger(k_, copy);
  if (auto* details = copy->GetComponent<ProductDetails>()) details->ID = K::S;
  Show(ChildAt(copy, phase), false);
  k_.isItemSelected = true;
  k_.itemSelected = glass;
  SetSpriteOn(glass, false);
  Show(ChildAt(glass, phase), false);
  k_.canMatchWithCustomers = true;
  copy->transform()->set_localScale({1, 1, 1});
  PlaySfx(SoundState::SFX_MAIN_BEVERAGE_SELECT);
}

// One plate per tap, on the first place in use without one; none when all
// are out.
void TouchDown::PutNewPlate() {
  const int places = k_.Capacity(K::kMainPlatesEntry);
  for (int i = 0; i < places; ++i) {
    engine::Transform* place = At(k_.slab, i);
    GameObject* item = place ? ChildAt(place->gameObject(), 0) : nullptr;
    if (item == nullptr || item->activeSelf()) continue;
    if (auto* plate = item->GetComponent<ProductManager>()) {
      plate->productPrice = k_.Capacity(K::kPlatePriceEntry);
      plate->canPutIngredients = true;
    }
    item->SetActive(true);
    streetkitchen::SetBoxCollider(place->gameObject(), true);
    PlaySfx(SoundState::SFX_ASIAN_PLATE_PICK);
    return;
  }
}

// One pan per tap: the first in use that is empty and free.
void TouchDown::StartOxtail() {
  const int pans = k_.Capacity(K::kPansEntry);
  const int phase = K::Phase();
  const OxtailSprite* looks = k_.OxtailLooks(phase);
  for (int j = 0; j < pans; ++j) {
    engine::Transform* pan = At(k_.fryingPan, j);
    auto* details = pan ? pan->GetComponent<FryingPanDetails>() : nullptr;
    GameObject* item = pan ? ChildAt(pan->gameObject(), 0) : nullptr;
    if (details == nullptr || item == nullptr || item->activeSelf() || !details->isEmpty || !details->isUnlocked)
      continue;
    item->SetActive(true);
    if (looks) streetkitchen::SetSprite(item, looks->rawOxtail);
    details->isEmpty = false;
    details->set_enabled(true);
    details->startNow();
    return;
  }
}

void TouchDown::Start(GameObject* station, bool fryer) {
  auto* cooker = station ? station->GetComponent<PotatoWedgesManager>() : nullptr;
  if (cooker == nullptr) return;
  cooker->StartCoroutine(fryer ? cooker->FryBarbieFry() : cooker->RoastJerkFish());
}

void TouchDown::Pick(GameObject* picker, const Picker& p) {
  GameObject* copy = streetkitchen::TakeCopy(k_, picker);
  copy->SetActive(true);
  if (p.sweet) {
    if (auto* details = copy->GetComponent<ProductDetails>()) details->ID = p.id;
    k_.itemSelected = picker;
    k_.isItemSelected = true;
    k_.canMatchWithCustomers = true;
  } else if (auto* details = copy->GetComponent<IngredientDetails>()) {
    details->ID = p.id;
  }
  PlaySfx(SoundState::SFX_PICK2);
}

void TouchDown::TakeAppetizerPlate(GameObject* plate, SoundState sound) {
  if (k_.selectedObject) return;
  auto* source = plate->GetComponent<ProductManager>();
  if (source == nullptr) return;
  PlaySfx(sound);
  GameObject* copy = streetkitchen::TakeCopy(k_, plate);
  const engine::Vector3 s = copy->transform()->localScale();
  copy->transform()->set_localScale({1, 1, s.z});
  streetkitchen::Hand::Of(k_).RememberScale(copy->transform());
  streetkitchen::HeldToFinger(k_, copy);
  if (auto* record = copy->GetComponent<ProductManager>()) {
    record->productID = source->productID;
    record->productPrice = source->productPrice;
    record->XP = source->XP;
    record->isItemPrepared = true;
  }
  SetSpriteOn(plate, false);
  Show(ChildAt(plate, 0), false);
  k_.itemSelected = plate;
  k_.canMatchWithCustomers = true;
}

}  // namespace

void RVFCaribbeanKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void RVFCaribbeanKitchenManager::SelectItemFromSlab(engine::Transform* item) {
  GameObject* copy = streetkitchen::LiftPlateDish(*this, item, SoundState::SFX_PLATE_PICK_UP);
  if (copy != nullptr) DrawHeld(copy);
}

void RVFCaribbeanKitchenManager::SelectItemFromSideDish(engine::Transform* item) {
  GameObject* copy = streetkitchen::LiftPlateDish(*this, item, SoundState::SFX_PLATE_PICK_UP);
  if (copy != nullptr) DrawHeld(copy, /*bowl=*/true);
}
