// The barbecue kitchen's the flight home and its arrival.
//
// Main thread only.

#include "gameplay/kitchen/bbq/BBQKitchenManager.h"

engine::Routine BBQKitchenManager::TraverseBack() { co_return; }

void BBQKitchenManager::OnMouseUpCustom1() {}

void BBQKitchenManager::PutSelectedToTarget1(engine::Transform*) {}

void BBQKitchenManager::resetSelected1() {}
