#pragma once
// Puts the web shop's screens and store slot on the main menu's scene; their objects are made when first shown.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace webshopscene {

void AddWebShopToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace webshopscene
