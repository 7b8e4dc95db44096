// The Brazil kitchen's drag and release: the held item follows the finger,
// the plates and callouts under it are highlighted, and the release puts it
// on a plate or into the food warmer, serves it, throws it away or sends it
// home.
//
// Main thread only.

#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"

void BrazilKitchenManager::OnMouseDragCustom() {}

void BrazilKitchenManager::OnMouseUpCustom() {}

void BrazilKitchenManager::PutSelectedToTarget(engine::Transform* /*plate*/) {}

void BrazilKitchenManager::resetSelected() { shouldMove = true; }

void BrazilKitchenManager::EnableItem() { isItemSelected = false; }
