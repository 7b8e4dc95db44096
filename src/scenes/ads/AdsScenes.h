#pragma once
// Puts the ads' and the no-ads offer's views on a scene: the scene's ad
// manager with its ad buttons, the capped TV, and the no-ads popups and HUD
// icon.
//
//   adsscene::AddAdsToMenuScene(hostObject, host, menuHUD);     // the main menu's scene
//   adsscene::AddAdsToStreetScene(hostObject, host, levelHUD);  // every street scene

namespace engine {
class GameObject;
}
class MenuSystem;

namespace adsscene {

enum class AdSceneKind { Menu, Street };

void AddAdsToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);
void AddAdsToStreetScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* levelHUD);

}  // namespace adsscene
