// The barbecue kitchen's the dust bin.
//
// Main thread only.

#include "gameplay/kitchen/bbq/BBQKitchenManager.h"

void BBQKitchenManager::HandleDustBin() {}
