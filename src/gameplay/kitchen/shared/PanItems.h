#pragma once
// The main items a pan street fries and the player then holds itself (the
// tex-mex quesadilla, the oriental tofu, ...): each street names its three in
// a table, and its touch files read the table through these steps, the same
// on every such street. Also the stations such an item comes from besides
// the pans: the food warmer's slots and the auto-cooker.
//
//   constexpr streetkitchen::PanItem kProteins[] = {{"Tofu", "Tofu_Burnt", 0, 35, 0}, ...};
//   if (const streetkitchen::PanItem* item = streetkitchen::CookedItem(kProteins, name)) ...
//   streetkitchen::DropOnFirstFreePan(fryingPan, 0, 4, rawStock, fryingPanTofuCombination, level);
//
// Main thread only.

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/level/sprites/SpriteHolders.h"

class ProductManager;

namespace streetkitchen {

// One main item: its cooked and its burnt name (the piece in the pan is
// renamed so by its cooking), its ingredient entry, its ingredient id and its
// pan on the auto-cooker.
struct PanItem {
  const char* cooked;
  const char* burnt;
  int entry;
  int id;
  int autoCookerSlot;
};
using PanItems = std::span<const PanItem>;

// The item whose cooked name is exactly `name`; null for any other.
const PanItem* CookedItem(PanItems items, const std::string& name);
// The item whose burnt name is exactly `name`; null for any other.
const PanItem* BurntItem(PanItems items, const std::string& name);
inline bool IsPanItemName(PanItems items, const std::string& name) {
  return CookedItem(items, name) != nullptr || BurntItem(items, name) != nullptr;
}
// The first item whose cooked word `name` contains (a burnt one's too).
const PanItem* ItemWordIn(PanItems items, const std::string& name);
// The plate's dish already holds one of the items other than `item`: a plate
// takes one main item.
bool HoldsOtherItem(PanItems items, const ProductManager& dish, const PanItem& item);

// The steps that touch the pans and the auto-cooker are inline: the
// kitchens that have them link them, the shared pieces do not.

// The first pan of pans[first, end) that is shown, empty and unlocked,
// started: taken, enabled and its cooking timer running, and its piece
// (child 0) shown. One pan per touch; null when none was free.
inline engine::Transform* StartFirstFreePan(const std::vector<engine::Ref<engine::Transform>>& pans, int first,
                                            int end) {
  end = std::min(end, static_cast<int>(pans.size()));
  for (int i = std::max(first, 0); i < end; ++i) {
    engine::Transform* pan = At(pans, i);
    if (pan == nullptr || !pan->gameObject()->activeSelf()) continue;
    auto* details = pan->GetComponent<FryingPanDetails>();
    if (details == nullptr || !details->isEmpty || !details->isUnlocked) continue;
    details->isEmpty = false;
    details->set_enabled(true);
    details->startNow();
    if (engine::GameObject* food = ChildAt(pan->gameObject(), 0)) food->SetActive(true);
    return pan;
  }
  return nullptr;
}

// A raw piece of `source` dropped into the first free pan of pans[first,
// end) (StartFirstFreePan): its piece is named after the source's picture
// followed by "Cooking", with the first stage of `looks` at `level`; a
// street whose pieces carry a name of their own while they cook gives it as
// `cookingName`. False when no pan was free.
inline bool DropOnFirstFreePan(const std::vector<engine::Ref<engine::Transform>>& pans, int first, int end,
                               const engine::GameObject* source,
                               const std::vector<FryingPanIngredientsCombinations>& looks, int level,
                               const std::string& cookingName = {}) {
  engine::Transform* pan = StartFirstFreePan(pans, first, end);
  if (pan == nullptr) return false;
  if (engine::GameObject* food = ChildAt(pan->gameObject(), 0)) {
    auto* look = SpriteOf(source);
    if (!cookingName.empty())
      food->set_name(cookingName);
    else
      food->set_name((look != nullptr && look->sprite() ? look->sprite()->name() : std::string()) + "Cooking");
    if (level >= 0 && level < static_cast<int>(looks.size()))
      SetSprite(food, SpriteAt(looks[static_cast<size_t>(level)].sprite, 0));
  }
  return true;
}

// Whether the item's holder's holder carries the auto-cooker.
inline bool OnAutoCooker(const engine::GameObject* item) {
  engine::GameObject* holder = engine::ParentOf(engine::ParentOf(item));
  return holder != nullptr && holder->GetComponent<AutoCookerManager>() != nullptr;
}
// The auto-cooker's pan `slot` runs again (its item was used up).
inline void RestartAutoCookerSlot(int slot) {
  if (AutoCookerManager* cooker = AutoCookerManager::instance()) cooker->ResetAfterPuttingOnRightPlace(slot);
}
// A food-warmer slot emptied of `item`: the slot's collider on, the item's
// record cleared (id -1, price 0) and renamed "Cooked Ingredients".
void EmptyWarmerSlot(engine::GameObject* item);
// The pan or food-warmer half of ReturnThrownItem below.
inline void ReturnThrownFromPanOrWarmer(engine::GameObject* held, const engine::Vector3& itemPos) {
  engine::GameObject* station = engine::ParentOf(held);
  if (auto* pan = station != nullptr ? station->GetComponent<FryingPanDetails>() : nullptr) {
    held->transform()->set_position(itemPos);
    pan->ResetAfterPuttingInRightPlace();
  } else if (station != nullptr && Contains(station->name(), "Storage")) {
    held->transform()->set_position(itemPos);
    if (auto* sprite = SpriteOf(held)) sprite->set_sprite(nullptr);
    EmptyWarmerSlot(held);
    held->SetActive(false);
  }
}

// A held main item thrown away goes back to its station, which is freed for
// the next one: a pan's piece to `itemPos` and the pan emptied; a food-warmer
// slot's piece to `itemPos`, without a picture, hidden and the slot emptied;
// with `autoCookerOn`, the auto-cooker's pan of the item runs again.
inline void ReturnThrownItem(engine::GameObject* held, const engine::Vector3& itemPos, const PanItem& item,
                             bool autoCookerOn) {
  ReturnThrownFromPanOrWarmer(held, itemPos);
  if (autoCookerOn && OnAutoCooker(held)) RestartAutoCookerSlot(item.autoCookerSlot);
}

// The drawing order of a held dish's layers, by the layer's name.
struct LayerOrder {
  const char* name;
  int order;
};
// Every shown layer (child) of `dish` drawn at its order in `layers`; a
// layer of another name at the order of the layer before it, `firstUnknown`
// when it comes first. With `piecesOrder` not negative, each shown layer's
// own first child (a syrup's run over ice cream) is drawn at it.
void DrawLayers(const engine::GameObject* dish, std::span<const LayerOrder> layers, int firstUnknown,
                int piecesOrder = -1);

// After a level: every pan of `pans` (a slot with its FryingPanDetails) has
// its item, child 0, put away and is locked until a level start opens it.
inline void LockPans(const std::vector<engine::Ref<engine::Transform>>& pans) {
  for (const auto& pan : pans) {
    engine::GameObject* slot = pan ? pan->gameObject() : nullptr;
    Show(ChildAt(slot, 0), false);
    if (auto* timer = slot ? slot->GetComponent<FryingPanDetails>() : nullptr) timer->isUnlocked = false;
  }
}

}  // namespace streetkitchen
