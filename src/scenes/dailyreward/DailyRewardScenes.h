#pragma once
// Puts the daily login reward's popup on the main menu's scene.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace dailyrewardscene {

void AddDailyRewardToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace dailyrewardscene
