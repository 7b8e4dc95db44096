// The oriental kitchen's dust bin.

#include "gameplay/kitchen/oriental/AsianKitchenManager.h"

void AsianKitchenManager::HandleDustBin() {}
