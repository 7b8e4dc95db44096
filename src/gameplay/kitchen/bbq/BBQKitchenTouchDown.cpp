// The barbecue kitchen's touch down: taking and cooking.
//
// Main thread only.

#include "gameplay/kitchen/bbq/BBQKitchenManager.h"

void BBQKitchenManager::OnMouseDownCustom() {}

void BBQKitchenManager::SelectItemFromSlab(engine::Transform*) {}

void BBQKitchenManager::EnableItem() {}
