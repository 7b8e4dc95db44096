// The ramen kitchen's flight home for a refused item and its landing.

#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"

engine::Routine RamenStreetKitchenManager::TraverseBack() { co_return; }

void RamenStreetKitchenManager::OnMouseUpCustom1() {}

void RamenStreetKitchenManager::PutSelectedToTarget1(engine::Transform* /*dish*/) {}

void RamenStreetKitchenManager::resetSelected1() {}
