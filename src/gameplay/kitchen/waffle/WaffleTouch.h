#pragma once
// The steps the waffle kitchen's touch files share: the drawing order of a
// dish's layers, the lesson taken back after a refused drop, the dome-plate
// lids, the offer of the held item to a plate, the waffle slab or a dome
// plate and the use of what a target took, and the refill button once the
// cupcakes are out. Internal to the waffle kitchen's library.
//
// Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Shortcuts.h"
#include "gameplay/appliances/makers/WaffleMaker.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"
#include "state/global/Global.h"

namespace wafflekitchen {

using K = WaffleKitchenManager;
using streetkitchen::Contains;

// The layers of a dish, bottom to top: the waffle, the syrups, the ice cream,
// then the fruit; a syrup's run over the ice cream (a layer's own first
// child) sits between the ice cream and the fruit.
inline constexpr streetkitchen::LayerOrder kDishLayers[] = {{"W", 19}, {"Chs", 20}, {"Bs", 20},  {"Ms", 20}, {"Ss", 20},
                                                            {"I", 21}, {"B", 23},   {"Str", 24}, {"Bb", 25}};
inline constexpr int kFirstLayerOrder = 19;
inline constexpr int kSyrupRunOrder = 22;

inline bool IsDishName(const std::string& name) { return name == "Item" || name == "Item(Clone)"; }

// The ingredient a held copy carries; -1 for a dish or a drink.
inline int HeldIngredient(const engine::GameObject* held) {
  const auto* record = engine::IsAlive(held) ? held->GetComponent<IngredientDetails>() : nullptr;
  return record != nullptr ? record->ID : -1;
}

// Whether `dish` (a dish record) lists one of the four syrups.
inline bool ListsSyrup(const ProductManager* dish) {
  if (dish == nullptr) return false;
  for (int id : dish->ingredientIDs)
    if (K::IsSyrup(id)) return true;
  return false;
}

// A refused drop takes the lesson back to the step that asked for the
// pick-up: the first of the pairs whose first step is playing, then the
// level-15 syrup step on its own.
inline void TakeLessonBack() {
  using Step = InGameBoardingIDs;
  namespace lesson = streetkitchen::lesson;
  const std::pair<Step, Step> back[] = {
      {Step::DragChocolateSyrupOnWaffle, Step::DragChocolateSyrup},
      {Step::PlaceWaffleOnPlate, Step::DragWaffleToPlate},
      {Step::DragBlueberrySyrupOnTable, Step::DragBlueberrySyrup},
      {Step::PlaceWaffleOnTable, Step::DragWaffleToTable},
      {Step::PlaceWaffleToTable_Level15, Step::DragWaffleOnTable_Level15},
      {Step::PlaceWaffleOnPlate_level15, Step::DragWaffleToPlate_level15},
  };
  for (const auto& [from, to] : back)
    if (lesson::SwapAt(from, to)) break;
  lesson::SwapAt(Step::PlaceStrawberySyrupOnTable_Level15, Step::DragStrawberySyrupOnTable_Level15);
}

// A dome lid's drawing order shut and raised.
inline constexpr int kLidShutOrder = 13;
inline constexpr int kLidRaisedOrder = 25;

inline void SetLidOrder(engine::GameObject* lid, int order) {
  if (auto* sprite = streetkitchen::SpriteOf(lid)) sprite->set_sortingOrder(order);
}

// A lid moves to local y `y` over `seconds`; its earlier moves are dropped
// first, so a drag step that starts the move again does not stack a second
// tween on it.
inline void MoveLid(engine::GameObject* lid, float y, float seconds) {
  engine::DOKill(lid->transform());
  engine::DOLocalMoveY(lid->transform(), y, seconds);
}

// The held copy shrinks or grows back in x and y over `seconds`.
inline void ScaleHeld(engine::GameObject* held, float scale, float seconds) {
  if (!engine::IsAlive(held)) return;
  engine::Transform* t = held->transform();
  engine::DOKill(t);
  engine::DOScale(t, engine::Vector3{scale, scale, t->localScale().z}, seconds);
}

// Every raised lid (shown, its local y above the shut height) other than
// lid `except` shuts over `seconds`, drawn at the shut order; with
// `heldBack`, the held copy grows back to its size for each. The height is
// a local one, so the lid's local y is what is compared: its world y, far
// below the counter's origin, would never read as raised.
inline void ShutRaisedLids(K& k, float seconds, int except = -1, bool heldBack = false) {
  for (int i = 0; i < static_cast<int>(k.storageContainerTop.size()); ++i) {
    engine::GameObject* lid = streetkitchen::At(k.storageContainerTop, i);
    if (i == except || lid == nullptr || !lid->activeSelf()) continue;
    if (lid->transform()->localPosition().y <= k.storageContainerTopYPos) continue;
    MoveLid(lid, k.storageContainerTopYPos, seconds);
    SetLidOrder(lid, kLidShutOrder);
    if (heldBack) ScaleHeld(k.selectedObject.get(), 1.0f, 0.1f);
  }
}

// Lid `index` of the dome plates; null past the list.
inline engine::GameObject* Lid(const K& k, int index) { return streetkitchen::At(k.storageContainerTop, index); }

// The held item offered to the target `target` (a plate place, the waffle
// slab or a dome plate) by the street's own rules: an ingredient is built
// onto the slab's dish or laid on a plate's dish; the slab dish goes onto a
// plate's dish or under a dome. `Index` tells the slab from any other put,
// and a plate place's first ingredient keeps the level-10 one-plate check.
// The receiving dish, or null when nothing was offered.
inline ProductManager* OfferHeldTo(K& k, engine::Transform* target) {
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr || target == nullptr) return nullptr;
  const std::string& targetName = target->gameObject()->name();
  const bool slabDish = Contains(held->name(), "Slab");
  auto dishOf = [](engine::Transform* t) -> ProductManager* {
    engine::GameObject* dish = streetkitchen::ChildAt(t->gameObject(), 0);
    return engine::IsAlive(dish) ? dish->GetComponent<ProductManager>() : nullptr;
  };
  if (const auto* ingredient = held->GetComponent<IngredientDetails>()) {
    if (Contains(targetName, "Slab")) {
      K::Index = 1;
      ProductManager* table = target->GetComponent<ProductManager>();
      if (table == nullptr) return nullptr;
      PlateComposition::SetPlateItemsForWaffle(*table, ingredient->ID, 1, nullptr);
      k.ReorderSyrypOnStack(target);
      return table;
    }
    K::Index = 0;
    ProductManager* dish = dishOf(target);
    if (dish == nullptr || slabDish) return dish;
    if (Contains(targetName, "Plate") && !Contains(targetName, "PlateChunk")) {
      if (const auto* place = target->GetComponent<PlateDetails>()) {
        if (k.previousPlateID == -1) k.previousPlateID = place->ID;
        Global::isLevelCompleteUsingOneTableTop = place->ID == k.previousPlateID && Global::levelNumber == 10;
      }
    }
    PlateComposition::SetPlateItemsForWaffle(*dish, ingredient->ID, 0, held);
    k.ReorderSyrypOnStack(dish->transform());
    return dish;
  }
  if (!slabDish) return nullptr;
  K::Index = 0;
  ProductManager* dish = dishOf(target);
  if (dish == nullptr) return nullptr;
  PlateComposition::SetPlateItemsForWaffle(*dish, -1, Contains(targetName, "Storage") ? 2 : 0, held);
  k.ReorderSyrypOnStack(dish->transform());
  return dish;
}

// The held item a target took is used up: a scoop or a syrup or topping
// gives its ladle or scoop back, a waffle frees its place on the maker's
// stack, and the slab dish empties the slab or dome plate it came from
// (shown again on the slab). Anything else stays in the hand.
inline void UseUpHeld(K& k) {
  engine::GameObject* held = k.selectedObject.get();
  if (held == nullptr) return;
  const std::string name = held->name();
  const int id = HeldIngredient(held);
  auto destroyHeld = [&k] { k.DestroySelectedForWaffleSlabIngriedient(); };
  if (Contains(name, "IceCream_")) {
    k.RestIngridientChunkAfterUsed(id);
    k.shouldMove = false;
    destroyHeld();
    return;
  }
  if (Contains(name, "Slab")) {
    if (engine::GameObject* source = k.itemSelected.get()) {
      if (auto* dish = source->GetComponent<ProductManager>()) dish->Reset();
    }
    k.itemSelected = nullptr;
    k.isItemSelected = false;
    ProductManager::added = false;
    k.shouldMove = false;
    destroyHeld();
    engine::SetShown(k.WaffleSlab.get(), true);
    return;
  }
  if (Contains(name, "Waffle")) {
    k.shouldMove = false;
    destroyHeld();
    if (WaffleMaker* maker = WaffleMaker::instance()) maker->Reset(name);
    return;
  }
  const std::pair<const char*, int> pieces[] = {
      {"ChocolateSyrup_", K::kChocolateSyrup}, {"StrawberrySyrup_", K::kStrawberrySyrup},
      {"MapleSyrup_", K::kMapleSyrup},         {"BlueberrySyrup_", K::kBlueberrySyrup},
      {"StrawBerry_", K::kStrawberry},         {"Banana_", K::kBanana},
      {"Blackberry_", K::kBlackberry}};
  for (const auto& [stem, entry] : pieces) {
    if (!Contains(name, stem + std::to_string(K::IngredientLevel(entry)))) continue;
    streetkitchen::SetSprite(held, nullptr);
    streetkitchen::Hand::Of(k).Drop();
    k.RestIngridientChunkAfterUsed(id);
    k.shouldMove = false;
    return;
  }
}

// The slab dish laid under dome plate `dome`: the stored dish shows and
// takes the held dish's layers. The held dish's own list is emptied, taken
// before the put: the put uses the dish up and lets go of it.
inline void StoreUnderDome(K& k, engine::GameObject* dome) {
  engine::GameObject* stored = streetkitchen::ChildAt(dome, 0);
  engine::SetShown(stored, true);
  engine::GameObject* held = k.selectedObject.get();
  const engine::Ref<ProductManager> heldDish(held != nullptr ? held->GetComponent<ProductManager>() : nullptr);
  k.PutSelectedToTarget(dome->transform());
  // A dish still in the hand (the dome refused it) keeps its list to fly home with.
  if (ProductManager* dish = heldDish.get(); dish != nullptr && k.selectedObject.get() != held)
    dish->ingredientIDs.clear();
}

// With no cupcake left, the refill button shows and the tray's first shadow hides.
inline void ShowRefillWhenOut(K& k) {
  if (Global::CupCakeCount() <= 0) streetkitchen::ShowDessertRefill(k.refillSpecialItem.get());
}

}  // namespace wafflekitchen
