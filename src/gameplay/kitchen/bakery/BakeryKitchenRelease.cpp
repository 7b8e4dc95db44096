// The bakery kitchen's release: when a touch ends, the name of what lies
// under the dropped copy decides. A topping goes on a worktop's cake, a cake
// with butter cream from a worktop into a free oven slot (which bakes it), a
// baked cake from an oven onto a free worktop of its own shape, a ready item
// to a customer (the serve), anything into the dust bin; whatever finds no
// place (also where nothing lies under it, and always once the level's time
// is over) flies back home (BakeryKitchenFlyBack.cpp). Also here: the source
// item shown again after a serve (EnableItem) and the table-top check the
// missions read.
//
// Main thread only.

#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "gameplay/kitchen/bakery/BakeryTouch.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

using namespace bakerytouch;

namespace {

// The last square worktop.
constexpr int kLastSquareWorktop = 2;

engine::GameObject* FirstActiveChild(const engine::GameObject* parent) {
  if (!engine::IsAlive(parent)) return nullptr;
  for (int i = 0; i < parent->transform()->childCount(); ++i) {
    engine::GameObject* child = parent->transform()->GetChild(i)->gameObject();
    if (child->activeSelf()) return child;
  }
  return nullptr;
}

// The glaze's level its baked pictures are drawn at: its top level in the
// event's mode, else the level bought.
int GlazePictureLevel() {
  const IngredientUpgrade* row = streetkitchen::StreetLevels(BakeryKitchenManager::kStreet).IngredientRow(kGlaze);
  if (row == nullptr) return 0;
  return BakeryKitchenManager::IsPelbinEventMode() ? row->maxUpgradeLevel : row->upgradeLevel;
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::KitchenStep<BakeryKitchenManager> {
 public:
  using KitchenStep::KitchenStep;
  void Dragged(engine::GameObject* hit);
  void TapHit(const engine::GameObject* hit) { RefillPopupOnRelease(k_, hit); }
  void SendBack() { streetkitchen::SendCopyBack(k_); }
  // The drop rows (streetkitchen::DropRows).
  void OnPlate(engine::GameObject* worktop) { OnWorktop(worktop); }
  void OnStation(engine::GameObject* slot) { OnOven(slot); }
  void OnCustomer(engine::GameObject* customer);

 private:
  void OnWorktop(engine::GameObject* worktop);
  bool BakedCakeFits(engine::GameObject* worktop);
  void BakedCakeToWorktop(engine::GameObject* worktop);
  void OnOven(engine::GameObject* slot);
};

void Release::Dragged(engine::GameObject* hit) {
  RefillPopupOnRelease(k_, hit);
  // The oven slots are the street's cooking station.
  streetkitchen::DropRows(k_, *this, hit, "Slot");
}

void Release::OnWorktop(engine::GameObject* worktop) {
  streetkitchen::DropOnPlate(
      k_, worktop, static_cast<bool>(k_.itemSelected), [&] { return BakedCakeFits(worktop); },
      [&] { BakedCakeToWorktop(worktop); });
}

// A baked cake from an oven onto an empty worktop of its shape within the
// worktops in use.
bool Release::BakedCakeFits(engine::GameObject* worktop) {
  engine::GameObject* held = k_.selectedObject.get();
  engine::GameObject* source = k_.itemSelected.get();
  auto* sourceRecord = ComponentOf<ProductManager>(source);
  auto* copyRecord = ComponentOf<ProductManager>(held);
  auto* details = worktop->GetComponent<PlateDetails>();
  if (!Contains(held->name(), "Item") || Contains(held->name(), "SpecialItem2") || lesson::Playing()) return false;
  if (sourceRecord == nullptr || sourceRecord->productID == -1 || details == nullptr || !details->isEmpty ||
      !details->isUnlocked || ParentComponent<PizzaOven>(source) == nullptr || copyRecord == nullptr ||
      !copyRecord->isItemPrepared)
    return false;
  engine::GameObject* holder = FirstActiveChild(held);
  if (holder == nullptr) return false;
  const int squareCapacity = BakeryKitchenManager::ApplianceCapacity(kSquareWorktops);
  engine::Log::Info("\tplateID\t" + std::to_string(details->ID) + "\tcapacity\t" + std::to_string(squareCapacity));
  const int shape = streetkitchen::IngredientOf(holder);
  if (shape == kSquareBaseId) return details->ID <= kLastSquareWorktop && details->ID < squareCapacity;
  if (shape == kRoundBaseId)
    return details->ID > kLastSquareWorktop && details->ID < BakeryKitchenManager::ApplianceCapacity(kRoundWorktops);
  return false;
}

void Release::BakedCakeToWorktop(engine::GameObject* worktop) {
  engine::GameObject* held = k_.selectedObject.get();
  engine::GameObject* source = k_.itemSelected.get();
  auto* details = worktop->GetComponent<PlateDetails>();
  auto* copyRecord = held->GetComponent<ProductManager>();
  engine::GameObject* copyHolder = FirstActiveChild(held);
  const bool round = streetkitchen::IngredientOf(copyHolder) == kRoundBaseId;
  const int id = details->ID;
  details->isEmpty = false;

  engine::GameObject* item = ChildNamed(worktop, "Item");
  streetkitchen::Show(item, true);
  if (auto* record = ComponentOf<ProductManager>(item)) {
    record->productID = copyRecord->productID;
    if (record->productID != -1) SetSpriteOn(item, true);
    record->isItemPrepared = copyRecord->isItemPrepared;
    record->productPrice = copyRecord->productPrice;
    record->XP = copyRecord->XP;
  }
  if (round) {
    if (auto* picture = SpriteOf(item); picture != nullptr && SpriteOf(held) != nullptr)
      picture->set_sprite(SpriteOf(held)->sprite());
  }

  // Each worktop draws its baked cake from its own side of the counter.
  const std::vector<engine::SpritePtr>* bakedBase[] = {&k_.squareCakeBaseCookedSprite,  &k_.mSquareCakeBaseCookedSprite,
                                                       &k_.mSquareCakeBaseCookedSprite, &k_.roundCakeBaseCookedSprite,
                                                       &k_.mRoundCakeBaseCookedSprite,  &k_.mRoundCakeBaseCookedSprite};
  const bool mirrored = id == 1 || id == 2 || id == 4 || id == 5;
  const auto& glazeTable = id <= kLastSquareWorktop ? k_.mGlazeSquareCookedSprite : k_.mGlazeRoundCookedSprite;
  engine::GameObject* holder = ChildAt(item, 0);
  const int copyLayers = copyHolder->transform()->childCount();
  for (int i = 0; i + 1 < copyLayers; ++i) {
    engine::GameObject* layer = copyHolder->transform()->GetChild(i)->gameObject();
    if (!layer->activeSelf() || holder == nullptr) continue;
    streetkitchen::Show(holder, true);
    const int layerId = streetkitchen::IngredientOf(layer);
    for (int j = 0; j + 1 < holder->transform()->childCount(); ++j) {
      engine::GameObject* target = holder->transform()->GetChild(j)->gameObject();
      if (streetkitchen::IngredientOf(target) != layerId) continue;
      streetkitchen::Show(target, true);
      streetkitchen::SetSprite(target, SpriteOf(layer) != nullptr ? SpriteOf(layer)->sprite() : nullptr);
      if (id >= 0 && id < 6) streetkitchen::SetSprite(holder, SpriteAt(*bakedBase[id], 0));
      if (!mirrored) continue;
      if (layerId == kGlazeId) streetkitchen::SetSprite(target, SpriteAt(glazeTable, GlazePictureLevel()));
      if (layerId == kButterCreamId) streetkitchen::SetSprite(target, nullptr);
    }
  }

  streetkitchen::DishLaidOnPlate(k_, Global::isdifferentCakeOnTableTop);
  if (auto* oven = ParentComponent<PizzaOven>(source)) oven->ResetAfterPuttingInRightPlace();
  streetkitchen::SourceMovedOn(k_);
}

void Release::OnOven(engine::GameObject* slot) {
  engine::GameObject* held = k_.selectedObject.get();
  engine::GameObject* source = k_.itemSelected.get();
  auto* oven = ComponentOf<PizzaOven>(slot);
  // The slot's own cake record ("Item"), as the slot knows it.
  engine::GameObject* slotItem = oven != nullptr && oven->item ? oven->item->gameObject() : ChildNamed(slot, "Item");
  auto* slotRecord = ComponentOf<ProductManager>(slotItem);
  auto* copyRecord = ComponentOf<ProductManager>(held);
  // A cake cannot be baked without its butter cream.
  const bool takes = held != nullptr && Contains(held->name(), "Item") && !Contains(held->name(), "SpecialItem2") &&
                     (slotRecord == nullptr || !slotRecord->isItemPrepared) && copyRecord != nullptr &&
                     Contains(copyRecord->spriteName, std::to_string(kButterCreamId)) && oven != nullptr &&
                     oven->isEmpty && oven->isUnlocked && ParentComponent<PlateDetails>(source) != nullptr;
  if (!takes) {
    k_.shouldMove = true;
    return;
  }
  oven->isEmpty = false;
  oven->set_enabled(true);
  if (slotRecord != nullptr) {
    slotRecord->productID = copyRecord->productID;
    slotRecord->productPrice = copyRecord->productPrice;
    slotRecord->XP = copyRecord->XP;
  }
  oven->startNowBakery(copyRecord->spriteName);
  // The worktop hid its own picture when the cake was lifted; it stands
  // empty now and is drawn again.
  if (auto* worktop = ParentComponent<PlateDetails>(source)) {
    worktop->ResetPlate();
    SetSpriteOn(worktop->gameObject(), true);
  }
  if (auto* sourceRecord = ComponentOf<ProductManager>(source)) sourceRecord->Reset();
  k_.itemSelected = nullptr;
  k_.isItemSelected = false;
  DestroyCopy(k_);

  if (SquareCakeLesson()) lesson::SwapAt(Step::DragOnBakersOven, Step::WaitForCakeToBake);
  if (GlazedCakeLesson()) lesson::SwapAt(Step::DragOnBakersOvenAgain, Step::WaitForCakeToBakeAgain);
}

void Release::OnCustomer(engine::GameObject* customerObject) {
  auto* customer = customerObject->GetComponent<MoveCustomer>();
  engine::GameObject* held = k_.selectedObject.get();
  // A topping is never served.
  const bool topping = held != nullptr && ToppingEntryIn(held->name()) >= 0;
  streetkitchen::DropOnCustomer(k_, customer, !topping,
                                [&] { k_.CheckProduct(customerObject->transform(), k_.itemSelected->transform()); });
}

}  // namespace

void BakeryKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the copy home.
  if (!streetkitchen::BeginRelease(*this, flyBackRoutine_)) return;
  Release release(*this);
  streetkitchen::DecideRelease(*this, release, streetkitchen::kReleaseRayLength);

  moved = false;
  matched = false;
  ShowDonutRefillButton(*this);
  ResetWorktops(*this);
  contracts::Get<contracts::Achievements>().CheckGPAchievement(contracts::GPAchievementID::playFor1HourStraight);
  if (shouldMove) {
    shouldMove = false;
    streetkitchen::StartFlightHome(*this, flyBackRoutine_, TraverseBack());
  }
  SetCakeBasePlate();
}

void BakeryKitchenManager::EnableItem() {
  if (engine::GameObject* source = itemSelected.get()) {
    if (isItemSelected) {
      if (auto* oven = ParentComponent<PizzaOven>(source)) oven->ResetAfterPuttingInWrongPlace();
    }
    if (Contains(source->name(), "SpecialItem2")) {
      ShowDonutShadowAgain();
      PlaySfx(SoundState::SFX_PICK1);
    }
    source->SetActive(true);
    if (source->name() == "Main Beverage") streetkitchen::Show(ChildNamed(engine::ParentOf(source), "Shadow"), true);
    if (source->GetComponent<ProductManager>() == nullptr) SetSpriteOn(source, true);
    itemSelected = nullptr;
  }
  isItemSelected = false;
}

bool BakeryKitchenManager::CheckTableTopForDifferentDishes() {
  std::vector<int> baked;
  for (const auto& worktop : slab) {
    auto* record = ComponentOf<ProductManager>(ChildNamed(worktop ? worktop->gameObject() : nullptr, "Item"));
    if (record == nullptr || !record->isItemPrepared) continue;
    if (std::find(baked.begin(), baked.end(), record->productID) == baked.end()) baked.push_back(record->productID);
  }
  return baked.size() == slab.size();
}
