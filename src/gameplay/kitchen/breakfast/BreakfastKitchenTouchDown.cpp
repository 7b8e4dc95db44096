// The breakfast kitchen's touch down: one ray from the pointer finds the
// touched object, and its name decides. A touch either acts at once (a raw
// egg, bacon or sausage into the first free pan of its kind, a fresh plate
// set out, a counter coin collected, the pancake machine started) or takes
// something into the hand: a cooked or burnt pan item itself (from a pan,
// the hot plate or the auto-cooker), or a copy of a side, a plate, a juice
// cup, a pancake or a pastry piece, whose source is hidden meanwhile. A
// touch on a customer while a finished item is taken serves it.
//
// Names embed the street's current upgrade levels, so a touch on a station
// of another level is a touch on nothing.
//
// Main thread only.

#include <algorithm>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/breakfast/BreakfastItems.h"
#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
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
#include "state/global/Global.h"

namespace {

using K = BreakfastKitchenManager;
using namespace streetkitchen::touchnames;

using breakfastitems::kHeldOrder;
using breakfastitems::kPansPerKind;
// A pastry piece is carried a little smaller than it lies.
constexpr float kPastryCarryScale = 0.8f;

// One pan kind: the raw source's name, its ingredient entry, the appliance
// whose capacity counts the kind's pans, and the kind's first pan of four.
struct PanKind {
  const char* rawName;
  int ingredientEntry;
  int applianceEntry;
  int firstPan;
};
constexpr PanKind kPanKinds[] = {
    {"Ingredient_Egg_Raw_", K::kEgg, K::kEggPans, 0},
    {"Ingredient_Bacon_Raw_", K::kBacon, K::kBaconPans, 4},
    {"Ingredient_Sausage_Raw_", K::kSausage, K::kSausagePans, 8},
};

const std::vector<FryingPanIngredientsCombinations>& CookingLooks(const K& k, int entry) {
  if (entry == K::kBacon) return k.fryingPanBaconCombination;
  if (entry == K::kSausage) return k.fryingPanSausageCombination;
  return k.fryingPanEggCombination;
}

std::string L(int entry) { return std::to_string(K::IngredientLevel(entry)); }

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Stations(engine::GameObject* hit, const std::string& name);
  void Tail();

  void Cook(engine::GameObject* source, const PanKind& kind);
  void CollectCoin(engine::GameObject* coin);
  void SetOutPlate(engine::GameObject* stock);
  void TakeSide(engine::GameObject* stock);
  void TakeCooked(engine::GameObject* item, bool toFinger);
  void TakePastry(engine::GameObject* tray);
  void TakePancake(engine::GameObject* pancake);
};

void TouchDown::Run() {
  engine::GameObject* hit = streetkitchen::OpenTouchDownRows(k_, "DanishPastryRefillButton", [this] { Tail(); });
  if (hit == nullptr) return;
  const std::string name = hit->name();
  bool acted = false;
  for (const PanKind& kind : kPanKinds) {
    if (name != kind.rawName + L(kind.ingredientEntry)) continue;
    Cook(hit, kind);
    acted = true;
    break;
  }
  if (!acted && name == "Coin_Gold" && lesson::StepOrNone({Step::firstEarningMsg})) CollectCoin(hit);
  if (k_.inputType == InputType::SelectAndPut) Stations(hit, name);
  Tail();
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::Stations(engine::GameObject* hit, const std::string& name) {
  if (Contains(name, "Plate") && !Contains(name, "PlateChunk")) {
    streetkitchen::LiftDishOffPlace(k_, hit);
    return;
  }
  if (name == "PlateChunk_" + std::to_string(K::ApplianceLevel(K::kPlateLook))) {
    SetOutPlate(hit);
    return;
  }
  const struct {
    const char* prefix;
    int entry;
    const std::vector<engine::Ref<engine::GameObject>>* templates;
  } sides[] = {{"Tomatoes_", K::kFriedTomatoes, &k_.tomatoesFry},
               {"Toast_", K::kToast, &k_.toast},
               {"Beans_", K::kBakedBeans, &k_.bakedBeans}};
  for (const auto& side : sides) {
    if (name != side.prefix + L(side.entry)) continue;
    TakeSide(At(*side.templates, K::IngredientLevel(side.entry)));
    return;
  }
  if (name == "Bacon" || name == "Eggs" || name == "Sausage") {
    TakeCooked(hit, /*toFinger=*/true);
    return;
  }
  if (Contains(name, "Storage")) return;
  if (Contains(name, "Bacon_Burnt") || Contains(name, "Egg_Burnt") || Contains(name, "Sausage_Burnt")) {
    TakeCooked(hit, /*toFinger=*/false);
    return;
  }
  if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
    return;
  }
  if (name == "Main Beverage") {
    streetkitchen::HoldDrink(k_, hit, SoundState::SFX_MAIN_BEVERAGE_SELECT);
    return;
  }
  if (Contains(name, "Appetizer") && !Contains(name, "Raw")) {
    if (lesson::StepOrNone({Step::garlicBreadReadyMsg})) TakePancake(hit);
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) streetkitchen::OfferHeldSource(k_, hit);
    return;
  }
  if (name == "Appetizer_Raw") {
    if (PotatoWedgesManager* machine = PotatoWedgesManager::instance()) machine->StartNow();
    return;
  }
  if (name == "SpecialItem Parent") {
    if (Global::BreakfastDanishPastryCount() != 0 && Global::BreakfastDanishPastryUnlock() != 0) TakePastry(hit);
  }
}

void TouchDown::Tail() {
  streetkitchen::EndTouchDown(k_, kHeldOrder, [this](const std::string& name) -> engine::SpritePtr {
    // A carried plate keeps its own look: no plate of this street carries a
    // key of the carried-plate table.
    engine::GameObject* held = k_.selectedObject.get();
    if (held == nullptr || held->GetComponent<ProductManager>() != nullptr) return nullptr;
    if (name == "Main Beverage") return SpriteAt(k_.orangeJuiceDeliverySprite, K::ProductLevel(K::kOrangeJuiceEntry));
    if (name == "SpecialItem2")
      return SpriteAt(k_.danishPastryDeliverySprite, K::UpgradeLevels().BoughtProduct(K::kDanishPastryEntry));
    return nullptr;
  });
}

void TouchDown::Cook(engine::GameObject* source, const PanKind& kind) {
  // The sound manager times its frying sound by the pans' own entry.
  SoundManager::sound_ID = kind.applianceEntry;
  PlaySfx(SoundState::SFX_BREAKFAST_COSTER);
  // A kind's capacity counts the first pans of its own four.
  const int usable = std::clamp(K::ApplianceCapacity(kind.applianceEntry), 0, kPansPerKind);
  if (streetkitchen::DropOnFirstFreePan(k_.fryingPan, kind.firstPan, kind.firstPan + usable, source,
                                        CookingLooks(k_, kind.ingredientEntry),
                                        K::IngredientLevel(kind.ingredientEntry)))
    Global::set_NoOfBreakfastIngredientsServed(Global::NoOfBreakfastIngredientsServed() + 1);
}

// The coin window counts the coins collected in it; the first coin of the
// kitchen's life only brings the count from -1 to 0.
void TouchDown::CollectCoin(engine::GameObject* coin) {
  if (k_.coinIndex == 0)
    streetkitchen::ScheduleTimedServeCheck(
        k_, BreakfastKitchenManager::TimedChecks().Get("CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds"),
        &BreakfastKitchenManager::CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds);
  k_.coinIndex += 1;
  streetkitchen::CounterCoinPickUp pickUp;
  pickUp.flyTo = k_.targetPosForCollectable.get();
  if (streetkitchen::CollectCounterCoins(coin, pickUp)) streetkitchen::EndFirstEarningLesson(k_.dustbin.get());
}

// The places and the plate's price follow the levels bought, also in
// super-chef levels.
void TouchDown::SetOutPlate(engine::GameObject* stock) {
  streetkitchen::SetOutPlate(k_.slab, K::UpgradeLevels().BoughtCapacity(K::kPlatePlaces), stock,
                             K::UpgradeLevels().BoughtCapacity(K::kPlateLook));
}

void TouchDown::TakeSide(engine::GameObject* side) {
  if (side == nullptr) return;
  // The copy starts where the template of the current level stands; the drag
  // brings it to the finger.
  streetkitchen::TakeCopy(k_, side);
  PlaySfx(SoundState::SFX_PICK2);
}

void TouchDown::TakeCooked(engine::GameObject* item, bool toFinger) {
  streetkitchen::TakePanItem(k_, item, toFinger);
  // A cooked item taken from the hot plate hides its place's marker.
  engine::GameObject* holder = engine::ParentOf(item);
  if (toFinger && holder != nullptr && holder->GetComponent<FryingPanDetails>() == nullptr &&
      Contains(holder->name(), "Storage"))
    engine::SetShown(streetkitchen::ChildAt(holder, 1), false);
  PlaySfx(SoundState::SFX_PICK2);
}

void TouchDown::TakePastry(engine::GameObject* tray) {
  if (!streetkitchen::TakeTrayPiece(k_, tray, Global::BreakfastDanishPastryCount())) return;
  if (engine::GameObject* copy = k_.selectedObject.get())
    SetScaleXY(copy->transform(), kPastryCarryScale, kPastryCarryScale);
}

void TouchDown::TakePancake(engine::GameObject* pancake) {
  streetkitchen::TakePortion(k_, pancake, 1.0f, SoundState::SFX_PLATE_PICK_UP);
  if (lesson::PlayingWith(&contracts::Tutorial::orderedGarlicBreadFirstTime))
    lesson::Swap(Step::garlicBreadReadyMsg, Step::dropGarlicBreadMsg);
}

}  // namespace

void BreakfastKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void BreakfastKitchenManager::SelectItemFromSlab(engine::Transform* item) {
  engine::GameObject* copy = streetkitchen::LiftPlateDish(*this, item, SoundState::SFX_PLATE_PICK_UP);
  if (copy == nullptr) return;
  if (auto* sprite = SpriteOf(copy)) sprite->set_sortingOrder(kHeldOrder);
  if (copy->name() != "Item" && copy->name() != "Item(Clone)") return;
  // Sides under the main item: toast lowest, then tomatoes, beans, bacon,
  // and eggs and sausages on top.
  static constexpr streetkitchen::LayerOrder kLayers[] = {{"Tt", 15}, {"Ft", 16}, {"Bn", 17},
                                                          {"B", 18},  {"E", 19},  {"Ss", 19}};
  streetkitchen::DrawLayers(copy, kLayers, 16);
}
