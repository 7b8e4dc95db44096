// The sandwich kitchen's release: when a touch ends, the name of what lies
// under the dropped copy decides. A topping goes on a plate's sandwich, a
// stacked sandwich from a plate onto a free grill slot (which grills it), a
// grilled sandwich from the grill onto a free plate, a ready item to a
// customer (the serve), anything into the dust bin; whatever finds no place
// (also where nothing lies under it, and always once the level's time is
// over) flies back home (SandwichKitchenFlyBack.cpp). Also here: offering a
// topping to a plate, the ends of a hold and the source item shown again.
//
// Main thread only.

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/kitchen/sandwich/SandwichTouch.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

using namespace sandwichtouch;

namespace {

// The release ray runs from depth -5 over this many units.
constexpr float kDropRayLength = 7.0f;
// A sandwich without one of these (cheese, tomato, ham) is not grilled.
constexpr const char* kGrillableLayers[] = {"29", "31", "33"};

// The plates in use at the plates' bought level, also in super-chef mode.
int BoughtPlateCapacity() {
  const streetkitchen::StreetLevels levels{K::kStreet};
  const ApplianceUpgrade* row = levels.ApplianceRow(K::kPlates);
  if (row == nullptr) return 0;
  const int level = levels.BoughtAppliance(K::kPlates);
  return level >= 0 && level < static_cast<int>(row->capacity.size()) ? row->capacity[static_cast<size_t>(level)] : 0;
}

bool Grillable(const ProductManager& sandwich) {
  for (const char* layer : kGrillableLayers)
    if (Contains(sandwich.spriteName, layer)) return true;
  return false;
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::KitchenStep<K> {
 public:
  using KitchenStep::KitchenStep;
  void Dragged(engine::GameObject* hit);
  void TapHit(const engine::GameObject* hit) { RefillPopupUnder(k_, hit, /*hideButton=*/false); }
  void SendBack() { streetkitchen::SendCopyBack(k_); }
  // The drop rows (streetkitchen::DropRows).
  void OnPlate(engine::GameObject* plate);
  void OnStation(engine::GameObject* slot) { OnGrill(slot); }
  void OnCustomer(engine::GameObject* customer);

 private:
  bool GrilledSandwichFits(engine::GameObject* plate);
  void GrilledSandwichToPlate(engine::GameObject* plate);
  void OnGrill(engine::GameObject* slot);
};

void Release::Dragged(engine::GameObject* hit) {
  RefillPopupUnder(k_, hit, /*hideButton=*/true);
  // The grill slots are the street's cooking station.
  streetkitchen::DropRows(k_, *this, hit, "Pan_0");
}

void Release::OnPlate(engine::GameObject* plate) {
  streetkitchen::DropOnPlate(
      k_, plate, k_.isItemSelected, [&] { return GrilledSandwichFits(plate); }, [&] { GrilledSandwichToPlate(plate); });
}

// A grilled (not burnt) sandwich from a grill slot onto an empty, unlocked
// plate among the plates in use; no lesson may be playing.
bool Release::GrilledSandwichFits(engine::GameObject* plate) {
  engine::GameObject* held = k_.selectedObject.get();
  engine::GameObject* source = k_.itemSelected.get();
  if (!Contains(held->name(), "Item") || Contains(held->name(), "SpecialItem2") || lesson::Playing()) return false;
  auto* sourceRecord = ComponentOf<ProductManager>(source);
  auto* copyRecord = ComponentOf<ProductManager>(held);
  auto* details = plate->GetComponent<PlateDetails>();
  if (sourceRecord == nullptr || sourceRecord->productID == -1 || details == nullptr || !details->isEmpty ||
      !details->isUnlocked || ParentComponent<FryingPanDetails>(source) == nullptr || copyRecord == nullptr ||
      !copyRecord->isItemPrepared)
    return false;
  return details->ID < BoughtPlateCapacity();
}

void Release::GrilledSandwichToPlate(engine::GameObject* plate) {
  engine::GameObject* held = k_.selectedObject.get();
  engine::GameObject* source = k_.itemSelected.get();
  auto* details = plate->GetComponent<PlateDetails>();
  auto* copyRecord = held->GetComponent<ProductManager>();
  details->isEmpty = false;
  engine::GameObject* item = ChildNamed(plate, "Item");
  streetkitchen::Show(item, true);
  if (auto* record = ComponentOf<ProductManager>(item)) {
    record->productID = copyRecord->productID;
    if (record->productID != -1) SetSpriteOn(item, true);
    record->isItemPrepared = copyRecord->isItemPrepared;
    record->productPrice = copyRecord->productPrice;
    record->XP = copyRecord->XP;
    record->ingredientIDs = copyRecord->ingredientIDs;
  }
  // The plate shows the grilled layers where the copy had them; the copy's
  // own plate from the grill stays behind.
  engine::Transform* copy = held->transform();
  for (int i = 0; i < copy->childCount() && item != nullptr; ++i) {
    engine::GameObject* layer = copy->GetChild(i)->gameObject();
    if (i == kGrillBasePlateChild || !layer->activeSelf()) continue;
    const int id = streetkitchen::IngredientOf(layer);
    for (int j = 0; j < item->transform()->childCount(); ++j) {
      engine::GameObject* target = item->transform()->GetChild(j)->gameObject();
      if (target->GetComponent<IngredientDetails>() == nullptr || streetkitchen::IngredientOf(target) != id) continue;
      target->SetActive(true);
      target->transform()->set_localPosition(layer->transform()->localPosition());
      streetkitchen::SetSprite(target, SpriteOf(layer) != nullptr ? SpriteOf(layer)->sprite() : nullptr);
    }
  }
  streetkitchen::DishLaidOnPlate(k_, Global::isdifferentDishesOnTableTop);
  if (auto* slot = ParentComponent<FryingPanDetails>(source)) slot->ResetAfterPuttingInRightPlace();
  streetkitchen::SourceMovedOn(k_);
}

// A stacked sandwich from a plate onto an empty, unlocked grill slot starts
// grilling. Only a plate's sandwich goes onto the grill: one taken off a
// grill slot has no plate to free, and a second slot would grill it again
// while the first still holds it, so it flies home like any other refusal.
void Release::OnGrill(engine::GameObject* slotObject) {
  engine::GameObject* held = k_.selectedObject.get();
  engine::GameObject* source = k_.itemSelected.get();
  auto* slot = slotObject->GetComponent<FryingPanDetails>();
  engine::GameObject* slotItem = ChildNamed(slotObject, "Item");
  auto* slotRecord = ComponentOf<ProductManager>(slotItem);
  if (held == nullptr || Contains(held->name(), "SpecialItem2") || !Contains(held->name(), "Item") ||
      (slotRecord != nullptr && slotRecord->isItemPrepared)) {
    k_.shouldMove = true;
    return;
  }
  auto* copyRecord = held->GetComponent<ProductManager>();
  auto* plate = ParentComponent<PlateDetails>(source);
  if (copyRecord == nullptr || !Grillable(*copyRecord) || slot == nullptr || !slot->isEmpty || !slot->isUnlocked ||
      plate == nullptr) {
    k_.shouldMove = true;
    return;
  }
  slot->isEmpty = false;
  slot->set_enabled(true);
  if (slotRecord != nullptr) {
    slotRecord->productID = copyRecord->productID;
    slotRecord->productPrice = copyRecord->productPrice;
    slotRecord->XP = copyRecord->XP;
    slotRecord->ingredientIDs = copyRecord->ingredientIDs;
  }
  slot->StartSandwichGrill(copyRecord->spriteName);
  plate->ResetPlate();
  streetkitchen::SourceMovedOn(k_);
}

void Release::OnCustomer(engine::GameObject* customerObject) {
  auto* customer = customerObject->GetComponent<MoveCustomer>();
  engine::GameObject* held = k_.selectedObject.get();
  // A topping is never served.
  const bool topping = held != nullptr && IsToppingCopy(held->name());
  streetkitchen::DropOnCustomer(k_, customer, !topping,
                                [&] { k_.CheckProduct(customerObject->transform(), k_.itemSelected->transform()); });
}

}  // namespace

void SandwichKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the copy home.
  if (!streetkitchen::BeginRelease(*this, flyBackRoutine_)) return;
  Release release(*this);
  streetkitchen::DecideRelease(*this, release, kDropRayLength);

  moved = false;
  matched = false;
  // The refill button counts for the press that began on it only.
  isRefillButtonPressed = false;
  ShowRefillWhenOut(*this);
  ResetPlateScale();
  contracts::Get<contracts::Achievements>().CheckGPAchievement(contracts::GPAchievementID::playFor1HourStraight);
  if (shouldMove) {
    shouldMove = false;
    MenuSystem* host = MenuSystem::instance();
    if (host != nullptr && host->currentStateID == StateID::LevelResultState)
      streetkitchen::StartFlightHome(*this, flyBackRoutine_, ResetTraverseBack());
    else
      streetkitchen::StartFlightHome(*this, flyBackRoutine_, TraverseBack());
  } else {
    EnablePlateParticle();
  }
}

void SandwichKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  if (auto* ingredient = ComponentOf<IngredientDetails>(selectedObject.get())) {
    engine::GameObject* item = ChildAt(plate != nullptr ? plate->gameObject() : nullptr, 0);
    if (auto* record = ComponentOf<ProductManager>(item))
      PlateComposition::SetPlateItemsForSandwichStreet(*record, ingredient->ID);
  }
  checkWithPlate = true;
  resetSelected();
}

void SandwichKitchenManager::resetSelected() {
  streetkitchen::UseUpToppingOrSendHome(*this);
  ResetPlateScale();
}

void SandwichKitchenManager::DestroySelected() {
  if (!selectedObject) return;
  streetkitchen::Hand::Of(*this).Drop();
  ResetPlateScale();
}

void SandwichKitchenManager::EnableItem() {
  if (engine::GameObject* source = itemSelected.get()) {
    engine::GameObject* holder = engine::ParentOf(source);
    if (source->name() == "Item") {
      SetSpriteOn(holder, true);
      if (auto* slot = ParentComponent<FryingPanDetails>(source)) slot->ResetAfterPuttingInWrongPlace();
      for (int i = 0; i < source->transform()->childCount(); ++i) {
        engine::GameObject* layer = source->transform()->GetChild(i)->gameObject();
        if (layer->activeSelf()) SetSpriteOn(layer, true);
      }
    }
    if (source->name() == "Main Beverage") streetkitchen::Show(ChildNamed(holder, "Shadow"), true);
    if (Contains(source->name(), "SpecialItem2")) {
      // The tray's shadows back as they stood before the piece was taken.
      ShowCookieShadowAgain(/*hideNext=*/true);
      PlaySfx(SoundState::SFX_PICK1);
    }
  }
  ShowSourceAgain(*this);
}
