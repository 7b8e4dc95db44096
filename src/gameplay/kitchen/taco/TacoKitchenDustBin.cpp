// The taco kitchen's dust bin.
//
// Main thread only.

#include "gameplay/kitchen/taco/TacoKitchenManager.h"

void TacoKitchenManager::HandleDustBin() {}
