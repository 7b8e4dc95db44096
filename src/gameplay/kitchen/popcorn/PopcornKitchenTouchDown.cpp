// The popcorn kitchen's touch down: the stations, the counter coins, taking
// items into the hand, and placing the held copy on a bag, the mixing slab
// or a storage place.

#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"

void PopcornKitchenManager::OnMouseDownCustom() {}

void PopcornKitchenManager::SelectItemFromSlab(engine::GameObject* /*item*/) {}

void PopcornKitchenManager::SelectItemFromPopcornSlab(engine::GameObject* /*item*/) {}

void PopcornKitchenManager::PutSelectedToTarget(engine::Transform* /*target*/) {}
