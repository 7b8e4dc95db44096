#pragma once
// Puts the starter-pack popups (their slots and call-to-action buttons) and the HUD icon on the main menu's scene.

#include <string_view>

namespace engine {
class GameObject;
}
class MenuSystem;

namespace starterpackscene {

// The templates the art bundle names: the popups "StarterPackPopup_1" and
// "StarterPackPopup_2" and the HUD icon "StarterPackHudIcon".
inline constexpr std::string_view kPopupTemplates[] = {"StarterPackPopup_1", "StarterPackPopup_2"};
inline constexpr std::string_view kIconTemplate = "StarterPackHudIcon";
void RegisterStarterPackTemplates();

void AddStarterPackToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

// Lays a popup out for its canvas's room again: its cards are made when it
// first shows, after the popup itself was laid out.
void FitStarterPackPopup(engine::GameObject* popup);

}  // namespace starterpackscene
