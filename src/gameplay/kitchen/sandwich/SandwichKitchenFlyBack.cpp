// The sandwich kitchen's flight home and its landing.

#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"

engine::Routine SandwichKitchenManager::TraverseBack() { co_return; }

void SandwichKitchenManager::OnMouseUpCustom1() {}

void SandwichKitchenManager::PutSelectedToTarget1(engine::Transform*) {}

void SandwichKitchenManager::resetSelected1() {}

void SandwichKitchenManager::EnableItem() {}

engine::Routine SandwichKitchenManager::ResetTraverseBack() { co_return; }

void SandwichKitchenManager::ResetItemBack() {}
