#pragma once
// Puts the Play Points announcement's screen on the main menu's scene; their objects are made when first shown.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace playpointsscene {

void AddPlayPointsToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace playpointsscene
