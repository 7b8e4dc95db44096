// The taco kitchen's landing of a flight home.
//
// Main thread only.

#include "gameplay/kitchen/taco/TacoKitchenManager.h"

void TacoKitchenManager::OnMouseUpCustom1() {}

void TacoKitchenManager::PutSelectedToTarget1(engine::Transform* /*t*/) {}

void TacoKitchenManager::resetSelected1() {}
