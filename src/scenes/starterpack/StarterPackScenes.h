#pragma once
// Puts the starter-pack popups (their slots and call-to-action buttons) and the HUD icon on the main menu's scene.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace starterpackscene {

void AddStarterPackToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace starterpackscene
