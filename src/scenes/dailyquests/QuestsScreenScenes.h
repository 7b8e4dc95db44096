#pragma once
// Puts the daily quests' screen and its tabs on the main menu's scene.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace dailyquestsscene {

void AddQuestsScreenToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace dailyquestsscene
