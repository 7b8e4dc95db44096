#pragma once
// The arrangement for a screen that hosts the account forms itself: the row
// of sign-in choices, the login options popup with its own loader and
// message popups, and the panel inside it that holds one of each form and
// switches between them with its own back key. The panel owns the two
// module-wide actions every form uses. Also the two-choice logout popup.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "services/accounts/cvlogin/CVUIView.h"
#include "services/accounts/cvlogin/screens/MessagePopups.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace Corvane::Games::CvLogin {

class CorvaneLoginView;
class CorvaneLoginOtpVerification;
class CorvaneLoginRegisterView;
class LoginPopupView;

class CorvaneLoginParentView : public engine::Behaviour {
  TRV_COMPONENT(CorvaneLoginParentView, "Corvane.Games.CvLogin.CorvaneLoginParentView")

  engine::Ref<LoginPopupView> loginPopupView;
  engine::Ref<CorvaneLoginView> corvaneLoginView;
  engine::Ref<CorvaneLoginOtpVerification> corvaneLoginOtpVerification;
  engine::Ref<CorvaneLoginRegisterView> corvaneLoginRegisterView;
  // The complete screen; its back key is its OK.
  engine::Ref<CVUIView> registrationCompleteView;
  CvLoginScreen currentLoginScreen = CvLoginScreen::None;
  engine::Event<> OnClosingViewEvent;

  // The enabled panel's OpenLoginView, or empty.
  static inline std::function<void(CvLoginScreen)> openView;
  // Every form's and code view's ClearAllEnteredData.
  static inline engine::Event<> clearAllEnteredData;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OpenLoginView(CvLoginScreen screen);
  void CloseCVLoginView();
  // The panel has a view for the screen.
  bool Holds(CvLoginScreen screen) const;
  // The back key, as the panel answers it.
  void OnBackKey();
};

class LoginPopupView : public engine::Behaviour {
  TRV_COMPONENT(LoginPopupView, "Corvane.Games.CvLogin.LoginPopupView")

  engine::Ref<engine::ui::Button> btnClose, btnLoginWithCorvane, btnLoginWithFacebook, btnLoginWithApple;
  engine::Ref<engine::GameObject> txtLoginWithFacebook, txtLogOutWithFacebook;
  engine::Ref<engine::GameObject> loginParentView;
  engine::Ref<CorvaneLoginParentView> corvaneLoginParentView;
  engine::Ref<engine::GameObject> loader;
  engine::Ref<NoInternetPopup> noInternetPopup;
  engine::Ref<GenericMessage> genericMessageView;
  engine::Event<> OnClosingPopupViewEvent, OnCVLoginViewOpenedEvent, OnCVLoginViewClosedEvent;

  NoInternetPopup* noInternet() const { return noInternetPopup.get(); }
  GenericMessage* genericMessage() const { return genericMessageView.get(); }
  engine::GameObject* LoadingActivity() const { return loader.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CheckLoginStatus();
  // Online, the panel opens on the register form and the popup reports it open.
  void OnCorvaneLoginButtonClick();
  void ShowNoInternet();
  void OnCloseButtonClick();
  void OnCVLoginClosed();
  void OnCVLoginCompleted();
  void OnFacebookLoginButtonClick() {}
  void OnAppleLoginButtonClick() {}
};

class LoginButtonsView : public engine::Behaviour {
  TRV_COMPONENT(LoginButtonsView, "Corvane.Games.LoginNData.Backend.LoginButtonsView")

  engine::Ref<engine::ui::Button> loginWithFacebook, loginWithApple, loginWithCV, playAsGuest, saveProgressButton;
  engine::Ref<engine::GameObject> loginButtonsParentObj;
  engine::Ref<LoginPopupView> loginPopupView;
  engine::Ref<engine::GameObject> loadingViewPortObj;
  bool isCvLoginVisible = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetLoginButtons();
  void OnClickPlayAsGuest();
  void OnClickLoginWithCV();
  void OnClickLoginWithFacebook();
  void OnClickLoginWithApple();
  void OnSaveProgressButtonClick();
  void LoginViewClosedEventListener();
  void CVLoginViewOpenedEvent();
  void CVLoginViewClosedEventListener();
  void CvLoginSuccessSignalListener();

 private:
  void HideRowShowLoading();
};

class LogoutPopupView : public engine::Behaviour {
  TRV_COMPONENT(LogoutPopupView, "Corvane.Games.CvLogin.LogoutPopupView")

  engine::Ref<engine::ui::Button> affirmativeButton, negativeButton, closeButton;

  void Show(std::function<void()> affirmativeAction, std::function<void()> negativeAction);
  void Hide();
};

}  // namespace Corvane::Games::CvLogin
