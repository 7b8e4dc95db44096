#pragma once
// The in-level mini store's panel (street scenes) and the street purchase's
// popup (the city map).

namespace engine {
class GameObject;
}

namespace storescene {

void AddMiniStoreView(engine::GameObject* hostObject);
void AddStreetPurchaseView(engine::GameObject* hostObject);

}  // namespace storescene
