// The Brazil kitchen's flight home and its landing.
//
// Main thread only.

#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"

void BrazilKitchenManager::OnMouseUpCustom1() {}

void BrazilKitchenManager::PutSelectedToTarget1(engine::Transform* /*plate*/) {}

void BrazilKitchenManager::resetSelected1() {}
