// The bakery kitchen: ending a hold and the dust bin.

#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"

void BakeryKitchenManager::DestroySelected() {}

void BakeryKitchenManager::HandleDustBin() {}
