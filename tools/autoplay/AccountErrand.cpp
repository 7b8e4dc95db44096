#include "autoplay/AccountErrand.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "autoplay/WallSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "state/wallet/GameManagerWallet.h"

namespace autoplay {

namespace {

using engine::GameObject;

GameObject* AccountObjectShown(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go && go->activeInHierarchy() ? go : nullptr;
}

GameObject* AccountChildNamed(GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  engine::Transform* t = root->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (child->name() == name) return child;
    if (GameObject* deeper = AccountChildNamed(child, name)) return deeper;
  }
  return nullptr;
}

const Tappable* AccountTappableIn(const std::vector<Tappable>& shown, std::string_view name, std::string_view within) {
  for (const Tappable& t : shown) {
    if (t.object->name() != name) continue;
    if (!within.empty() && ("/" + t.path + "/").find("/" + std::string(within) + "/") == std::string::npos) continue;
    return &t;
  }
  return nullptr;
}

// Types into the view's field as a keyboard does: the text, then the end of
// the edit. False when the view has no such field.
bool AccountType(GameObject* view, const char* field, const std::string& text) {
  GameObject* go = AccountChildNamed(view, field);
  engine::ui::InputField* input = go ? go->GetComponent<engine::ui::InputField>() : nullptr;
  if (!input) return false;
  input->set_text(text);
  input->onEndEdit.Invoke(input->text());
  return true;
}

bool AccountOnTheCityMap() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::CitySelectionState && !MenuSystem::isBackDisabled;
}

// The message a message popup of the account screens shows, if one shows.
std::optional<std::string> AccountPopupMessage() {
  for (const char* name : {"CvGenericMessage", "CvNoInternetPopup"}) {
    GameObject* popup = AccountObjectShown(name);
    if (!popup) continue;
    const engine::ui::Text* text = popup->GetComponentInChildren<engine::ui::Text>();
    return std::string(name) + (text ? ": " + text->text() : std::string());
  }
  return std::nullopt;
}

std::string AccountEnvOr(const char* name, std::string fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::move(fallback);
}

}  // namespace

AccountErrand::AccountErrand(Options options) : options_(std::move(options)) {}

AccountErrand::Options AccountErrand::FromEnvironment(const std::string& mode, bool webshop) {
  Options o;
  o.mode = mode;
  o.webshop = webshop;
  o.email = AccountEnvOr("TARVELLO_ACCOUNT_EMAIL", "player@tarvello.test");
  o.password = AccountEnvOr("TARVELLO_ACCOUNT_PASSWORD", o.password);
  o.newPassword = AccountEnvOr("TARVELLO_ACCOUNT_NEW_PASSWORD", o.newPassword);
  o.otpFile = AccountEnvOr("TARVELLO_OTP_FILE", "");
  return o;
}

std::optional<std::string> AccountErrand::ReadCode(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::string line, last;
  while (std::getline(in, line)) {
    const size_t b = line.find_first_not_of(" \t\r");
    const size_t e = line.find_last_not_of(" \t\r");
    if (b != std::string::npos) last = line.substr(b, e - b + 1);
  }
  if (last.empty()) return std::nullopt;
  return last;
}

bool AccountErrand::TapIn(const std::vector<Tappable>& shown, const char* name, const char* within, float now,
                          const Tap& tap) {
  if (tappedAt_ && now - *tappedAt_ < kRetapSeconds) return true;
  const Tappable* t = AccountTappableIn(shown, name, within);
  if (!t) return false;
  tap(*t);
  tappedAt_ = now;
  return true;
}

bool AccountErrand::Fail(const std::string& why, const Print& print) {
  out_.failure = why;
  out_.over = true;
  print("account: failed: " + why);
  return false;
}

bool AccountErrand::Done(const Print& print) {
  out_.over = true;
  print(std::string("account: done") + (options_.webshop ? ", web-shop order claimed" : ""));
  return false;
}

bool AccountErrand::AfterSignIn(float now, const Print& print) {
  auto next = [&](Step s) {
    step_ = s;
    tappedAt_.reset();
    since_ = now;
    wallAt_ = WallSeconds();
  };
  if (SavesPassword() && !out_.passwordSaved) {
    next(Step::Password);
    return true;
  }
  if (!options_.webshop) return Done(print);
  next(Step::WebShop);
  print("webshop: waiting for an order, gems " + std::to_string(GameManagerWallet::TG()));
  return true;
}

bool AccountErrand::Look(const std::vector<Tappable>& shown, float now, const Tap& tap, const Print& print) {
  if (over()) return false;
  if (step_ != Step::Map && step_ != Step::Reenter && step_ != Step::WebShop && step_ != Step::Password) {
    if (std::optional<std::string> message = AccountPopupMessage()) return Fail(*message, print);
  }
  auto next = [&](Step s) {
    step_ = s;
    tappedAt_.reset();
    since_ = now;
    wallAt_ = WallSeconds();
  };
  auto waitedTooLong = [&] { return WallSeconds() - wallAt_ >= kReplyWallSeconds; };
  switch (step_) {
    case Step::Map: {
      // The first-login reward, offered by the popup queue on the city map's
      // entry after a registration or login.
      if (AccountObjectShown("CvRewardScreenView")) {
        out_.signedIn = true;
        next(Step::Reenter);
        return true;
      }
      // A web-shop order granted at the city map's entry: only an account's
      // orders are, so the device is signed in, and its screen is this
      // errand's to claim rather than a popup for the journey to close.
      if (options_.webshop && AccountObjectShown("XsollaRewardScreen")) {
        out_.signedIn = true;
        print("account: signed in already");
        next(Step::WebShop);
        print("webshop: waiting for an order, gems " + std::to_string(GameManagerWallet::TG()));
        return true;
      }
      if (AccountObjectShown("CvRegisterView")) {
        print("account: register form");
        next(ThroughLoginForm() ? Step::LoginForm : Step::Form);
        return true;
      }
      if (!AccountOnTheCityMap()) {
        since_ = -1;
        return false;
      }
      if (since_ < 0) since_ = now;
      // The device's account from an earlier run: the logout button shows.
      if (AccountTappableIn(shown, "CvLogoutButton", "")) {
        out_.signedIn = true;
        print("account: signed in already");
        if (SavesPassword()) {
          next(Step::Password);
          return true;
        }
        next(Step::Reenter);
        return true;
      }
      if (TapIn(shown, "CvLoginButton", "", now, tap)) return true;
      // The pair sits on the settings panel, which the map's settings button opens.
      if (!AccountObjectShown("CvLoginButtons") && TapIn(shown, "MapSettingsButton", "", now, tap)) return true;
      if (now - since_ < kButtonSeconds) return false;
      return Fail("no login button on the city map", print);
    }
    case Step::Form: {
      GameObject* form = AccountObjectShown("CvRegisterView");
      if (AccountObjectShown("CvRegisterOtpView")) {
        print("account: code view");
        next(Step::Code);
        return true;
      }
      if (!form) {
        if (waitedTooLong()) return Fail("the register form went without a code view", print);
        return true;
      }
      if (!filled_) {
        codeBefore_ = ReadCode(options_.otpFile).value_or("");
        if (!AccountType(form, "FirstNameInput", options_.firstName) ||
            !AccountType(form, "EmailInput", options_.email) || !AccountType(form, "PasswordInput", options_.password))
          return Fail("the register form has no name, e-mail or password field", print);
        filled_ = true;
        print("account: register form filled");
      }
      if (TapIn(shown, "RegisterButton", "CvRegisterView", now, tap)) return true;
      if (waitedTooLong()) return Fail("the register button cannot be tapped", print);
      return true;
    }
    case Step::LoginForm: {
      GameObject* form = AccountObjectShown("CvLoginView");
      if (AccountObjectShown("CvLoginOtpView")) {
        print("account: code view");
        next(Step::Code);
        return true;
      }
      // The password's sign-in goes straight to the complete screen.
      if (AccountObjectShown("RegistrationCompleteView")) {
        print("account: registration complete");
        next(Step::Complete);
        return true;
      }
      if (!form) {
        if (AccountObjectShown("CvRegisterView")) {
          TapIn(shown, "GoToLoginButton", "CvRegisterView", now, tap);
        } else if (waitedTooLong()) {
          return Fail("neither the register nor the login form shows", print);
        }
        return true;
      }
      if (!filled_) {
        codeBefore_ = ReadCode(options_.otpFile).value_or("");
        if (!AccountType(form, "EmailInput", options_.email)) return Fail("the login form has no e-mail field", print);
        if (ByPassword() && !AccountType(form, "PasswordInput", options_.password))
          return Fail("the login form has no password field", print);
        filled_ = true;
        tappedAt_.reset();
        print("account: login form filled");
      }
      if (TapIn(shown, ByPassword() ? "LoginWithPasswordButton" : "LoginButton", "CvLoginView", now, tap)) return true;
      if (waitedTooLong()) return Fail("the login button cannot be tapped", print);
      return true;
    }
    case Step::Code: {
      if (AccountObjectShown("RegistrationCompleteView")) {
        print("account: registration complete");
        next(Step::Complete);
        return true;
      }
      GameObject* view = AccountObjectShown("CvRegisterOtpView");
      if (!view) view = AccountObjectShown("CvLoginOtpView");
      if (!view) {
        if (waitedTooLong()) return Fail("the code view went without the complete screen", print);
        return true;
      }
      if (!codeEntered_) {
        // The back end writes the new code when it sends it: an older one
        // still in the file is not it.
        std::optional<std::string> code = ReadCode(options_.otpFile);
        if (code && *code == codeBefore_) code.reset();
        if (!code) {
          if (waitedTooLong()) return Fail("no code in the file TARVELLO_OTP_FILE names", print);
          return true;
        }
        if (!AccountType(view, "OtpInput", *code)) return Fail("the code view has no code field", print);
        codeEntered_ = true;
        print("account: code entered");
      }
      if (TapIn(shown, "SubmitButton", view->name().c_str(), now, tap)) return true;
      if (waitedTooLong()) return Fail("the code's submit cannot be tapped", print);
      return true;
    }
    case Step::Complete: {
      if (!AccountObjectShown("RegistrationCompleteView")) {
        out_.signedIn = true;
        print(ThroughLoginForm() ? (ByPassword() ? "account: logged in with the password" : "account: logged in")
                                 : "account: registered");
        // The reward is offered on the city map's next entry (the next start).
        return AfterSignIn(now, print);
      }
      TapIn(shown, "OkButton", "RegistrationCompleteView", now, tap);
      return true;
    }
    case Step::Password: {
      GameObject* view = AccountObjectShown("CvChangePasswordView");
      if (GameObject* popup = AccountObjectShown("CvGenericMessage")) {
        const engine::ui::Text* text = popup->GetComponentInChildren<engine::ui::Text>();
        std::string message = text ? text->text() : std::string();
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        if (!passwordTyped_ || message != kPasswordSavedText) return Fail("CvGenericMessage: " + message, print);
        out_.passwordSaved = true;
        print(options_.mode == "set-password" ? "account: password set" : "account: password changed");
        tappedAt_.reset();
        TapIn(shown, "OkButton", "CvGenericMessage", now, tap);
        if (!options_.webshop) return Done(print);
        next(Step::WebShop);
        print("webshop: waiting for an order, gems " + std::to_string(GameManagerWallet::TG()));
        return true;
      }
      if (view) {
        if (!passwordTyped_) {
          const std::string current = options_.mode == "set-password" ? std::string() : options_.password;
          if (!AccountType(view, "CurrentPasswordInput", current) ||
              !AccountType(view, "NewPasswordInput", options_.newPassword) ||
              !AccountType(view, "ConfirmPasswordInput", options_.newPassword))
            return Fail("the password view has no password fields", print);
          passwordTyped_ = true;
          tappedAt_.reset();
          print("account: password view filled");
        }
        if (TapIn(shown, "ChangePasswordButton", "CvChangePasswordView", now, tap)) return true;
        if (waitedTooLong()) return Fail("the password view's button cannot be tapped", print);
        return true;
      }
      // The button sits on the settings panel, which the map's settings button opens.
      if (TapIn(shown, "CvPasswordButton", "", now, tap)) return true;
      if (!AccountObjectShown("SettingScreen") && TapIn(shown, "MapSettingsButton", "", now, tap)) return true;
      if (waitedTooLong()) return Fail("no password button on the settings screen", print);
      return true;
    }
    case Step::Reenter: {
      // Signed in: the popup queue offers the first-login reward on the city
      // map while it is due. A reward screen stands over the settings panel
      // the buttons are on, so it is looked for first; the panel then closes.
      if (AccountObjectShown("CvRewardScreenView")) {
        out_.gemsBeforeReward = GameManagerWallet::TG();
        print("account: reward screen, gems " + std::to_string(out_.gemsBeforeReward));
        next(Step::Reward);
        return true;
      }
      // The account's reward was claimed on an earlier start and the queue
      // shows the web shop's order first: it is this errand's to claim, not
      // a popup for the journey to close.
      if (options_.webshop && AccountObjectShown("XsollaRewardScreen")) {
        print("account: no reward offered");
        next(Step::WebShop);
        print("webshop: waiting for an order, gems " + std::to_string(GameManagerWallet::TG()));
        return true;
      }
      if (AccountObjectShown("SettingScreen")) {
        since_ = now;
        // False when something else stands over the panel: the journey answers it first.
        return TapIn(shown, "CloseButton", "SettingScreen", now, tap);
      }
      // Another popup of the queue (the daily reward's) comes first: its own
      // errand answers it, and the wait starts again once the map is free.
      if (!AccountTappableIn(shown, "Play_City1", "")) {
        since_ = now;
        return false;
      }
      if (now - since_ < kRewardWaitSeconds) return true;
      print("account: no reward offered");
      return AfterSignIn(now, print);
    }
    case Step::Reward: {
      if (!AccountObjectShown("CvRewardScreenView")) {
        out_.rewardClaimed = true;
        out_.gemsAfterReward = GameManagerWallet::TG();
        print("account: reward claimed: gems " + std::to_string(out_.gemsBeforeReward) + " -> " +
              std::to_string(out_.gemsAfterReward));
        return AfterSignIn(now, print);
      }
      TapIn(shown, "TapToClaimButton", "CvRewardScreenView", now, tap);
      if (waitedTooLong()) return Fail("the reward screen stays", print);
      return true;
    }
    case Step::WebShop: {
      // The order's reward screen stands over the settings panel the
      // account's buttons were on: it is claimed first, then the panel closes.
      if (AccountObjectShown("XsollaRewardScreen")) {
        if (out_.gemsBeforeOrder < 0) {
          out_.gemsBeforeOrder = GameManagerWallet::TG();
          print("webshop: reward screen, gems " + std::to_string(out_.gemsBeforeOrder));
        }
        TapIn(shown, "ClaimButton", "XsollaRewardScreen", now, tap);
        return true;
      }
      if (AccountObjectShown("SettingScreen")) {
        // False when something else stands over the panel: the journey answers it first.
        return TapIn(shown, "CloseButton", "SettingScreen", now, tap);
      }
      if (out_.gemsBeforeOrder >= 0) {
        out_.orderClaimed = true;
        out_.gemsAfterOrder = GameManagerWallet::TG();
        print("webshop: order claimed: gems " + std::to_string(out_.gemsBeforeOrder) + " -> " +
              std::to_string(out_.gemsAfterOrder));
        return Done(print);
      }
      // No order waiting is an answer too (the last one was already granted).
      if (waitedTooLong()) {
        print("webshop: no order granted");
        out_.over = true;
        print("account: done");
        return false;
      }
      return false;
    }
  }
  return false;
}

}  // namespace autoplay
