// The e-mail account's password and id in the running program, against the
// local back end started here (its account module's codes taken from its
// hook, as a player reads them from the mail): a player registers on the
// city map's settings screen, logs out and signs in again with the password;
// the settings screen shows the account's id and copies it (screenshots at
// 1280x720 and 600x800, in English and in Arabic, kept in
// $TARVELLO_SCREENSHOT_DIR when set); the password changed there is the one
// the next sign-in takes; and after a sign-in by code a new password is set
// without the old one.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "core/cvlogin/CvLoginHandler.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/rest/BackendSession.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "platform/backend/cvaccounts/CvAccountsModule.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "program/ReadableScreens.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/views/FirstLoginReward.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"

namespace {

using Corvane::Games::CvLogin::CvLoginHandler;
using engine::ui::UiDriver;
using programtest::kFrame;
using programtest::Shown;

// The message popup's text without the line end each server detail brings.
std::string ShownMessage() {
  // Newlines and spaces are cut only from the end, so callers can compare the message with an
  // exact string. The empty check comes first because back() on an empty string is undefined.
  std::string text = UiDriver::TextOf("MessageText");
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Each sign-in and registration in the fixture uses this address, and it is also the key by which
// the tests ask the back end for the account's id.
constexpr const char* kPasswordEmail = "password.player@tarvello.test";
// The two records as the authored remote configuration has them; the back
// end fills in its address and secrets and switches them on.
constexpr const char* kLoginRecord =
    R"({"runningStatus":false,"experimentData":{"isActive":false,"gameID":"TRV","hostUrl":"","secretKey":"",)"
    R"("ivKey":"","isRewardEnabled":false,"gemsAmount":5,"cvLoginOTPResendDuration":120}})";
constexpr const char* kWebShopRecord =
    R"({"runningStatus":false,"experimentData":{"enableFeature":false,"unlockAtXp":6,"bundleVersion":"V_1.0",)"
    R"("baseUrl":"","ivKey":"","secretKey":"","siteUrl":""}})";

// Drives the real screens by object name. The helpers expect the settings screen to be open, so a
// test calls ArriveAtTheSettings first. An ASSERT in a void helper ends that helper only, not the
// test that called it; HasFatalFailure tells the test about it.
class AccountPasswordWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  AccountPasswordWiringTest()
      : WithPlayerTaps("account-password-wiring", "AccountPasswordWiring#1",
                       {{BackendSession::kDeviceVariable, "password-wiring-device"}}) {}
  void SetUp() override {
    // Both resets act on static state that outlives a fixture, so they run before the base SetUp
    // brings up the program for this test.
    Corvane::Games::CvLogin::CVUIManager::ResetForTests();
    Corvane::Games::CvLogin::FirstLoginReward::ResetForTests();
    ProgramWithBackendTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(6, 7, 10);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    // The base comes down before the hook is cleared. The hook holds this fixture's address and
    // uses its mutex and string, so it must not stay installed once the fixture is destroyed.
    ProgramWithBackendTest::TearDown();
    platform::backend::cvaccounts::SetOneTimeCodeHook(nullptr);
    // The language is kept in statics. A test that stops in the middle of its Arabic pass would
    // otherwise hand Arabic to the next one, whose checks compare English texts.
    Global::set_oldLanguageSelected("English");
    Localization::set_language("English");
  }
  void BeforeTheProgramStarts() override {
    // The hook ignores its first argument and keeps only the newest code, so a later code replaces
    // the one before it. It locks because it may be called from another thread than the one
    // stepping the test.
    platform::backend::cvaccounts::SetOneTimeCodeHook([this](const std::string&, const std::string& code) {
      std::lock_guard lock(codeMutex_);
      lastCode_ = code;
    });
    // The records are written to the back end's database, so server_ has to exist when this runs,
    // and they have to be there before the program asks for its configuration.
    platform::backend::remoteconfig::SetValue(server_->database(), "CV_Login", kLoginRecord);
    platform::backend::remoteconfig::SetValue(server_->database(), "Xsolla", kWebShopRecord);
  }

  std::string LastCode() {
    // The copy is made under the lock, so the caller can use the returned string without holding
    // it.
    std::lock_guard lock(codeMutex_);
    return lastCode_;
  }
  // Resolved anew at each call rather than kept. The result can be null early on, which
  // ArriveAtTheSettings waits out; later callers dereference it without a check and so depend on
  // that wait.
  static std::shared_ptr<CvLoginHandler> Account() {
    return Vessik::Core::Dependency::DependencyResolver::Resolve<CvLoginHandler>();
  }
  // The limit counts frames, not seconds. Waits that need an answer from the back end, such as the
  // one for the code view, keep the default of 3000, while a view that merely opens or closes gets
  // 300.
  bool Wait(const std::function<bool()>& done, int frames = 3000) { return StepUntil(done, frames, kFrame, true); }

  // On the city map with the account's record applied and nothing of the
  // popup queue's arrival still up, the settings screen open.
  void ArriveAtTheSettings() {
    ASSERT_TRUE(ReachTheMenus()) << "stuck on screen " << static_cast<int>(programtest::Screen());
    // Reaching the menus may end on another screen than the city map, and the settings button used
    // below is the map's.
    if (programtest::Screen() != StateID::CitySelectionState)
      MenuSystem::instance()->changeState(StateID::CitySelectionState, true);
    // The stored record has an empty hostUrl, so a non-empty one here means that the version
    // filled in by the back end has arrived. Without this wait the login buttons could be tapped
    // before the account login is configured.
    ASSERT_TRUE(Wait([] {
      auto account = Account();
      return account && !account->hostUrl().empty() && account->HasCipher();
    })) << "the account-login record never came";
    PopUpManager* queue = PopUpManager::Instance();
    ASSERT_NE(queue, nullptr);
    // The loop runs all 90 frames even when nothing is up. Closing one popup can let the queue
    // show the next, and a late one would cover the settings button or take its taps.
    for (int i = 0; i < 90; ++i) {
      for (const engine::Ref<PopUp>& e : queue->popUpList)
        if (e && e->IsActive) e->ClosePopup();
      Frames(1);
    }
    // Closing popups can itself lead to another screen, so the map is checked again before its
    // button is looked for.
    ASSERT_EQ(programtest::Screen(), StateID::CitySelectionState);
    OpenSettings();
  }
  void OpenSettings() {
    // Does nothing when the screen already shows. A caller that wants it built afresh, as after a
    // language change, has to close it first.
    if (Shown("SettingScreen")) return;
    ASSERT_TRUE(Wait([&] { return Find("MapSettingsButton") != nullptr; }, 600)) << "no settings button on the map";
    Tap("MapSettingsButton");
    ASSERT_TRUE(Wait([] { return Shown("SettingScreen"); }, 600));
  }
  // A player's typing into a field of the view shown: the text, then the edit's end.
  static void Type(const char* field, const std::string& text) {
    // An empty text is an entry too: the form tests type it to clear the fields between two cases.
    ASSERT_TRUE(UiDriver::SetInputText(field, text)) << field;
  }
  void TapWhenShown(const char* button) {
    // Find asks for an object that can be tapped, not just one that is shown, so a button that is
    // still covered is waited for instead of being tapped in vain.
    ASSERT_TRUE(Wait([&] { return Find(button) != nullptr; }, 900)) << button << " never became tappable";
    Tap(button);
  }
  // The complete screen's OK, which every sign-in ends with.
  void Complete() {
    // Waits for either outcome, so a refusal fails at once with the message on the screen rather
    // than after 3000 frames with no reason given.
    ASSERT_TRUE(Wait([] { return Shown("RegistrationCompleteView") || Shown("CvGenericMessage"); }))
        << "no complete screen";
    ASSERT_FALSE(Shown("CvGenericMessage")) << ShownMessage();
    TapWhenShown("OkButton");
    // The view has to be gone before returning, or the caller's next tap on the settings could
    // land on it.
    ASSERT_TRUE(Wait([] { return !Shown("RegistrationCompleteView"); }, 300));
  }
  void EnterTheCode(const char* view) {
    // The view and the code arrive by different ways, the screen and the back end's hook, so each
    // has its own wait.
    ASSERT_TRUE(Wait([&] { return Shown(view); })) << view << " did not open";
    ASSERT_TRUE(Wait([&] { return !LastCode().empty(); })) << "the back end sent no code";
    Type("OtpInput", LastCode());
    TapWhenShown("SubmitButton");
  }
  void Register(const std::string& password) {
    // Needs a signed-out player, since only then is the login button offered, and leaves the
    // player signed in.
    TapWhenShown("CvLoginButton");
    ASSERT_TRUE(Wait([] { return Shown("CvRegisterView"); }, 300));
    Type("FirstNameInput", "Tarvello");
    Type("EmailInput", kPasswordEmail);
    Type("PasswordInput", password);
    TapWhenShown("RegisterButton");
    EnterTheCode("CvRegisterOtpView");
    Complete();
  }
  void LogOut() {
    TapWhenShown("CvLogoutButton");
    TapWhenShown("YesButton");
    // The login button coming back is the sign that the logout is complete; sign-ins that follow
    // start from that button.
    ASSERT_TRUE(Wait([] { return Shown("CvLoginButton"); }, 600)) << "still signed in";
  }
  void OpenTheLoginForm() {
    // The login button opens the registration form, and the login form is reached from there.
    TapWhenShown("CvLoginButton");
    TapWhenShown("GoToLoginButton");
    ASSERT_TRUE(Wait([] { return Shown("CvLoginView"); }, 300));
  }
  // The sign-in with the password; the message popup's text when refused.
  std::string PasswordLogin(const std::string& password) {
    // Returns an empty string after a successful sign-in and the message shown after a refusal, so
    // one comparison covers both outcomes. Either way the settings screen is in front again.
    OpenTheLoginForm();
    Type("EmailInput", kPasswordEmail);
    Type("PasswordInput", password);
    TapWhenShown("LoginWithPasswordButton");
    // EXPECT rather than ASSERT, because the fatal assertions of GoogleTest compile only in
    // functions returning void. If neither view came, Complete below reports it as well.
    EXPECT_TRUE(Wait([] { return Shown("RegistrationCompleteView") || Shown("CvGenericMessage"); }));
    if (Shown("CvGenericMessage")) {
      const std::string message = ShownMessage();
      // The message lies over the login form, so it is dismissed first and the form closed after
      // it. The next attempt can then begin at the settings' login button.
      TapWhenShown("OkButton");
      TapWhenShown("CloseButton");  // the login form's
      Wait([] { return !Shown("CvLoginView"); }, 300);
      return message;
    }
    Complete();
    return {};
  }
  void CodeLogin() {
    // The password field stays untouched: the address alone is enough to ask for a code.
    OpenTheLoginForm();
    Type("EmailInput", kPasswordEmail);
    TapWhenShown("LoginButton");
    EnterTheCode("CvLoginOtpView");
    Complete();
  }
  // The settings' password button: the three entries, saved; the message's text.
  std::string SavePassword(const std::string& current, const std::string& chosen) {
    // The chosen password goes into both the new and the repeat field, so this helper never
    // produces a mismatch. An empty current password is typed as it is, and the answer to it comes
    // back as the message.
    TapWhenShown("CvPasswordButton");
    EXPECT_TRUE(Wait([] { return Shown("CvChangePasswordView"); }, 300));
    Type("CurrentPasswordInput", current);
    Type("NewPasswordInput", chosen);
    Type("ConfirmPasswordInput", chosen);
    TapWhenShown("ChangePasswordButton");
    EXPECT_TRUE(Wait([] { return Shown("CvGenericMessage"); })) << "no answer shown";
    const std::string message = ShownMessage();
    TapWhenShown("OkButton");
    // The password view may or may not still be open after the message, so it is closed only if it
    // shows. Both have to be gone before the next step on the settings.
    if (Shown("CvChangePasswordView")) TapWhenShown("CloseButton");
    EXPECT_TRUE(Wait([] { return !Shown("CvChangePasswordView") && !Shown("CvGenericMessage"); }, 300));
    return message;
  }

  // The settings screen opened again in English and in Arabic (its texts
  // follow the language when it opens), shot at both sizes, the id line
  // holding `id` (when given) and its button reachable; back in English.
  void ShowInEachLanguage(streetshots::Shots& shots, const std::string& name, const std::string& id) {
    for (const char* language : {"English", "Arabic"}) {
      SCOPED_TRACE(language);
      // The two language settings are changed together here, when English is restored below and in
      // TearDown, so that they do not disagree.
      Global::set_oldLanguageSelected(language);
      Localization::set_language(language);
      Tap("CloseButton");
      OpenSettings();
      const std::string line = UiDriver::TextOf("PlayfabIdText");
      // With an id, it must appear in the line in either language. Without one, only a non-empty
      // line is required, since the wording differs between English and Arabic.
      if (!id.empty()) {
        EXPECT_NE(line.find(id), std::string::npos) << line;
      }
      EXPECT_FALSE(line.empty());
      // The button that must be reachable depends on the state: the id button takes no taps while
      // signed out, so the login button is asked for instead.
      ShootBothSizes(shots, name + "-" + language,
                     {id.empty() ? "CvLoginButton" : "PlayfabIdButton", "UserIdCopyButton"});
    }
    Global::set_oldLanguageSelected("English");
    Localization::set_language("English");
    // The screen is opened once more after the switch back, or it would keep its Arabic texts and
    // the callers' English comparisons would fail.
    Tap("CloseButton");
    OpenSettings();
  }

  // Guards lastCode_, which the back end's hook writes and the test reads.
  std::mutex codeMutex_;
  // Empty until the first code of the test is sent. The tests of refused forms use that emptiness
  // as proof that no code went out.
  std::string lastCode_;
};

// Goes through signed out, registered, logged out, refused and signed in. The refusal must leave
// the account id empty, so the id read after the right password can only come from that sign-in.
TEST_F(AccountPasswordWiringTest, APlayerSignsInWithThePasswordAndTheSettingsShowAndCopyTheAccountsId) {
  ArriveAtTheSettings();
  // Signed out, with the account login and the web shop on: the line asks
  // for a sign-in and copies nothing.
  ASSERT_TRUE(Shown("PlayfabIdButton"));
  EXPECT_EQ(UiDriver::TextOf("PlayfabIdText"), "Login to get your User ID!");
  // The line is drawn on a button, and while there is no id to copy that button must show its text
  // but refuse taps.
  EXPECT_FALSE(UiDriver::Find<engine::ui::Button>("PlayfabIdButton")->interactable());
  ASSERT_TRUE(Wait([] { return !UiDriver::TextOf("UserIdText").empty(); })) << "no player id on the screen";
  streetshots::Shots shots("account-id");
  ShowInEachLanguage(shots, "account-id-signed-out", "");

  Register("first-password-1");
  LogOut();
  // LogOut waits only for the login button, so the id line has to be up to date by the time that
  // button is back.
  EXPECT_EQ(UiDriver::TextOf("PlayfabIdText"), "Login to get your User ID!") << "the logout refreshes the line";
  EXPECT_EQ(PasswordLogin("not-the-password"), "The e-mail address or the password is not right");
  EXPECT_TRUE(Account()->CvId().empty());
  EXPECT_EQ(PasswordLogin("first-password-1"), "");
  const std::string cvid = Account()->CvId();
  ASSERT_FALSE(cvid.empty()) << "the password sign-in stored no account";
  // The lookup gives an optional, which equals a string only when it holds one, so an address with
  // no account fails here too.
  EXPECT_EQ(platform::backend::cvaccounts::AccountIdForEmail(*server_, kPasswordEmail), cvid);
  ASSERT_TRUE(Wait([] { return Shown("CvLogoutButton"); }, 300));

  // The account's id, shown and copied.
  EXPECT_EQ(UiDriver::TextOf("PlayfabIdText"), "User ID: " + cvid);
  ShowInEachLanguage(shots, "account-id-signed-in", cvid);
  // The clipboard is emptied so that text left from an earlier copy cannot pass for the result of
  // this tap.
  engine::GUIUtility::set_systemCopyBuffer("");
  Tap("PlayfabIdButton");
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), cvid);
  EXPECT_TRUE(Shown("PlayfabIdCopied"));
  // The player's PlayFab id has its own copy button.
  Tap("UserIdCopyButton");
  // The clipboard held the account's id a moment ago, so this also shows that the second button
  // replaces it with the other id.
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), BackendSession::PlayerId(server_->baseUrl()));
}

// Signed out, at every shape: the login button's first-login gem tag stands
// clear of the button (it lay over its label), and the line asking for a
// sign-in and the settings' other texts read at 12 pixels or more (the line
// drew at 7 to 9 on the small windows).
TEST_F(AccountPasswordWiringTest, SignedOutTheSettingsLoginTagAndIdLineReadClearAtEveryShape) {
  ArriveAtTheSettings();
  ASSERT_TRUE(Wait([] { return Shown("CvLoginRewardTag"); }, 300)) << "the first-login gems' tag does not show";
  // Wide landscape, narrower landscape and portrait: the ratio of width to height decides how the
  // layout is squeezed, so one size would not stand for the others.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{600, 800}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    // The layout needs frames to follow the new size; rectangles read at once could still belong
    // to the previous one.
    Frames(2);
    const std::optional<engine::Rect> tag = engine::ui::ScreenRectOf(engine::GameObject::Find("CvLoginRewardTag"));
    const std::optional<engine::Rect> button = engine::ui::ScreenRectOf(engine::GameObject::Find("CvLoginButton"));
    ASSERT_TRUE(tag && button);
    EXPECT_FALSE(tag->Overlaps(*button)) << "the tag " << readable::Str(*tag) << " lies over the login button "
                                         << readable::Str(*button);
    EXPECT_TRUE(Find("CvLoginButton")) << "the login button is covered or off the screen";
    // The loop below checks only the texts it finds, so it would pass with the id line missing.
    // This flag makes sure that the line was among them.
    bool idLineRead = false;
    for (const readable::ShownText& t : readable::ShownTexts()) {
      // rfind with position 0 matches only at the start of the path, so texts on other canvases
      // are skipped.
      if (readable::PathOf(t.text->gameObject()).rfind("Canvas_Settings/", 0) != 0) continue;
      if (t.text->text() == "Login to get your User ID!") idLineRead = true;
      // The quarter pixel allows for rounding in the scaled size: against a limit of 12, a text at
      // 11.75 passes and one at 11.5 fails.
      EXPECT_GE(t.pixels, readable::kSmallestReadablePixels - 0.25f)
          << readable::PathOf(t.text->gameObject()) << ": '" << t.text->text() << "'";
    }
    EXPECT_TRUE(idLineRead) << "the id line asking for a sign-in does not show";
  }
  // The screen size is static, so it is put back for whatever runs next.
  engine::Screen::SetSize(1280, 720);
  Frames(2);
}

TEST_F(AccountPasswordWiringTest, ThePasswordChangedOnTheSettingsScreenIsTheOneTheNextSignInTakes) {
  ArriveAtTheSettings();
  Register("first-password-1");
  // A refused change must leave the old password in force, which the next call proves by giving
  // that password as the current one.
  EXPECT_EQ(SavePassword("wrong-password", "second-password-2"), "The e-mail address or the password is not right");
  EXPECT_EQ(SavePassword("first-password-1", "second-password-2"), "Your password has been saved.");
  LogOut();
  // Both halves are needed: the old password must stop working and the new one must start.
  EXPECT_EQ(PasswordLogin("first-password-1"), "The e-mail address or the password is not right");
  EXPECT_EQ(PasswordLogin("second-password-2"), "");
  EXPECT_FALSE(Account()->CvId().empty());
}

TEST_F(AccountPasswordWiringTest, AfterASignInByCodeTheSettingsSetANewPasswordWithoutTheOldOne) {
  ArriveAtTheSettings();
  Register("forgotten-password");
  // Signed in by the registration, not by a code: the old one is wanted.
  EXPECT_EQ(SavePassword("", "remembered-password"),
            "Please enter your current password, or log in with a code to set a new one");
  LogOut();
  // The save below repeats the refused one with the same arguments. Only the way of signing in has
  // changed, so that alone accounts for the different answer.
  CodeLogin();
  EXPECT_EQ(SavePassword("", "remembered-password"), "Your password has been saved.");
  LogOut();
  EXPECT_EQ(PasswordLogin("forgotten-password"), "The e-mail address or the password is not right");
  EXPECT_EQ(PasswordLogin("remembered-password"), "");
}

TEST_F(AccountPasswordWiringTest, TheRegisterTapWithAWrongOrEmptyFieldShowsThatFieldsTextAndRegistersNothing) {
  ArriveAtTheSettings();
  TapWhenShown("CvLoginButton");
  ASSERT_TRUE(Wait([] { return Shown("CvRegisterView"); }, 300));
  // The strings are what is typed, an empty one meaning that the field is left alone; the flags
  // say which fields must show their error text.
  struct Case {
    const char* what;
    std::string name, email, password;
    bool nameWrong, emailWrong, passwordWrong;
  };
  // Each row marks only its faulty fields. In the last one the three-letter name and the address
  // with nothing after the @ are marked, while the 13-character password is not.
  const std::vector<Case> cases = {
      {"nothing typed", "", "", "", true, true, true},
      {"the password left empty", "Tarvello", kPasswordEmail, "", false, false, true},
      {"a short name and a broken address", "Tar", "player@", "long-enough-1", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the typed fields end their typing: an untouched one never does.
    if (!c.name.empty()) Type("FirstNameInput", c.name);
    if (!c.email.empty()) Type("EmailInput", c.email);
    if (!c.password.empty()) Type("PasswordInput", c.password);
    // The greyed button is an object of its own, apart from RegisterButton, and has to take taps
    // so that the player can be told what is wrong.
    ASSERT_TRUE(Find("RegisterButtonDisabled")) << "the greyed Register cannot be tapped";
    Tap("RegisterButtonDisabled");
    Frames(8);
    EXPECT_EQ(Shown("InvalidNameText"), c.nameWrong);
    EXPECT_EQ(Shown("InvalidEmailText"), c.emailWrong);
    EXPECT_EQ(Shown("InvalidPasswordText"), c.passwordWrong);
    EXPECT_TRUE(Shown("CvRegisterView"));
    EXPECT_FALSE(Shown("CvRegisterOtpView"));
    EXPECT_TRUE(LastCode().empty()) << "a code was sent for a form with a wrong field";
    // Cleared so that a case does not inherit the texts of the one before. From the second case
    // on, the fields are therefore empty but already edited.
    for (const char* field : {"FirstNameInput", "EmailInput", "PasswordInput"}) Type(field, "");
  }
  // The screens alone could hide a request that went through, so the back end is asked as well: no
  // account may exist for the address.
  EXPECT_FALSE(platform::backend::cvaccounts::AccountIdForEmail(*server_, kPasswordEmail).has_value());
}

TEST_F(AccountPasswordWiringTest, TheLoginFormsGreyedButtonsTappedWithAWrongOrEmptyFieldShowItsTextAndSignInNothing) {
  ArriveAtTheSettings();
  OpenTheLoginForm();
  struct Case {
    const char* what;
    std::string email, password;
    const char* button;
    bool emailWrong, passwordWrong;
  };
  // The code button judges the address only: with nothing typed it marks no password, while the
  // password button marks both fields. The last row types a password, and the broken address is
  // still the single error.
  const std::vector<Case> cases = {
      {"the code, nothing typed", "", "", "LoginButtonDisabled", true, false},
      {"the password, nothing typed", "", "", "LoginWithPasswordButtonDisabled", true, true},
      {"the password, the password left empty", kPasswordEmail, "", "LoginWithPasswordButtonDisabled", false, true},
      {"the code, a broken address", "player@", "long-enough-1", "LoginButtonDisabled", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the typed fields end their typing: an untouched one never does.
    if (!c.email.empty()) Type("EmailInput", c.email);
    if (!c.password.empty()) Type("PasswordInput", c.password);
    ASSERT_TRUE(Find(c.button)) << "the greyed button cannot be tapped";
    Tap(c.button);
    Frames(8);
    EXPECT_EQ(Shown("InvalidEmailText"), c.emailWrong);
    EXPECT_EQ(Shown("InvalidPasswordText"), c.passwordWrong);
    EXPECT_TRUE(Shown("CvLoginView"));
    EXPECT_FALSE(Shown("CvLoginOtpView"));
    EXPECT_FALSE(Shown("CvGenericMessage")) << ShownMessage();
    EXPECT_TRUE(LastCode().empty()) << "a code was sent for a form with a wrong field";
    for (const char* field : {"EmailInput", "PasswordInput"}) Type(field, "");
  }
  EXPECT_TRUE(Account()->CvId().empty()) << "signed in from a form with a wrong field";
}

TEST_F(AccountPasswordWiringTest, ThePasswordViewsGreyedSaveTappedWithAWrongFieldShowsItsTextAndSavesNothing) {
  ArriveAtTheSettings();
  Register("first-password-1");
  TapWhenShown("CvPasswordButton");
  ASSERT_TRUE(Wait([] { return Shown("CvChangePasswordView"); }, 300));
  struct Case {
    const char* what;
    std::string current, chosen, confirm;
    bool chosenWrong, confirmWrong;
  };
  // An empty repeat counts as wrong only when it differs from the new password: with both empty
  // just the new one is marked. "short-1" typed twice matches, so its length of 7 is the only
  // error. The empty current password in the first row has no error text checked here.
  const std::vector<Case> cases = {
      {"nothing typed", "", "", "", true, false},
      {"the repeat left empty", "first-password-1", "second-password-2", "", false, true},
      {"a short new password", "first-password-1", "short-1", "short-1", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.current.empty()) Type("CurrentPasswordInput", c.current);
    if (!c.chosen.empty()) Type("NewPasswordInput", c.chosen);
    if (!c.confirm.empty()) Type("ConfirmPasswordInput", c.confirm);
    ASSERT_TRUE(Find("ChangePasswordButtonDisabled")) << "the greyed Save cannot be tapped";
    Tap("ChangePasswordButtonDisabled");
    Frames(8);
    EXPECT_EQ(Shown("InvalidNewPasswordText"), c.chosenWrong);
    EXPECT_EQ(Shown("InvalidConfirmPasswordText"), c.confirmWrong);
    EXPECT_TRUE(Shown("CvChangePasswordView"));
    EXPECT_FALSE(Shown("CvGenericMessage")) << ShownMessage();
    for (const char* field : {"CurrentPasswordInput", "NewPasswordInput", "ConfirmPasswordInput"}) Type(field, "");
  }
  // The view covers the settings, so it has to close before the logout button there can be tapped.
  TapWhenShown("CloseButton");
  ASSERT_TRUE(Wait([] { return !Shown("CvChangePasswordView"); }, 300));
  LogOut();
  // Signing in with the registered password shows that none of the refused forms reached the
  // stored one.
  EXPECT_EQ(PasswordLogin("first-password-1"), "") << "the password changed from a form with a wrong field";
}

TEST_F(AccountPasswordWiringTest,
       TheCodeEntrysGreyedSubmitTappedWithAShortCodeShowsItsTextAndTheWholeCodeStillSignsIn) {
  // The greyed Submit tapped untouched, then with part of the code: the
  // code's text each time and nothing verified; the whole code then goes on.
  const auto tapTheGreyedSubmit = [&](const char* view) {
    ASSERT_TRUE(Wait([&] { return Shown(view); })) << view << " did not open";
    ASSERT_TRUE(Wait([&] { return !LastCode().empty(); })) << "the back end sent no code";
    // Two rounds: the empty string leaves the field untouched, and the first five characters of
    // the code make an incomplete entry. The strings in the braced list live until the loop ends,
    // so the reference stays valid.
    for (const std::string& typed : {std::string(), LastCode().substr(0, 5)}) {
      SCOPED_TRACE("typed: " + std::to_string(typed.size()) + " characters");
      if (!typed.empty()) Type("OtpInput", typed);
      ASSERT_TRUE(Find("SubmitButtonDisabled")) << "the greyed Submit cannot be tapped";
      Tap("SubmitButtonDisabled");
      Frames(8);
      EXPECT_TRUE(Shown("InvalidOtpText"));
      EXPECT_TRUE(Shown(view));
      EXPECT_FALSE(Shown("CvGenericMessage")) << ShownMessage();
      EXPECT_FALSE(Shown("RegistrationCompleteView"));
    }
    // The whole code replaces the five characters, showing that the refused taps did not use up
    // the code or lock the view.
    Type("OtpInput", LastCode());
    TapWhenShown("SubmitButton");
    Complete();
  };
  ArriveAtTheSettings();
  TapWhenShown("CvLoginButton");
  ASSERT_TRUE(Wait([] { return Shown("CvRegisterView"); }, 300));
  Type("FirstNameInput", "Tarvello");
  Type("EmailInput", kPasswordEmail);
  Type("PasswordInput", "first-password-1");
  TapWhenShown("RegisterButton");
  tapTheGreyedSubmit("CvRegisterOtpView");
  // A failed ASSERT inside the lambda returns from the lambda only, so the test has to stop itself
  // here instead of going on from the wrong screen.
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(platform::backend::cvaccounts::AccountIdForEmail(*server_, kPasswordEmail).has_value());
  LogOut();
  // The second pass takes the same path through the login form, because its code view is a
  // different one from the registration's.
  OpenTheLoginForm();
  Type("EmailInput", kPasswordEmail);
  TapWhenShown("LoginButton");
  tapTheGreyedSubmit("CvLoginOtpView");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(Account()->CvId().empty()) << "the whole code did not sign in";
}

TEST_F(AccountPasswordWiringTest, TheCopiedNoteGoesAfterAWhileAndAtOnceWhenTheAccountLogsOut) {
  ArriveAtTheSettings();
  Register("first-password-1");
  // The settings must show the signed-in state before the id button is tapped, as it takes no taps
  // while signed out.
  ASSERT_TRUE(Wait([] { return Shown("CvLogoutButton"); }, 300));
  Tap("PlayfabIdButton");
  ASSERT_TRUE(Shown("PlayfabIdCopied"));
  // The note has to go by itself within 40 frames, with no further tap.
  EXPECT_TRUE(Wait([] { return !Shown("PlayfabIdCopied"); }, 40)) << "the copied note stays on the screen";

  // The first note has expired, so a second copy brings up a new one for the logout to remove.
  Tap("PlayfabIdButton");
  ASSERT_TRUE(Shown("PlayfabIdCopied"));
  LogOut();
  EXPECT_FALSE(Shown("PlayfabIdCopied")) << "the note names an id that is gone";
  EXPECT_EQ(UiDriver::TextOf("PlayfabIdText"), "Login to get your User ID!");
}

}  // namespace
