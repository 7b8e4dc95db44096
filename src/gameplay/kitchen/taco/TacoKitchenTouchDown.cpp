// The taco kitchen's touch down and drag: what a press takes or starts, and
// what a dragged item highlights.
//
// Main thread only.

#include "gameplay/kitchen/taco/TacoKitchenManager.h"

void TacoKitchenManager::OnMouseDownCustom() {}

void TacoKitchenManager::OnMouseDragCustom() {}

void TacoKitchenManager::SelectItemFromSlab(engine::GameObject* /*item*/) {}
