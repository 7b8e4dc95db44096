// The tex-mex kitchen's touch down: one ray from the pointer finds the
// touched object, and its name decides. A touch either acts at once (a raw
// main item onto the first free pan of its group, a new plate laid out, a
// counter coin collected, the corn pot started) or takes something into the
// hand: a cooked or burnt main item itself (from a pan, a food-warmer slot
// or the auto-cooker), or a copy of a plate's dish, a topping, the smoothie,
// a corn portion or a churros piece, whose source is hidden meanwhile. Also
// here: the placing steps the release uses to put a held item on a plate
// (PutSelectedToTarget, resetSelected) and DestroySelected.
//
// Names embed the street's current upgrade levels, so a touch on a station
// of another level is a touch on nothing.
//
// Main thread only.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "gameplay/kitchen/maxicon/MaxiconTouch.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/CoinRun.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

using namespace maxicontouch;

namespace {

// A corn portion is carried at this scale.
constexpr float kCornCarryScale = 0.8f;

// One pan group: the raw source's entry, the appliance whose capacity counts
// the group's pans from the start of the pan list, and its first pan.
struct PanGroup {
  const char* rawName;
  int ingredientEntry;
  int applianceEntry;
  int firstPan;
};
constexpr PanGroup kPanGroups[] = {
    {"Ingredient_Quesadilla_Raw_", kQuesadillaEntry, 1, 0},
    {"Ingredient_ChickenSteak_Raw_", kChickenSteakEntry, 5, 4},
    {"Ingredient_Chimichanga_Raw_", kChimichangaEntry, 6, 8},
};

const std::vector<FryingPanIngredientsCombinations>& CookingLooks(const MaxiconKitchenManager& k, int entry) {
  if (entry == kChickenSteakEntry) return k.fryingPanChickenSteakCombination;
  if (entry == kChimichangaEntry) return k.fryingPanChickenChimichangaCombination;
  return k.fryingPanQuesadillaCombination;
}

// The saved level of a product entry (its bought upgradeLevel), 0 without a record.
int BoughtProductLevel(int entry) {
  const ProductUpgrade* row = streetkitchen::StreetLevels(MaxiconKitchenManager::kStreet).ProductRow(entry);
  return row != nullptr ? row->upgradeLevel : 0;
}

// A new plate's base price: the plate source's capacity at its saved level.
int PlateBasePrice() {
  const streetkitchen::StreetLevels levels(MaxiconKitchenManager::kStreet);
  const ApplianceUpgrade* row = levels.ApplianceRow(kPlateSourceEntry);
  return row != nullptr ? ValueAtLevel(row->capacity, levels.BoughtAppliance(kPlateSourceEntry)) : 0;
}

// The touch point of a new hold, at the kitchen's depth.
void RecordTouchPoint(MaxiconKitchenManager& k) {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  k.mousePositionPressed = engine::Vector3{pointer.x, pointer.y, k.scaleOffset};
  k.moved = false;
}

// The held item moved under the finger where it went down.
void ToFinger(const MaxiconKitchenManager& k, engine::GameObject* held) {
  if (engine::Camera* camera = engine::Camera::main())
    held->transform()->set_position(camera->ScreenToWorldPoint(k.mousePositionPressed));
}

// A copy of `source` at its position, without rotation, taken into the hand.
engine::GameObject* TakeCopy(MaxiconKitchenManager& k, engine::GameObject* source) {
  RecordTouchPoint(k);
  engine::GameObject* copy =
      engine::Instantiate(source, source->transform()->position(), engine::Quaternion::identity());
  streetkitchen::Hand::Of(k).Pick(copy);
  return copy;
}

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<MaxiconKitchenManager> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Stations(engine::GameObject* hit, const std::string& name);
  void Tail();

  void Cook(engine::GameObject* source, const PanGroup& group);
  void CollectCoin(engine::GameObject* coin);
  void LayOutPlate(engine::GameObject* source);
  void TakeTopping(engine::GameObject* bowl);
  void TakeMainItem(engine::GameObject* item, bool toFinger);
  void TakeSmoothie(engine::GameObject* glass);
  void TakeCorn(engine::GameObject* portion);
  void HandOver(engine::GameObject* customer);
  void TakeChurros(engine::GameObject* tray);
};

void TouchDown::Run() {
  engine::GameObject* hit = streetkitchen::OpenTouchDownRows(k_, "ChurrosRefillButton", [this] { Tail(); });
  if (hit == nullptr) return;
  const std::string name = hit->name();
  bool raw = false;
  for (const PanGroup& group : kPanGroups) {
    if (name != group.rawName + L(group.ingredientEntry)) continue;
    Cook(hit, group);
    raw = true;
    break;
  }
  if (!raw && name == "Coin_Gold" && lesson::StepOrNone({Step::firstEarningMsg})) CollectCoin(hit);
  if (k_.inputType == InputType::SelectAndPut) Stations(hit, name);
  Tail();
}

// The first row whose name matches decides, also when its gate then fails.
void TouchDown::Stations(engine::GameObject* hit, const std::string& name) {
  if (Contains(name, "Plate") && !Contains(name, "PlateChunk")) {
    engine::GameObject* holder = streetkitchen::ChildAt(hit, 0);
    auto* record = holder != nullptr ? holder->GetComponent<ProductManager>() : nullptr;
    if ((record != nullptr && !record->spriteName.empty()) || HasSprite(holder)) {
      SetSpriteOn(hit, false);
      k_.SelectItemFromSlab(holder->transform());
    }
    return;
  }
  if (name == "PlateChunk_" + std::to_string(MaxiconKitchenManager::ApplianceLevel(kPlateSourceEntry))) {
    LayOutPlate(hit);
    return;
  }
  const struct {
    const char* prefix;
    int entry;
    const std::vector<engine::Ref<engine::GameObject>>* bowls;
  } toppings[] = {{"SourCream_", kSourCreamEntry, &k_.sourCream},
                  {"Salad_", kSaladEntry, &k_.salad},
                  {"Rice_", kRiceEntry, &k_.rice}};
  for (const auto& topping : toppings) {
    if (name != topping.prefix + L(topping.entry)) continue;
    TakeTopping(At(*topping.bowls, MaxiconKitchenManager::IngredientLevel(topping.entry)));
    return;
  }
  if (CookedMain(name) != nullptr) {
    TakeMainItem(hit, /*toFinger=*/true);
    return;
  }
  if (Contains(name, "Storage")) return;  // a food-warmer slot is only a drop target
  for (const MainItem& main : kMainItems) {
    if (!Contains(name, main.burnt)) continue;
    TakeMainItem(hit, /*toFinger=*/false);
    return;
  }
  if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
    return;
  }
  if (name == "Main Beverage") {
    TakeSmoothie(hit);
    return;
  }
  if (Contains(name, "Appetizer") && !Contains(name, "Raw")) {
    if (lesson::StepOrNone({Step::garlicBreadReadyMsg})) TakeCorn(hit);
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) HandOver(hit);
    return;
  }
  if (name == "Appetizer_Raw") {
    if (PotatoWedgesManager* pot = PotatoWedgesManager::instance()) pot->StartNow();
    return;
  }
  if (name == "SpecialItem Parent" && Global::ChurrosCount() != 0) TakeChurros(hit);
}

void TouchDown::Tail() {
  k_.wrongDelivery = true;
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  if (auto* sprite = SpriteOf(held)) {
    if (held->GetComponent<ProductManager>() == nullptr && held->name() == "Main Beverage")
      sprite->set_sprite(SpriteAt(k_.smoothieDeliverySprite, MaxiconKitchenManager::ProductLevel(kSmoothieEntry)));
    else if (held->name() == "SpecialItem2")
      sprite->set_sprite(SpriteAt(k_.churrosDeliverySprite, BoughtProductLevel(kChurrosEntry)));
  }
  // A press during a flight home moves its end to where the item is now.
  const engine::Vector3 at = held->transform()->position();
  k_.destinationPos = engine::Vector2{at.x, at.y};
  if (auto* sprite = SpriteOf(held); sprite != nullptr && sprite->sprite() != nullptr)
    sprite->set_sortingOrder(kHeldOrder);
}

void TouchDown::Cook(engine::GameObject* source, const PanGroup& group) {
  // The sound manager times its cooking sounds by this appliance's preparation.
  SoundManager::sound_ID = group.applianceEntry;
  PlaySfx(SoundState::SFX_MEX_COSTER);
  // A group's capacity counts its pans from the first pan of the list.
  streetkitchen::DropOnFirstFreePan(
      k_.fryingPan, group.firstPan, MaxiconKitchenManager::ApplianceCapacity(group.applianceEntry), source,
      CookingLooks(k_, group.ingredientEntry), MaxiconKitchenManager::IngredientLevel(group.ingredientEntry));
}

void TouchDown::CollectCoin(engine::GameObject* coin) {
  streetkitchen::CollectCoinInRun(coin, k_.coinIndex, k_.targetPosForCollectable.get(), k_.dustbin.get());
}

void TouchDown::LayOutPlate(engine::GameObject* source) {
  streetkitchen::SetOutPlate(k_.slab, MaxiconKitchenManager::ApplianceCapacity(kPlatesEntry), source, PlateBasePrice());
}

void TouchDown::TakeTopping(engine::GameObject* bowl) {
  if (bowl == nullptr) return;
  // The bowl stays where it is; the drag brings the copy to the finger.
  TakeCopy(k_, bowl);
  PlaySfx(SoundState::SFX_PICK2);
}

void TouchDown::TakeMainItem(engine::GameObject* item, bool toFinger) {
  streetkitchen::TakePanItem(k_, item, toFinger);
  engine::GameObject* parent = engine::ParentOf(item);
  if (parent != nullptr && parent->GetComponent<FryingPanDetails>() == nullptr && Contains(parent->name(), "Storage"))
    engine::SetShown(streetkitchen::ChildAt(parent, 1), false);
  PlaySfx(SoundState::SFX_PICK2);
}

void TouchDown::TakeSmoothie(engine::GameObject* glass) {
  engine::GameObject* copy = TakeCopy(k_, glass);
  copy->set_name("Main Beverage");
  ToFinger(k_, copy);
  k_.itemSelected = glass;
  SetSpriteOn(glass, false);
  if (engine::GameObject* holder = engine::ParentOf(glass)) {
    engine::SetShown(streetkitchen::ChildAt(holder, 2), false);
    engine::SetShown(streetkitchen::ChildNamed(holder, "Shadow"), false);
  }
  k_.isItemSelected = true;
  k_.canMatchWithCustomers = true;
  copy->transform()->set_localScale({1, 1, 1});
  PlaySfx(SoundState::SFX_MAIN_BEVERAGE_SELECT);
}

void TouchDown::TakeCorn(engine::GameObject* portion) {
  streetkitchen::TakePortion(k_, portion, kCornCarryScale, SoundState::SFX_PLATE_PICK_UP);
  if (lesson::PlayingWith(&contracts::Tutorial::orderedGarlicBreadFirstTime))
    lesson::Swap(Step::garlicBreadReadyMsg, Step::dropGarlicBreadMsg);
}

// A press on a customer while a source is still marked as held.
void TouchDown::HandOver(engine::GameObject* customer) {
  streetkitchen::OfferSourceOnPress(k_, customer, [this] {
    ShowSourceAgain(k_);
    k_.DestroySelected();
  });
}

void TouchDown::TakeChurros(engine::GameObject* tray) {
  streetkitchen::TakeTrayPiece(k_, tray, Global::ChurrosCount());
}

}  // namespace

void MaxiconKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void MaxiconKitchenManager::SelectItemFromSlab(engine::Transform* item) {
  engine::GameObject* copy = streetkitchen::LiftPlateDish(*this, item, SoundState::SFX_PLATE_PICK_UP);
  if (copy != nullptr) DrawHeld(*this, copy);
}

void MaxiconKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  streetkitchen::PutHeldOnPlate(*this, plate, kMainItems, &PlateComposition::SetPlateItemsForMexicanStreet,
                                [this](int placed) {
                                  PlaySfx(SoundState::SFX_POUR_SAUCE);
                                  StartCoroutine(StopParticle(placed));
                                });
}

void MaxiconKitchenManager::resetSelected() { streetkitchen::LetGoOnRelease(*this, kMainItems); }
