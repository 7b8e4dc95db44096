// The main items of the pan streets and their stations (PanItems.h).

#include "gameplay/kitchen/shared/PanItems.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/StationBits.h"

namespace streetkitchen {

// Finds a pan street's main items in its table by name, checks a dish for a second one, frees a
// warmer slot and orders a dish's drawing. The lookups return pointers into the caller's table, so
// the table must outlive them. HoldsOtherItem compares ids, so renaming a piece doesn't affect it.
const PanItem* CookedItem(PanItems items, const std::string& name) {
  for (const PanItem& item : items)
    if (name == item.cooked) return &item;
  return nullptr;
}

const PanItem* BurntItem(PanItems items, const std::string& name) {
  for (const PanItem& item : items)
    if (name == item.burnt) return &item;
  return nullptr;
}

// Where one cooked word is part of another, the earlier table entry wins.
const PanItem* ItemWordIn(PanItems items, const std::string& name) {
  for (const PanItem& item : items)
    if (Contains(name, item.cooked)) return &item;
  return nullptr;
}

bool HoldsOtherItem(PanItems items, const ProductManager& dish, const PanItem& item) {
  for (const PanItem& other : items)
    if (other.id != item.id && dish.Contains(other.id)) return true;
  return false;
}

void EmptyWarmerSlot(engine::GameObject* item) {
  SetBoxCollider(engine::ParentOf(item), true);
  if (auto* record = engine::IsAlive(item) ? item->GetComponent<IngredientDetails>() : nullptr) {
    record->ID = -1;
    record->price = 0;
  }
  // The old name is lost here, so callers look the item up beforehand.
  if (engine::IsAlive(item)) item->set_name("Cooked Ingredients");
}

void DrawLayers(const engine::GameObject* dish, std::span<const LayerOrder> layers, int firstUnknown, int piecesOrder) {
  if (!engine::IsAlive(dish)) return;
  // Carries over between children: with A at 5 and firstUnknown 2, shown children X, A, Y get 2,
  // 5, 5.
  int order = firstUnknown;
  engine::Transform* t = dish->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->gameObject();
    // Skipped before the name lookup, so a hidden layer never changes the carried order.
    if (!child->activeSelf()) continue;
    for (const LayerOrder& layer : layers)
      if (child->name() == layer.name) order = layer.order;
    if (auto* sprite = SpriteOf(child)) sprite->set_sortingOrder(order);
    if (piecesOrder < 0 || child->transform()->childCount() == 0) continue;
    if (auto* sprite = SpriteOf(child->transform()->GetChild(0)->gameObject())) sprite->set_sortingOrder(piecesOrder);
  }
}

}  // namespace streetkitchen
