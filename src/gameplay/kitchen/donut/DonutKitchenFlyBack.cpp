// The donut kitchen's landing of a flight home.
//
// Main thread only.

#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"

void DonutStreetKitchenManager::OnMouseUpCustom1() {}

void DonutStreetKitchenManager::PutSelectedToTarget1(engine::Transform* /*plate*/) {}

void DonutStreetKitchenManager::resetSelected1() {}
