// The tapas kitchen's dust bin: the carried item thrown away and charged.

#include "gameplay/kitchen/tapas/TapasKitchenManager.h"

void TapasKitchenManager::HandleDustBin() {}
