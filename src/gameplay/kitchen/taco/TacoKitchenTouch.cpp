// The taco kitchen's release: a held item placed on a plate or a taco
// maker, served, or sent home.
//
// Main thread only.

#include "gameplay/kitchen/taco/TacoKitchenManager.h"

void TacoKitchenManager::OnMouseUpCustom() {}

void TacoKitchenManager::PutSelectedToTarget(engine::Transform* /*t*/) {}

void TacoKitchenManager::resetSelected() {}

void TacoKitchenManager::EnableItem() {}
