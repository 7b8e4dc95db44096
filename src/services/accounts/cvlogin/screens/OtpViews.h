#pragma once
// The code-entry views: the six-character one-time code typed into one entry
// and shown in a box per character, submit, and resend with its countdown on
// the game's clock. The register view confirms a new registration, the
// login view completes a login and stores the account.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "services/accounts/cvlogin/CVUIView.h"

namespace engine::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine::ui

namespace Corvane::Games::CvLogin {

class CorvaneOtpVerification : public CVUIView {
  TRV_COMPONENT(CorvaneOtpVerification, "Corvane.Games.CvLogin.CorvaneOtpVerification")

  static constexpr int kOtpLength = 6;
  // Used when the account-login record names no duration.
  static constexpr int kDefaultResendSeconds = 120;

  engine::Ref<engine::ui::Text> txtEmail;
  engine::Ref<engine::ui::InputField> txtEnterOtp;
  std::vector<engine::Ref<engine::ui::InputField>> txtOtpList;
  std::vector<engine::Ref<engine::ui::Image>> imgWrongOtp;
  engine::Ref<engine::ui::Text> txtInvalidOtp;
  engine::Ref<engine::ui::Button> btnSubmit, btnSubmitDisabled, btnResendOtp;
  engine::Ref<engine::ui::Text> txtResendOtp;
  // Localization keys (or texts) of the resend label; the countdown's holds
  // {0} for the minutes and {1} for the seconds.
  std::string locaKeyForResendOTP;
  std::string locaKeyForResendOTPWithTimer;
  // The reference id of the last code sent, shared by both views.
  static inline std::string referenceId;
  int resentOtpTicker = -1;
  bool verifyForRegister = false;
  std::string emailIdEnteredPreviously;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnEnterOtpValueChanged(const std::string& code);
  void OnOtpValueEntered(const std::string& code);
  // Both submit buttons: with the whole code, asks the back end; else shows
  // the code's text and sends nothing.
  void OnSubmitButtonClick();
  virtual void ResolveVerifyOTP(const std::string& otp) {}
  void OnResendOtpButtonClick();
  void OnResendOtpResponse(bool success, const std::string& result);
  void StartResendTickerTimer();
  void StopResendTickerTimer();
  void EnableDisableWrongOtpOutline(bool on);
  void ClearAllEnteredData();
  void SetOtpVerificationFor(bool forRegister) { verifyForRegister = forRegister; }
  void OnBackButtonClick();
  void OnCloseButtonClick();

  // The countdown label for that many seconds left.
  std::string ResendLabel(long long secondsLeft);

 protected:
  // Closes the view and opens the form it came from.
  void BackTo(CvLoginScreen form);
  // The reply of a refused or failed verification.
  void OnVerifyFailed(const std::string& result);
};

class CorvaneRegisterOtpVerification : public CorvaneOtpVerification {
  TRV_COMPONENT(CorvaneRegisterOtpVerification, "Corvane.Games.CvLogin.CorvaneRegisterOtpVerification")

  void ResolveVerifyOTP(const std::string& otp) override;
  void OnVerifyRegisterOtpResponse(bool success, const std::string& result);
  void OnPressedBackBtn() override;
};

class CorvaneLoginOtpVerification : public CorvaneOtpVerification {
  TRV_COMPONENT(CorvaneLoginOtpVerification, "Corvane.Games.CvLogin.CorvaneLoginOtpVerification")

  void ResolveVerifyOTP(const std::string& otp) override;
  void OnVerifyLoginOtpResponse(bool success, const std::string& result);
  void OnPressedBackBtn() override;
};

}  // namespace Corvane::Games::CvLogin
