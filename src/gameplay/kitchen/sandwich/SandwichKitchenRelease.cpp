// The sandwich kitchen's release: putting the held thing somewhere.

#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"

void SandwichKitchenManager::OnMouseUpCustom() { Global::isTapped = false; }

void SandwichKitchenManager::PutSelectedToTarget(engine::Transform*) {}

void SandwichKitchenManager::resetSelected() {}

void SandwichKitchenManager::DestroySelected() {}
