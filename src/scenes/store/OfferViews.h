#pragma once
// The server offer popup, the HUD offer icon and the special-offer tile
// templates of the menu scene.

namespace engine {
class GameObject;
}

namespace storescene {

void AddServerOfferViews(engine::GameObject* hostObject, engine::GameObject* menuHUD);

}  // namespace storescene
