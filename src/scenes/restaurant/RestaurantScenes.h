#pragma once
// Puts the restaurant-unlock offer's popup on the main menu's scene; their objects are made when first shown.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace restaurantscene {

void AddRestaurantToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace restaurantscene
