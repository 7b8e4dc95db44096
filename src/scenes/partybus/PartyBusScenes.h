#pragma once
// Puts the party bus's views on the main menu's scene; their objects are made when first shown.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace partybusscene {

void AddPartyBusToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace partybusscene
