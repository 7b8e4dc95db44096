#pragma once
// Puts the rolling offers' icon, main screen and popups on the main menu's scene; their objects are made when first
// shown.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace rollingoffersscene {

void AddRollingOffersToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace rollingoffersscene
