#pragma once
// The e-mail account as a player meets it from the city map, through the
// local sign-in against the local back end, and the web shop's order after
// it:
//
//   register  "CvLoginButton" opens the register form "CvRegisterView"; its
//             "FirstNameInput", "EmailInput" and "PasswordInput" are typed
//             (the field's text set and its end-edit fired, as a keyboard
//             does) and "RegisterButton" tapped; the code view
//             "CvRegisterOtpView" gets the back end's one-time code from the
//             file TARVELLO_OTP_FILE names into "OtpInput" and
//             "SubmitButton" is tapped; "RegistrationCompleteView"'s
//             "OkButton" ends it
//   login     the same, through the form's "GoToLoginButton" to the login
//             form "CvLoginView" ("EmailInput", "LoginButton") and the code
//             view "CvLoginOtpView"
//   password  the login form's address and "PasswordInput" typed and its
//             "LoginWithPasswordButton" tapped, straight to the complete
//             screen
//   change-password
//             signed in by password (or already), then the settings'
//             "CvPasswordButton" opens "CvChangePasswordView": the password
//             in "CurrentPasswordInput", the new one (TARVELLO_ACCOUNT_NEW_PASSWORD)
//             in "NewPasswordInput" and "ConfirmPasswordInput", then
//             "ChangePasswordButton"; the message popup's saved text is the
//             answer ("account: password changed")
//   set-password
//             signed in by code (as login), then the same view with the
//             current password left empty ("account: password set")
//   reward    the first-login reward the city map offers on its next entry
//             (the street's stat screen, its level map and back): the reward
//             screen "CvRewardScreenView"'s "TapToClaimButton", the gems
//             before and after
//   web shop  (with --webshop) the order the back end holds for the
//             account: the web shop's reward screen "XsollaRewardScreen" and
//             its "ClaimButton", the gems before and after
//
// A device already signed in (its logout button "CvLogoutButton" on the city
// map) goes straight to the web shop's order ("account: signed in already").
// Each step prints a line starting "account:" or "webshop:". A message popup
// of the account screens ("CvGenericMessage", "CvNoInternetPopup") ends the
// errand as failed with its text. Nothing personal is printed: no address,
// password or code. While the errand is under way Look answers true and the
// journey taps nothing else.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

struct Tappable;

class AccountErrand {
 public:
  // Game seconds a tap may take before it is tapped again.
  static constexpr float kRetapSeconds = 4.0f;
  // Wall seconds a reply of the back end (a screen after a request, the
  // code in its file, a granted order) is waited for.
  static constexpr float kReplyWallSeconds = 30.0f;
  // Game seconds the city map may show no login button before the errand
  // gives up.
  static constexpr float kButtonSeconds = 15.0f;
  // How long a signed-in player's city map is watched for the first-login reward.
  static constexpr float kRewardWaitSeconds = 6.0f;

  // What the password view's message says once a password is saved.
  static constexpr const char* kPasswordSavedText = "Your password has been saved.";

  struct Options {
    // "register", "login", "password", "change-password" or
    // "set-password"; empty: no errand
    std::string mode;
    bool webshop = false;
    std::string firstName = "Tarvello";
    std::string email;  // TARVELLO_ACCOUNT_EMAIL, else a made-up address
    std::string password = "Tarvello#2024";
    // The password change's new one (TARVELLO_ACCOUNT_NEW_PASSWORD).
    std::string newPassword = "Tarvello#2025";
    std::string otpFile;  // TARVELLO_OTP_FILE
  };
  struct Outcome {
    bool signedIn = false;  // the complete screen's OK tapped
    bool rewardClaimed = false;
    int gemsBeforeReward = -1, gemsAfterReward = -1;
    bool passwordSaved = false;  // the password view's change or new password
    bool orderClaimed = false;
    int gemsBeforeOrder = -1, gemsAfterOrder = -1;
    std::string failure;  // why it gave up
    bool over = false;    // done or given up
  };

  using Tap = std::function<void(const Tappable&)>;
  using Print = std::function<void(const std::string&)>;

  AccountErrand() = default;
  explicit AccountErrand(Options options);
  // The options from the environment for that mode.
  static Options FromEnvironment(const std::string& mode, bool webshop);

  bool asked() const { return !options_.mode.empty(); }
  bool over() const { return !asked() || out_.over; }
  const Outcome& outcome() const { return out_; }

  bool Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print);

  // The latest code the back end wrote to the file (its last line, trimmed);
  // nothing while the file holds none.
  static std::optional<std::string> ReadCode(const std::string& path);

 private:
  enum class Step { Map, Form, LoginForm, Code, Complete, Reenter, Reward, WebShop, Password };
  // The modes that sign in through the login form, and those that change the password after.
  bool ThroughLoginForm() const { return options_.mode != "register"; }
  bool ByPassword() const { return options_.mode == "password" || options_.mode == "change-password"; }
  bool SavesPassword() const { return options_.mode == "change-password" || options_.mode == "set-password"; }
  // After the sign-in (or on a device signed in already): the password view,
  // the reward's watch or the end.
  bool AfterSignIn(float now, const Print& print);
  bool TapIn(const std::vector<Tappable>& shown, const char* name, const char* within, float now, const Tap& tap);
  bool Fail(const std::string& why, const Print& print);
  bool Done(const Print& print);

  Options options_;
  Step step_ = Step::Map;
  Outcome out_;
  std::optional<float> tappedAt_;
  float since_ = -1;
  double wallAt_ = 0;
  std::string codeBefore_;  // the file's code before the request that sends one
  bool filled_ = false;
  bool codeEntered_ = false;
  bool passwordTyped_ = false;
};

}  // namespace autoplay
