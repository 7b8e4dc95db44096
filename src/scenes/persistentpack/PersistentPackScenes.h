#pragma once
// Puts the persistent starter pack's popup and its offer tiles on the main menu's scene.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace persistentpackscene {

void AddPersistentPackToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace persistentpackscene
