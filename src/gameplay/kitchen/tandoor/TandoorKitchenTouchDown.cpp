// The tandoor kitchen's touch down: counter coins, the refill button, the
// stations and taking items into the hand.

#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"

void TandoorKitchenManager::OnMouseDownCustom() {}

void TandoorKitchenManager::SelectItemFromSlab(engine::GameObject* /*item*/) {}

void TandoorKitchenManager::SelectItemFromOven(engine::GameObject* /*item*/) {}

int TandoorKitchenManager::CheckNaanSlicerAvailabilityToStart() { return 0; }
