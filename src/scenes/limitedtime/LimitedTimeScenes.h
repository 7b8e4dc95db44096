#pragma once
// Puts the limited-time deal's popup and the limited-time sale's on the main menu's scene.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace limitedtimescene {

void AddLimitedTimeToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace limitedtimescene
