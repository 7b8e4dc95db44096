// The Brazil kitchen's dust bin.
//
// Main thread only.

#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"

void BrazilKitchenManager::HandleDustBin() {}
