// The pizza kitchen's touch handlers while it has no touch handling of its
// own: the router's touches are taken and ignored.

#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"

void PizzaKitchenManager::OnMouseDownCustom() {}
void PizzaKitchenManager::OnMouseDragCustom() {}
void PizzaKitchenManager::OnMouseUpCustom() {}
