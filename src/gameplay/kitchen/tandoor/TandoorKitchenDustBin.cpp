// The tandoor kitchen's dust bin: the held item thrown away and its value
// charged as a penalty over the counter.

#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"

void TandoorKitchenManager::HandleDustBin() {}
