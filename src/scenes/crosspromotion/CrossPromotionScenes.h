#pragma once
// Puts the cross-promotion's popup and cards on the main menu's scene; their objects are made when first shown.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace crosspromotionscene {

void AddCrossPromotionToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace crosspromotionscene
