// The oriental kitchen's release on a target.

#include "gameplay/kitchen/oriental/AsianKitchenManager.h"

void AsianKitchenManager::OnMouseUpCustom() {}

void AsianKitchenManager::PutSelectedToTarget(engine::Transform*) {}

void AsianKitchenManager::resetSelected() {}

void AsianKitchenManager::DestroySelected() {}
