// The donut kitchen's release: onto a plate, into the fridge, to a customer
// or the dust bin, or the flight home.
//
// Main thread only.

#include "gameplay/kitchen/donut/DonutStreetKitchenManager.h"

void DonutStreetKitchenManager::OnMouseUpCustom() {}

void DonutStreetKitchenManager::PutSelectedToTarget(engine::Transform* /*plate*/) {}

void DonutStreetKitchenManager::resetSelected() {}

void DonutStreetKitchenManager::EnableItem() {}
