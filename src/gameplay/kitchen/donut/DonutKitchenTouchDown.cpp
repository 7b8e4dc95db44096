// The donut kitchen's touch down: the stations a press starts, the counter
// coins, the items a press takes into the hand, and the drag.
//
// Main thread only.

#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"

void DonutStreetKitchenManager::OnMouseDownCustom() {}

void DonutStreetKitchenManager::OnMouseDragCustom() {}

void DonutStreetKitchenManager::SelectItemFromSlab(engine::GameObject* /*item*/) {}

void DonutStreetKitchenManager::IncreaseScale(engine::Transform* obj, float originalScale) {
  streetkitchen::SetScaleXY(obj, originalScale + 0.05f, originalScale + 0.05f);
}
