// The Brazil kitchen's flight home and its landing.
//
// Main thread only.

#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"

engine::Routine BrazilKitchenManager::TraverseBack() { co_return; }

void BrazilKitchenManager::OnMouseUpCustom1() {}

void BrazilKitchenManager::PutSelectedToTarget1(engine::Transform* /*plate*/) {}

void BrazilKitchenManager::resetSelected1() {}
