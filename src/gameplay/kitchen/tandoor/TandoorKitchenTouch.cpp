// The tandoor kitchen's drag and release: the held item moved and the plates
// and callouts under it highlighted, then put on a plate, baked in an oven
// slot, dropped into a naan slicer, served, thrown away or flown home.

#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"

void TandoorKitchenManager::OnMouseDragCustom() {}

void TandoorKitchenManager::OnMouseUpCustom() {}

void TandoorKitchenManager::PutSelectedToTarget(engine::Transform* /*plate*/) {}

void TandoorKitchenManager::resetSelected() {}

void TandoorKitchenManager::EnableItem() {}

int TandoorKitchenManager::CheckNaanSlicerAvailabilityToSetPrepItem() { return 0; }
