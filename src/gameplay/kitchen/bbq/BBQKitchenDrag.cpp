// The barbecue kitchen's dragging.
//
// Main thread only.

#include "gameplay/kitchen/bbq/BBQKitchenManager.h"

void BBQKitchenManager::OnMouseDragCustom() {}
