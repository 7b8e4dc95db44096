// The ramen kitchen's dust bin: the carried item thrown away, its station
// freed and its price charged.

#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"

void RamenStreetKitchenManager::HandleDustBin() {}
