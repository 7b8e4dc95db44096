// The tapas kitchen's flight home of a refused item and its landing.

#include "gameplay/kitchen/tapas/TapasKitchenManager.h"

engine::Routine TapasKitchenManager::TraverseBack() { co_return; }

void TapasKitchenManager::OnMouseUpCustom1() {}

void TapasKitchenManager::PutSelectedToTarget1(engine::Transform* /*plate*/) {}

void TapasKitchenManager::resetSelected1() {}
