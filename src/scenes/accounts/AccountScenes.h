#pragma once
// Puts the account module's popup layer (its canvas, background panel and
// loader, over the game's popups) on the main menu's scene; each screen's
// objects are made the first time it is shown.

namespace engine {
class GameObject;
}
class MenuSystem;

namespace accountsscene {

// Over the game's popups, under the consent screens.
inline constexpr int kAccountSortingOrder = 200;

void AddAccountToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace accountsscene
