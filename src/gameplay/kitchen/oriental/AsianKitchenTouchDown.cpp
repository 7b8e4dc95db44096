// The oriental kitchen's touch down: taking and cooking.

#include "gameplay/kitchen/oriental/AsianKitchenManager.h"

void AsianKitchenManager::OnMouseDownCustom() {}

void AsianKitchenManager::SelectItemFromSlab(engine::Transform*) {}

void AsianKitchenManager::EnableItem() {}
