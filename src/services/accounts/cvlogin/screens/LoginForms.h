#pragma once
// The two entry forms of the e-mail account: the register form (a first name,
// an address and a password) and the login form (the address alone). Both
// ask the back end whether the address has an account, have a one-time code
// sent to it and hand over to the code-entry views. The login form also signs
// in with the account's password (its second button), straight to the
// complete screen; and the password view changes the signed-in account's
// password.

#include <string>

#include "engine/core/Object.h"
#include "services/accounts/cvlogin/CVUIView.h"

namespace engine {
class JsonNode;
}
namespace engine::ui {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine::ui

namespace Corvane::Games::CvLogin {

// The input rules; lengths count UTF-16 units, as the back end does.
bool IsValidFirstName(const std::string& name);
// The whole address against the account e-mail pattern, ignoring case; one
// trailing newline is allowed.
bool IsValidEmail(const std::string& email);
bool IsValidPassword(const std::string& password);

// What the account's login button and the web shop's login prompt do:
// offline, the loader goes off and the no-internet popup opens; online, the
// register form opens and every form of the module is emptied.
void OpenRegisterForm();

class CorvaneLoginRegisterView : public CVUIView {
  TRV_COMPONENT(CorvaneLoginRegisterView, "Corvane.Games.CvLogin.CorvaneLoginRegisterView")

  engine::Ref<engine::ui::InputField> nameInputField, emailInputField, passwordInputField;
  engine::Ref<engine::ui::Text> invalidNameText, invalidEmailText, invalidPasswordText;
  engine::Ref<engine::ui::Button> registerButton, registerDisabledButton;
  engine::Ref<engine::ui::Toggle> rememberMeToggle;
  engine::Ref<engine::ui::Button> clickToLoginButton;
  // Localization key (or text) of the message when the address has an account.
  std::string locaKeyForErrorMessage;
  std::string nameEntered, emailEntered, passwordEntered;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnEditComplete(const std::string& text);
  // While typing: the register button follows the fields, so the tap that
  // ends the last field's typing is already the register tap. The invalid
  // field texts wait for the edit's end.
  void OnFieldValueChanged(const std::string& text);
  // Both register buttons: with every field right, asks the back end; else
  // shows each wrong field's text (an empty one's too) and sends nothing.
  void OnRegisterButtonClick();
  void ShowInvalidFields();
  void OnPlayerVerificationResponse(bool isSuccess, const std::string& result);
  void InvokeRegisterAPI();
  void OnRegisterPlayerResponse(bool success, const std::string& result);
  void OnRegisterOtpResponse(bool success, const std::string& result);
  void OnClickToLoginButtonClick();
  void ClearAllEnteredData();
  void HideInvalidText();
  bool AllFieldsValid() const;
  void OnToggleClicked(bool on);
  // For the embedded panel.
  void OnBackButtonClick();
  void OnCloseButtonClick();
};

class CorvaneLoginView : public CVUIView {
  TRV_COMPONENT(CorvaneLoginView, "Corvane.Games.CvLogin.CorvaneLoginView")

  engine::Ref<engine::ui::InputField> emailInputField;
  engine::Ref<engine::ui::Text> invalidEmailText;
  engine::Ref<engine::ui::Button> loginButton, loginButtonDisabled;
  engine::Ref<engine::ui::Toggle> rememberMeToggle;
  // Localization key (or text) of the message when the address has no account.
  std::string locaKeyForErrorMessage;
  std::string emailEntered;
  // The password sign-in: its entry (optional for the code sign-in), its
  // label, and its button with the greyed twin; the button shows while the
  // address and the password are valid.
  engine::Ref<engine::ui::InputField> passwordInputField;
  engine::Ref<engine::ui::Text> invalidPasswordText;
  engine::Ref<engine::ui::Button> loginWithPasswordButton, loginWithPasswordButtonDisabled;
  std::string passwordEntered;

  void Awake() override;
  void OnDestroy() override;

  void OnEmailValueChanged(const std::string& text);
  void OnEditComplete(const std::string& text);
  // Both code buttons: with a valid address, asks the back end; else shows
  // the address's text (an empty one's too) and sends nothing.
  void OnLoginButtonClick();
  void OnPlayerVerificationResponse(bool isSuccess, const std::string& result);
  void InvokeSendLoginOTPApi();
  void OnLoginOtpResponse(bool success, const std::string& result);
  void OnPasswordValueChanged(const std::string& text);
  void OnPasswordEditComplete(const std::string& text);
  // Both password buttons, likewise for the address and the password.
  void OnLoginWithPasswordButtonClick();
  // A signed-in reply stores the account as a verified login code does and
  // opens the complete screen; a refusal shows the server's message.
  void OnPasswordLoginResponse(bool success, const std::string& result);
  void ClearAllEnteredData();
  void OnToggleClicked(bool on);
  // Closes the form and opens the register form.
  void OnPressedBackBtn() override;
  void OnBackButtonClick();
  void OnCloseButtonClick();
};

// The signed-in account's password: the current one, the new one and its
// confirmation. With the current password it changes it; left empty, it sets
// a new one without it, which the back end allows soon after a sign-in by
// code (for a player who forgot the old one). The back end's answer is shown
// in the message popup either way.
class CorvaneChangePasswordView : public CVUIView {
  TRV_COMPONENT(CorvaneChangePasswordView, "Corvane.Games.CvLogin.CorvaneChangePasswordView")

  engine::Ref<engine::ui::InputField> currentPasswordInputField, newPasswordInputField, confirmPasswordInputField;
  engine::Ref<engine::ui::Text> invalidNewPasswordText, invalidConfirmPasswordText;
  engine::Ref<engine::ui::Button> changePasswordButton, changePasswordButtonDisabled;
  // Localization key (or text) of the message once the password is changed.
  std::string locaKeyForChangedMessage;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // The button follows the entries while typing; the labels wait for the
  // edit's end.
  void OnFieldValueChanged(const std::string& text);
  void OnEditComplete(const std::string& text);
  bool AllFieldsValid() const;
  // Both save buttons: with the new password valid and confirmed, asks the
  // back end; else shows each wrong field's text and sends nothing.
  void OnChangePasswordButtonClick();
  void OnChangePasswordResponse(bool success, const std::string& result);
  void ClearAllEnteredData();
};

// Helpers of the module's views.
namespace screens_detail {
void SetShown(engine::Component* part, bool on);
// The manager's loader (and with it the back-key lock).
void Loader(bool on);
// The body of a reply; false (logged) when the reply does not read as one.
bool ReadBody(const std::string& result, engine::JsonNode& body);
void Tap(CVUIView& view);
// Takes the view down (the caller lifts the loader first) and opens the next screen; true when
// the view did close.
bool CloseAndOpen(CVUIView& view, CvLoginScreen next);
}  // namespace screens_detail

}  // namespace Corvane::Games::CvLogin
