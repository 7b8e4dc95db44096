// The space-street kitchen's flight home: a refused item flies back to
// where it was picked, and its landing puts it back or settles it.

#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"

engine::Routine SpaceStreetKitchenManager::TraverseBack() { co_return; }

void SpaceStreetKitchenManager::OnMouseUpCustom1() {}

void SpaceStreetKitchenManager::PutSelectedToTarget1(engine::Transform* /*plate*/) {}

void SpaceStreetKitchenManager::resetSelected1() {}
