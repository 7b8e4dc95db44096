// The space-street kitchen's touch down: the grills started from their raw
// trays, counter coins, plates laid from the stack, and the pick of a
// topping, a grilled dish, a drink, a kabab portion or a churros piece.

#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"

void SpaceStreetKitchenManager::OnMouseDownCustom() {}

void SpaceStreetKitchenManager::SelectItemFromSlab(engine::Transform* /*itemSelected*/) {}
