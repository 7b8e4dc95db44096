// The main items of the pan streets and their stations (PanItems.h).

#include "gameplay/kitchen/shared/PanItems.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/items/IngredientDetails.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/StationBits.h"

namespace streetkitchen {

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

bool DropOnFirstFreePan(const std::vector<engine::Ref<engine::Transform>>& pans, int first, int end,
                        const engine::GameObject* source, const std::vector<FryingPanIngredientsCombinations>& looks,
                        int level) {
  end = std::min(end, static_cast<int>(pans.size()));
  for (int i = std::max(first, 0); i < end; ++i) {
    engine::Transform* pan = At(pans, i);
    if (pan == nullptr || !pan->gameObject()->activeSelf()) continue;
    auto* details = pan->GetComponent<FryingPanDetails>();
    if (details == nullptr || !details->isEmpty || !details->isUnlocked) continue;
    details->isEmpty = false;
    details->set_enabled(true);
    details->startNow();
    if (engine::GameObject* food = ChildAt(pan->gameObject(), 0)) {
      food->SetActive(true);
      auto* look = SpriteOf(source);
      food->set_name((look != nullptr && look->sprite() ? look->sprite()->name() : std::string()) + "Cooking");
      if (level >= 0 && level < static_cast<int>(looks.size()))
        SetSprite(food, SpriteAt(looks[static_cast<size_t>(level)].sprite, 0));
    }
    return true;
  }
  return false;
}

bool OnAutoCooker(const engine::GameObject* item) {
  engine::GameObject* holder = engine::ParentOf(engine::ParentOf(item));
  return holder != nullptr && holder->GetComponent<AutoCookerManager>() != nullptr;
}

void RestartAutoCookerSlot(int slot) {
  if (AutoCookerManager* cooker = AutoCookerManager::instance()) cooker->ResetAfterPuttingOnRightPlace(slot);
}

void EmptyWarmerSlot(engine::GameObject* item) {
  SetBoxCollider(engine::ParentOf(item), true);
  if (auto* record = engine::IsAlive(item) ? item->GetComponent<IngredientDetails>() : nullptr) {
    record->ID = -1;
    record->price = 0;
  }
  if (engine::IsAlive(item)) item->set_name("Cooked Ingredients");
}

void ReturnThrownItem(engine::GameObject* held, const engine::Vector3& itemPos, const PanItem& item,
                      bool autoCookerOn) {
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
  if (autoCookerOn && OnAutoCooker(held)) RestartAutoCookerSlot(item.autoCookerSlot);
}

void DrawLayers(const engine::GameObject* dish, std::span<const LayerOrder> layers, int firstUnknown) {
  if (!engine::IsAlive(dish)) return;
  int order = firstUnknown;
  engine::Transform* t = dish->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->gameObject();
    if (!child->activeSelf()) continue;
    for (const LayerOrder& layer : layers)
      if (child->name() == layer.name) order = layer.order;
    if (auto* sprite = SpriteOf(child)) sprite->set_sortingOrder(order);
  }
}

}  // namespace streetkitchen
