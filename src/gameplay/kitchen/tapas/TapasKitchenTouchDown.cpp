// The tapas kitchen's touch down: one ray from the pointer finds the touched
// object, and its name decides. A raw calamari, padron pepper, patatas
// bravas or chorizo goes into the first free pan of its group, a counter
// coin is collected, the raw croquette starts the croquette fryer, a clean
// plate is set out on the first free slab. Every other touch takes
// something into the hand: a fried or burnt item itself (off its pan or out
// of the food warmer), or a copy of a topping, a plate's dish, a Fresca cup,
// a croquette portion or a piece of tres leches cake. A touch on a customer
// while a finished item is marked as held offers it to that customer.
//
// The raw items and the coins answer in every input mode; the rest only
// when items are moved by touch (SelectAndPut). Names embed the street's
// current upgrade levels, so a station of another level is a touch on
// nothing.
//
// Main thread only.

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CoinRun.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/tapas/TapasKitchenManager.h"
#include "gameplay/kitchen/tapas/TapasTouch.h"
#include "state/global/Global.h"

namespace {

using namespace tapastouch;

// A croquette portion is carried at this scale.
constexpr float kCroquetteCarryScale = 0.8f;
// The slabs up to this PlateDetails id take the plate picture for the right
// of the counter; the others its left-hand picture.
constexpr int kLastRightSlab = 2;

// One pan group: its raw item's name (followed by the ingredient's level),
// the ingredient entry, its first pan, the appliance whose capacity counts
// its pans in use, and the item's looks while cooking.
struct PanGroup {
  const char* rawName;
  int ingredientEntry;
  int firstPan;
  int applianceEntry;
  std::vector<FryingPanIngredientsCombinations> TapasKitchenManagerSprites::*looks;
};
const PanGroup kPanGroups[] = {
    {"Ingredient_Calamari_Raw_", K::kCalamariEntry, 0, K::kCalamariPanEntry,
     &TapasKitchenManagerSprites::fryingPanCalamariCombination},
    {"Ingredient_PadronPepper_Raw_", K::kPadronPepperEntry, 9, K::kPadronPepperPanEntry,
     &TapasKitchenManagerSprites::fryingPanPadronPepperCombination},
    {"Ingredient_PatatasBravas_Raw_", K::kPatatasBravasEntry, 3, K::kPatatasBravasPanEntry,
     &TapasKitchenManagerSprites::fryingPanPatatasBravasCombination},
    {"Ingredient_Chorizo_Raw_", K::kChorizoEntry, 6, K::kChorizoPanEntry,
     &TapasKitchenManagerSprites::fryingPanChickenChorizoCombination},
};

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  bool RawIntoPan(engine::GameObject* raw, const std::string& name);
  void Rows(engine::GameObject* hit, const std::string& name);
  void Tail() {
    streetkitchen::EndTouchDown(k_, kHeldOrder, [](const std::string&) { return engine::SpritePtr{}; });
  }

  void SetOutPlate(engine::GameObject* stock);
  void TakeFried(engine::GameObject* item, bool fried);
  void TakeCroquette(engine::GameObject* portion);
  void TakeCake(engine::GameObject* tray);
};

void TouchDown::Run() {
  engine::GameObject* hit = streetkitchen::OpenTouchDownRows(k_, "TresLechesCakeRefillButton", [this] { Tail(); });
  if (hit == nullptr) return;
  const std::string name = hit->name();
  if (!RawIntoPan(hit, name) && name == "Coin_Gold" && lesson::StepOrNone({Step::firstEarningMsg}))
    streetkitchen::CollectCoinInRun(hit, k_.coinIndex, k_.targetPosForCollectable.get(), k_.dustbin.get());
  if (k_.inputType == InputType::SelectAndPut) Rows(hit, name);
  Tail();
}

// A raw item starts frying in the first free pan of its group's pans in
// use; with none free it stays where it is. False for any other name.
bool TouchDown::RawIntoPan(engine::GameObject* raw, const std::string& name) {
  for (const PanGroup& group : kPanGroups) {
    if (name != group.rawName + std::to_string(K::IngredientLevel(group.ingredientEntry))) continue;
    PlaySfx(SoundState::SFX_MEX_COSTER);
    const int inUse = std::min(K::ApplianceCapacity(group.applianceEntry), K::kPansPerGroup);
    streetkitchen::DropOnFirstFreePan(k_.fryingPan, group.firstPan, group.firstPan + inUse, raw, k_.*group.looks,
                                      K::IngredientLevel(group.ingredientEntry));
    return true;
  }
  return false;
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::Rows(engine::GameObject* hit, const std::string& name) {
  if (IsPlatePlace(name)) {
    streetkitchen::LiftDishOffPlace(k_, hit);
    return;
  }
  if (name == "PlateChunk_" + std::to_string(K::ApplianceLevel(K::kPlatesEntry))) {
    SetOutPlate(hit);
    return;
  }
  for (const Topping& topping : kToppings) {
    if (name != ToppingName(topping)) continue;
    // The copy stands on the bowl; the drag brings it to the finger.
    if (engine::GameObject* bowl = At(k_.*topping.bowls, K::IngredientLevel(topping.entry))) {
      streetkitchen::TakeCopy(k_, bowl);
      PlaySfx(SoundState::SFX_PICK2);
    }
    return;
  }
  if (CookedItem(name) != nullptr) {
    TakeFried(hit, /*fried=*/true);
    return;
  }
  // An empty warmer slot only takes a fried item on release.
  if (Contains(name, "Storage")) return;
  for (const streetkitchen::PanItem& item : kPanItems) {
    if (!Contains(name, item.burnt)) continue;
    TakeFried(hit, /*fried=*/false);
    return;
  }
  if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
    return;
  }
  if (name == "Main Beverage") {
    streetkitchen::HoldDrink(k_, hit, SoundState::SFX_MAIN_BEVERAGE_SELECT);
    if (engine::GameObject* copy = k_.selectedObject.get()) copy->transform()->set_localScale({1, 1, 1});
    return;
  }
  if (Contains(name, "Appetizer") && !Contains(name, "Raw")) {
    if (lesson::StepOrNone({Step::garlicBreadReadyMsg})) TakeCroquette(hit);
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) streetkitchen::OfferHeldSource(k_, hit);
    return;
  }
  if (name == "Appetizer_Raw") {
    // The fryer takes the request unless the auto-fryer does its work.
    K::startcroquetteFyer = true;
    if (PotatoWedgesManager* fryer = PotatoWedgesManager::instance()) fryer->StartNow();
    return;
  }
  if (name == "SpecialItem Parent" && Global::TapasTresLechesCakeCount() != 0) TakeCake(hit);
}

// The first free slab in use gets a clean plate, with the picture of its
// side of the counter at the plate's level.
void TouchDown::SetOutPlate(engine::GameObject* stock) {
  engine::GameObject* dish = streetkitchen::SetOutPlate(k_.slab, K::ApplianceCapacity(K::kTableTopEntry), stock,
                                                        K::ApplianceCapacity(K::kPlatesEntry));
  if (dish == nullptr) return;
  const auto* slab = streetkitchen::ParentComponent<PlateDetails>(dish);
  const int level = K::ApplianceLevel(K::kPlatesEntry);
  const bool right = slab == nullptr || slab->ID <= kLastRightSlab;
  streetkitchen::SetSprite(dish, SpriteAt(right ? k_.plateSprites : k_.plateSpritesLeft, level));
}

// A fried item is taken itself to the finger (its pan knows it is in the
// hand; a warmer slot hides its glow); a burnt one stays where it lies
// until the drag moves it.
void TouchDown::TakeFried(engine::GameObject* item, bool fried) {
  streetkitchen::TakePanItem(k_, item, /*toFinger=*/fried);
  engine::GameObject* holder = engine::ParentOf(item);
  if (fried && holder != nullptr && holder->GetComponent<FryingPanDetails>() == nullptr &&
      Contains(holder->name(), "Storage"))
    engine::SetShown(ChildAt(holder, 1), false);
  PlaySfx(SoundState::SFX_PICK2);
}

// A croquette portion's copy, carried smaller; the portion, its plate and
// its bechamel are drawn without their pictures until it comes back.
void TouchDown::TakeCroquette(engine::GameObject* portion) {
  streetkitchen::TakePortion(k_, portion, kCroquetteCarryScale, SoundState::SFX_PLATE_PICK_UP);
  if (engine::GameObject* copy = k_.selectedObject.get())
    if (auto* sprite = SpriteOf(ChildAt(copy, 0))) sprite->set_sortingOrder(kFirstPartOrder);
  SetSpriteOn(ChildAt(portion, 0), false);
  if (lesson::PlayingWith(&contracts::Tutorial::orderedGarlicBreadFirstTime))
    lesson::Swap(Step::garlicBreadReadyMsg, Step::dropGarlicBreadMsg);
}

// A cake piece from the front of the tray's remaining ones, carried as the
// cake served at its level.
void TouchDown::TakeCake(engine::GameObject* tray) {
  if (!streetkitchen::TakeTrayPiece(k_, tray, Global::TapasTresLechesCakeCount())) return;
  streetkitchen::SetSprite(k_.selectedObject.get(),
                           SpriteAt(k_.tresLechesCakeDeliverySprite, K::ProductLevel(K::kTresLechesCakeEntry)));
}

}  // namespace

void TapasKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void TapasKitchenManager::SelectItemFromSlab(engine::Transform* item) {
  engine::GameObject* copy = streetkitchen::LiftPlateDish(*this, item, SoundState::SFX_PLATE_PICK_UP);
  // A dish on a plate draws its parts over the plate; the tail of the touch
  // down draws the copy itself at the held order.
  if (copy != nullptr) DrawDish(copy);
}
