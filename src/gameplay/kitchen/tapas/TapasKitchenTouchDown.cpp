// The tapas kitchen's touch down: raw ingredients into the pans, counter
// coins, and taking items from the stations.

#include "gameplay/kitchen/tapas/TapasKitchenManager.h"

void TapasKitchenManager::OnMouseDownCustom() {}

void TapasKitchenManager::SelectItemFromSlab(engine::Transform* /*item*/) {}
