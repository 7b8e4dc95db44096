// The donut kitchen's dust bin.
//
// Main thread only.

#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"

void DonutStreetKitchenManager::HandleDustBin() {}
