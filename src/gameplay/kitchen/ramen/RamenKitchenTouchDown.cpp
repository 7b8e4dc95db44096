// The ramen kitchen's touch down: taking an item, starting a station,
// collecting the counter's coins.

#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"

void RamenStreetKitchenManager::OnMouseDownCustom() {}

void RamenStreetKitchenManager::SelectItemFromSlab(engine::GameObject* /*item*/) {}
