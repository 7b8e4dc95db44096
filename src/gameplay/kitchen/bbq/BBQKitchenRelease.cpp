// The barbecue kitchen's release on a target.
//
// Main thread only.

#include "gameplay/kitchen/bbq/BBQKitchenManager.h"

void BBQKitchenManager::OnMouseUpCustom() {}

void BBQKitchenManager::PutSelectedToTarget(engine::Transform*) {}

void BBQKitchenManager::resetSelected() {}

void BBQKitchenManager::DestroySelected() {}
