#pragma once
// The pair of buttons through which a player opens the account screens or
// logs out of the account. The pair is offered only while the account login
// is active, the player has won stars and the device is online; the login
// button shows while logged out, the logout button while logged in, and both
// show greyed and do not react outside the loading scene and the city map.
// The pair refreshes whenever it is enabled and whenever a login completes.
// Beside the logout button, the password button (when the scene gives one)
// opens the signed-in account's password view under the same rules.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Corvane::Games::CvLogin {

class CVUIManager;
class IGameDataWrapper;

class CVLoginButtonHandler : public engine::Behaviour {
  TRV_COMPONENT(CVLoginButtonHandler, "Corvane.Games.CvLogin.CVLoginButtonHandler")

  engine::Ref<engine::ui::Button> loginBtn;
  engine::Ref<engine::ui::Button> logOutBtn;
  engine::SpritePtr logInEnabledState;
  engine::SpritePtr logOutEnableState;
  engine::SpritePtr disabledState;
  engine::Ref<engine::ui::Image> logInImg;
  engine::Ref<engine::ui::Image> logOutImg;
  engine::Ref<engine::ui::Button> changePasswordBtn;
  engine::Ref<engine::ui::Image> changePasswordImg;
  std::shared_ptr<IGameDataWrapper> gameDataWrapper;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void CheckAndSetButton();
  void SetUIForButtons(bool isLoggedIn, bool canEnable);
  void OnClickedLogIn();
  void OnClickedLogOut();
  void OnClickedChangePassword();

 private:
  IGameDataWrapper* Wrapper();
  // The tap's sound; the account layer, or none when there is no layer or no
  // connection (which the layer then says).
  CVUIManager* TappedWhileOnline();
};

}  // namespace Corvane::Games::CvLogin
