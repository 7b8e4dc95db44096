#pragma once
// Puts the piggy bank's icon, popups and effects on the main menu's scene; their objects are made when first shown.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace piggybankscene {

void AddPiggyBankToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace piggybankscene
