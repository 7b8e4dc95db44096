#pragma once
// Puts the seasonal offers' popups (Christmas, Chinese New Year, Thanksgiving and Cyber Monday) on the main menu's
// scene; their objects are made when first shown.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace seasonalscene {

void AddSeasonalToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace seasonalscene
