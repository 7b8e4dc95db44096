// The Brazil kitchen's touch down: the stations started by a tap, the
// feijoada prep pans worked, the counter coins collected, and the items
// taken into the hand.
//
// Main thread only.

#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"

void BrazilKitchenManager::OnMouseDownCustom() {}

void BrazilKitchenManager::SelectItemFromSlab(engine::GameObject* /*item*/) {}
