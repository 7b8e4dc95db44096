// The breakfast kitchen's touch handling: touch down (taking and cooking),
// dragging, the release on a target and the flight home. The street's
// touches are not taken yet: a touch changes nothing, and a flight home
// ends at once.
//
// Main thread only.

#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"

void BreakfastKitchenManager::OnMouseDownCustom() {}

void BreakfastKitchenManager::OnMouseDragCustom() {}

void BreakfastKitchenManager::OnMouseUpCustom() {}

void BreakfastKitchenManager::SelectItemFromSlab(engine::Transform*) {}

engine::Routine BreakfastKitchenManager::TraverseBack() { co_return; }

void BreakfastKitchenManager::OnMouseUpCustom1() {}

void BreakfastKitchenManager::PutSelectedToTarget(engine::Transform*) {}

void BreakfastKitchenManager::PutSelectedToTarget1(engine::Transform*) {}

void BreakfastKitchenManager::resetSelected() {}

void BreakfastKitchenManager::resetSelected1() {}

void BreakfastKitchenManager::DestroySelected() {}
