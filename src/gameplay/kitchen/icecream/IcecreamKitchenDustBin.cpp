// The ice-cream kitchen's dust bin: the item in hand thrown away at its cost.

#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"

void IcecreamKitchenManager::HandleDustBin() {}
