// The waffle kitchen's touch-down: what a finger touching the screen takes,
// sets out, starts or collects.

#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"

void WaffleKitchenManager::OnMouseDownCustom() {}

void WaffleKitchenManager::SelectItemFromSlab(engine::Transform*) {}

void WaffleKitchenManager::SelectItemFromWaffleSlab(engine::Transform*) {}

void WaffleKitchenManager::ReorderSyrypOnStack(engine::Transform*) {}

void WaffleKitchenManager::RearrangeWaffleStack() {}

void WaffleKitchenManager::ResettItemsSlab() {}
