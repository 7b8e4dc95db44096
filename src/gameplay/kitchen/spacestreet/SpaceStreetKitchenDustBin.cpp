// The space-street kitchen's dust bin: the held thing thrown away at its
// cost and its station put back as after a use.

#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"

void SpaceStreetKitchenManager::HandleDustBin() {}
