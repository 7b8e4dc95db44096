#pragma once
// Puts the store's screens on a scene: the store screen (screen state 8) on
// the scene's screen host, with what else the store shows on that scene.
//
//   storescene::AddStoreToMenuScene(hostObject, host, menuHUD);     // the main menu's scene
//   storescene::AddStoreToStreetScene(hostObject, host, levelHUD);  // every street scene

namespace engine {
class GameObject;
}
class MenuSystem;

namespace storescene {

void AddStoreToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);
void AddStoreToStreetScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* levelHUD);

}  // namespace storescene
