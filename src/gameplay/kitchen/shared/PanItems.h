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

#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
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

// A raw piece of `source` dropped into the first pan of pans[first, end)
// that is shown, empty and unlocked: the pan starts frying it, and its piece
// (child 0) shows, named after the source's picture followed by "Cooking",
// with the first stage of `looks` at `level`. One pan per touch; false when
// none was free.
bool DropOnFirstFreePan(const std::vector<engine::Ref<engine::Transform>>& pans, int first, int end,
                        const engine::GameObject* source, const std::vector<FryingPanIngredientsCombinations>& looks,
                        int level);

// Whether the item's holder's holder carries the auto-cooker.
bool OnAutoCooker(const engine::GameObject* item);
// The auto-cooker's pan `slot` runs again (its item was used up).
void RestartAutoCookerSlot(int slot);
// A food-warmer slot emptied of `item`: the slot's collider on, the item's
// record cleared (id -1, price 0) and renamed "Cooked Ingredients".
void EmptyWarmerSlot(engine::GameObject* item);

// A held main item thrown away goes back to its station, which is freed for
// the next one: a pan's piece to `itemPos` and the pan emptied; a food-warmer
// slot's piece to `itemPos`, without a picture, hidden and the slot emptied;
// with `autoCookerOn`, the auto-cooker's pan of the item runs again.
void ReturnThrownItem(engine::GameObject* held, const engine::Vector3& itemPos, const PanItem& item, bool autoCookerOn);

// The drawing order of a held dish's layers, by the layer's name.
struct LayerOrder {
  const char* name;
  int order;
};
// Every shown layer (child) of `dish` drawn at its order in `layers`; a
// layer of another name at the order of the layer before it, `firstUnknown`
// when it comes first.
void DrawLayers(const engine::GameObject* dish, std::span<const LayerOrder> layers, int firstUnknown);

}  // namespace streetkitchen
