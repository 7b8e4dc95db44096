// The popcorn kitchen's dust bin.

#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"

void PopcornKitchenManager::HandleDustBin() {}
