// The waffle kitchen's dust bin: the held item thrown away at its cost.

#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"

void WaffleKitchenManager::HandleDustBin() {}
