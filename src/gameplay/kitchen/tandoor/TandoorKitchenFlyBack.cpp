// The tandoor kitchen's flight home of a refused or tapped item, and the end
// of the move where it lands.

#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"

void TandoorKitchenManager::OnMouseUpCustom1() {}

void TandoorKitchenManager::PutSelectedToTarget1(engine::Transform* /*plate*/) {}

void TandoorKitchenManager::resetSelected1() {}
