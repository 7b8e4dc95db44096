#pragma once
// Puts the account module's popup layer (its canvas, background panel and
// loader, over the game's popups) on the main menu's scene; each screen's
// objects are made the first time it is shown.

namespace engine {
class GameObject;
}
class MenuSystem;
namespace Corvane::Games::CvLogin {
class LoginPopupView;
}

namespace accountsscene {

// Over the game's popups, under the consent screens.
inline constexpr int kAccountSortingOrder = 200;

void AddAccountToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

// The login options popup over the account layer, made the first time; its
// e-mail button opens the register form inside it. Null without the layer.
Corvane::Games::CvLogin::LoginPopupView* ShowLoginOptions();

}  // namespace accountsscene
