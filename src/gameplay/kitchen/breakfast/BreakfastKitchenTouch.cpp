// The breakfast kitchen's drag, release on a target and flight home. Not
// taken yet: a drag or a release changes nothing, and a flight home ends at
// once.
//
// Main thread only.

#include "gameplay/kitchen/breakfast/BreakfastKitchenManager.h"

void BreakfastKitchenManager::OnMouseDragCustom() {}

void BreakfastKitchenManager::OnMouseUpCustom() {}

engine::Routine BreakfastKitchenManager::TraverseBack() { co_return; }

void BreakfastKitchenManager::OnMouseUpCustom1() {}

void BreakfastKitchenManager::PutSelectedToTarget(engine::Transform*) {}

void BreakfastKitchenManager::PutSelectedToTarget1(engine::Transform*) {}

void BreakfastKitchenManager::resetSelected() {}

void BreakfastKitchenManager::resetSelected1() {}

void BreakfastKitchenManager::DestroySelected() {}
