// The sandwich kitchen's dust bin.

#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"

void SandwichKitchenManager::HandleDustBin() {}
