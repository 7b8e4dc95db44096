/*
 * Drives the register, login and password forms: it judges the typed text, shows either a live
 * button or its greyed twin, sends the request and acts on the reply. Registering and signing in
 * by code are chains in which one reply handler starts the next request and the last swaps the
 * form for the code entry. The password sign-in stores the account and opens the completion
 * screen. Replies reach a view through an engine::Ref, so a view that has gone is skipped. The
 * forms share the loader and the static clearAllEnteredData event, which empties the subscribed
 * ones.
 */
#include "services/accounts/cvlogin/screens/LoginForms.h"

#include <regex>

#include "core/cvlogin/AccountSignals.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"
#include "services/accounts/cvlogin/screens/CvLoginClient.h"
#include "services/accounts/cvlogin/screens/LoginPanel.h"
#include "services/accounts/cvlogin/screens/MessagePopups.h"
#include "services/accounts/cvlogin/screens/OtpViews.h"
#include "services/accounts/cvlogin/views/RegistrationCompleteView.h"

namespace Corvane::Games::CvLogin {

namespace {

// Counts the UTF-16 units of a UTF-8 text, the unit in which the length limits below are given.
// Continuation bytes (10xxxxxx) add nothing, a lead byte from 0xF0 up adds 2 for its surrogate
// pair, and other bytes add 1. So an accented e (C3 A9) gives 1, while an emoji (F0 9F 98 80)
// gives 2.
size_t Utf16Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) == 0x80) continue;
    n += c >= 0xF0 ? 2 : 1;
  }
  return n;
}

// An unset field reads as empty text, so it is judged as if nothing had been typed. The result is
// a reference, so copy it when the text must outlast a change of the field.
const std::string& FieldText(const engine::Ref<engine::ui::InputField>& field) {
  static const std::string kEmpty;
  return field ? field->text() : kEmpty;
}

void Empty(const engine::Ref<engine::ui::InputField>& field) {
  if (field) field->set_text("");
}

// Falls back to the key itself when the view has no wrapper to look it up with.
std::string Localized(CVUIView& view, const std::string& key) {
  if (view.gameDataWrapper) return view.gameDataWrapper->GetLocalizedData(key);
  return key;
}

}  // namespace

namespace screens_detail {

// Accepts only an object whose resData is itself an object, and hands out that inner object. On
// failure body stays untouched, so callers must test the result before they read a field.
bool ReadBody(const std::string& result, engine::JsonNode& body) {
  engine::JsonNode reply;
  if (!engine::JsonNode::TryParse(result, reply) || !reply.IsObject() || !reply["resData"].IsObject()) {
    engine::Log::Warning("[CvLogin] the account back end's reply does not read as one");
    return false;
  }
  body = reply["resData"];
  return true;
}

void Loader(bool on) {
  // Without a manager there is no loader to switch, and the call does nothing.
  if (CVUIManager* manager = CVUIManager::Me()) manager->SetActiveLoader(on);
}

// Takes null, so callers can pass a part that the form does not have. It switches the part's whole
// game object, not the component alone.
void SetShown(engine::Component* part, bool on) {
  if (part) part->gameObject()->SetActive(on);
}

void Tap(CVUIView& view) {
  if (view.gameDataWrapper) view.gameDataWrapper->PlayTapSFX();
}

// Closes view and opens next in its place, and returns whether view closed. True does not promise
// that next is showing: without a panel that holds it and without a manager, the view closes and
// nothing opens.
bool CloseAndOpen(CVUIView& view, CvLoginScreen next) {
  // A form inside the login options' panel moves on inside the panel when
  // the panel has that screen.
  if (auto* panel = view.gameObject()->GetComponentInParent<CorvaneLoginParentView>(true);
      panel && panel->Holds(next)) {
    if (!view.OnClose()) return false;
    panel->OpenLoginView(next);
    return true;
  }
  CVUIManager* manager = CVUIManager::Me();
  // A view that refuses to close opens nothing over itself: the back key
  // would otherwise stack the two forms over each other without end.
  if (!view.OnClose()) return false;
  if (manager) {
    // The closed view leaves the manager's shown list first, so ShowPopup does not find it there.
    manager->RemovePopupFromShown(&view);
    manager->ShowPopup(next, nullptr);
  }
  return true;
}

}  // namespace screens_detail

using screens_detail::Loader;
using screens_detail::ReadBody;
using screens_detail::SetShown;

// Needs at least 4 UTF-16 units: "abc" counts 3 and fails, "abcd" passes. Two emoji count 4 and
// pass as well, and spaces count like other characters.
bool IsValidFirstName(const std::string& name) { return Utf16Length(name) > 3; }

bool IsValidEmail(const std::string& email) {
  static const std::regex pattern(
      R"((?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?))",
      std::regex::ECMAScript | std::regex::icase);
  std::string_view text = email;
  // One line break at the end is forgiven; regex_match must cover the whole text and would refuse
  // it otherwise.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  return std::regex_match(text.begin(), text.end(), pattern);
}

// Needs at least 8 UTF-16 units and sets no rule on which characters they are. The register, login
// and new-password checks share this limit.
bool IsValidPassword(const std::string& password) { return Utf16Length(password) > 7; }

void OpenRegisterForm() {
  if (StopWhenOffline()) return;
  CVUIManager* manager = CVUIManager::Me();
  if (!manager) {
    engine::Log::Warning("[CvLogin] the account screens are not on this scene");
    return;
  }
  manager->ShowPopup(CvLoginScreen::Register, nullptr);
  // Sent after ShowPopup, so a form that subscribes while it is being shown is emptied as well.
  CorvaneLoginParentView::clearAllEnteredData.Invoke();
}

// ---- register form -------------------------------------------------------

void CorvaneLoginRegisterView::Awake() {
  if (registerButton) {
    // Earlier listeners are dropped first, so one tap runs the handler once.
    registerButton->onClick.RemoveAllListeners();
    registerButton->onClick.AddListener(
        engine::Delegate<>::Bind(this, &CorvaneLoginRegisterView::OnRegisterButtonClick));
  }
  // The greyed twin stands where the button is while a field is wrong: its
  // tap says which field, where it would otherwise go unanswered.
  if (registerDisabledButton) {
    registerDisabledButton->onClick.RemoveAllListeners();
    registerDisabledButton->onClick.AddListener(
        engine::Delegate<>::Bind(this, &CorvaneLoginRegisterView::OnRegisterButtonClick));
  }
  if (clickToLoginButton) {
    clickToLoginButton->onClick.RemoveAllListeners();
    clickToLoginButton->onClick.AddListener(
        engine::Delegate<>::Bind(this, &CorvaneLoginRegisterView::OnClickToLoginButtonClick));
  }
  if (rememberMeToggle) {
    rememberMeToggle->onValueChanged.RemoveAllListeners();
    rememberMeToggle->onValueChanged.AddListener(
        engine::Delegate<bool>::Bind(this, &CorvaneLoginRegisterView::OnToggleClicked));
  }
  // The three fields can share both handlers because each handler judges the whole form and does
  // not need to know which field changed.
  for (auto* field : {nameInputField.get(), emailInputField.get(), passwordInputField.get()})
    if (field) {
      field->onEndEdit.AddListener(
          engine::Delegate<const std::string&>::Bind(this, &CorvaneLoginRegisterView::OnEditComplete));
      field->onValueChanged.AddListener(
          engine::Delegate<const std::string&>::Bind(this, &CorvaneLoginRegisterView::OnFieldValueChanged));
    }
  // The event is static and outlives the view, so OnDestroy must remove this same binding;
  // otherwise a later Invoke would call into a destroyed form.
  CorvaneLoginParentView::clearAllEnteredData +=
      engine::Delegate<>::Bind(this, &CorvaneLoginRegisterView::ClearAllEnteredData);
}

void CorvaneLoginRegisterView::OnEnable() {
  CVUIView::OnEnable();
  HideInvalidText();
  // The form starts with the greyed twin each time it is enabled, whatever the fields still hold;
  // the next change of a field judges them again.
  SetShown(registerButton.get(), false);
  SetShown(registerDisabledButton.get(), true);
}

void CorvaneLoginRegisterView::OnDestroy() {
  // Fired while this view is still subscribed, so its own fields are emptied along with those of
  // the other subscribed forms.
  CorvaneLoginParentView::clearAllEnteredData.Invoke();
  CorvaneLoginParentView::clearAllEnteredData -=
      engine::Delegate<>::Bind(this, &CorvaneLoginRegisterView::ClearAllEnteredData);
}

bool CorvaneLoginRegisterView::AllFieldsValid() const {
  return IsValidFirstName(FieldText(nameInputField)) && IsValidEmail(FieldText(emailInputField)) &&
         IsValidPassword(FieldText(passwordInputField));
}

// Swaps only the buttons while the player types. The texts that name a wrong field wait for
// OnEditComplete, so a half-typed address is not marked at each key.
void CorvaneLoginRegisterView::OnFieldValueChanged(const std::string& /*text*/) {
  const bool all = AllFieldsValid();
  SetShown(registerButton.get(), all);
  SetShown(registerDisabledButton.get(), !all);
}

void CorvaneLoginRegisterView::OnEditComplete(const std::string& /*text*/) {
  const std::string& name = FieldText(nameInputField);
  const std::string& email = FieldText(emailInputField);
  const std::string& password = FieldText(passwordInputField);
  const bool nameOk = IsValidFirstName(name), emailOk = IsValidEmail(email), passwordOk = IsValidPassword(password);
  // Only the outcomes are logged, not the entries; keep it so, as one of them is a password.
  engine::Log::Info("isNameEnteredValid  : " + std::string(nameOk ? "True" : "False") + " >>> isEmailValid  : " +
                    (emailOk ? "True" : "False") + " >>> isPasswordEnteredValid  : " + (passwordOk ? "True" : "False"));
  const bool all = nameOk && emailOk && passwordOk;
  SetShown(registerButton.get(), all);
  SetShown(registerDisabledButton.get(), !all);
  HideInvalidText();
  // An empty field gets no message here, since the player may simply not have reached it yet. With
  // "abc" as the name and the other two fields empty, only the name is marked.
  SetShown(invalidNameText.get(), !name.empty() && !nameOk);
  SetShown(invalidEmailText.get(), !email.empty() && !emailOk);
  SetShown(invalidPasswordText.get(), !password.empty() && !passwordOk);
}

void CorvaneLoginRegisterView::ShowInvalidFields() {
  SetShown(invalidNameText.get(), !IsValidFirstName(FieldText(nameInputField)));
  SetShown(invalidEmailText.get(), !IsValidEmail(FieldText(emailInputField)));
  SetShown(invalidPasswordText.get(), !IsValidPassword(FieldText(passwordInputField)));
}

// Serves the live button and its greyed twin alike, so it judges the fields itself and does not
// rely on which of the two was tapped.
void CorvaneLoginRegisterView::OnRegisterButtonClick() {
  screens_detail::Tap(*this);
  // A field never typed into never ends its typing, so the tap is the first
  // moment its text can be judged; an empty field is as wrong as a short one.
  if (!AllFieldsValid()) {
    ShowInvalidFields();
    return;
  }
  // Copied because the answer comes later: InvokeRegisterAPI then registers the entries that were
  // judged here, even if the fields have changed.
  nameEntered = FieldText(nameInputField);
  emailEntered = FieldText(emailInputField);
  passwordEntered = FieldText(passwordInputField);
  Loader(true);
  if (StopWhenOffline()) return;
  // The Ref tells the reply whether the view still exists. A bare this could dangle if the form
  // were destroyed while the request runs.
  CvLoginClient()->VerifyPlayer(emailEntered,
                                [at = engine::Ref<CorvaneLoginRegisterView>(this)](bool ok, const std::string& result) {
                                  if (auto* view = at.get()) view->OnPlayerVerificationResponse(ok, result);
                                });
}

void CorvaneLoginRegisterView::OnPlayerVerificationResponse(bool isSuccess, const std::string& result) {
  engine::Log::Info(std::string("OnPlayerVerificationResponse > isSuccess ") + (isSuccess ? "True" : "False"));
  engine::JsonNode body;
  if (!isSuccess || !ReadBody(result, body)) {
    Loader(false);
    ShowErrorMessage(result);
    return;
  }
  // A false register means that the address has no account yet, so the chain goes on with the
  // loader still up. A true one ends it with a message, as there is nothing to register.
  if (!body["register"].AsBool()) {
    InvokeRegisterAPI();
    return;
  }
  Loader(false);
  ShowMessage(Localized(*this, locaKeyForErrorMessage));
}

void CorvaneLoginRegisterView::InvokeRegisterAPI() {
  CvLoginClient()->RegisterPlayer(
      nameEntered, emailEntered, passwordEntered,
      [at = engine::Ref<CorvaneLoginRegisterView>(this)](bool ok, const std::string& result) {
        if (auto* view = at.get()) view->OnRegisterPlayerResponse(ok, result);
      });
}

void CorvaneLoginRegisterView::OnRegisterPlayerResponse(bool success, const std::string& result) {
  engine::Log::Info(std::string("OnRegisterPlayerResponse > success  : ") + (success ? "True" : "False"));
  engine::JsonNode body;
  if (!success || !ReadBody(result, body)) {
    Loader(false);
    ShowErrorMessage(result);
    return;
  }
  std::shared_ptr<ICvLoginClient> client = CvLoginClient();
  // The id goes to tempCVID and not to CvId, because the address still has to be confirmed with
  // the code requested below.
  client->set_tempCVID(body["CVID"].Value());
  client->set_RefreshToken(body["refresh_token"].Value());
  client->set_AccessToken(body["access_token"].Value());
  client->set_TokenType(body["token_type"].Value());
  client->set_XsollaAccessToken(body["xsolla_access_token"].Value());
  client->set_PlayerName(FieldText(nameInputField));
  client->SendOtp(FieldText(emailInputField),
                  [at = engine::Ref<CorvaneLoginRegisterView>(this)](bool ok, const std::string& reply) {
                    if (auto* view = at.get()) view->OnRegisterOtpResponse(ok, reply);
                  });
}

namespace {

// A code went to the typed address: its reference id is kept for the code
// entry (and the next resend), and the address until the code is verified.
void KeepSentCode(const engine::JsonNode& body, const std::string& typedEmail) {
  std::shared_ptr<ICvLoginClient> client = CvLoginClient();
  // One id is kept in two places, the client's saved value and the static of
  // CorvaneOtpVerification. They must be set together, or the two would name different codes.
  const std::string referenceId = body["referenceId"].Value();
  client->set_ReferenceId(referenceId);
  CorvaneOtpVerification::referenceId = referenceId;
  client->set_EnteredEmailID(typedEmail);
}

}  // namespace

void CorvaneLoginRegisterView::OnRegisterOtpResponse(bool success, const std::string& result) {
  // The register chain ends here, so the loader comes down before success and failure part ways.
  Loader(false);
  engine::Log::Info(std::string("API:: SendLoginOtp > success  : ") + (success ? "True" : "False"));
  engine::JsonNode body;
  if (!success || !ReadBody(result, body)) {
    ShowErrorMessage(result);
    return;
  }
  // Runs before the form closes, while its address field can still be read.
  KeepSentCode(body, FieldText(emailInputField));
  screens_detail::CloseAndOpen(*this, CvLoginScreen::VerifyRegisterOtp);
}

void CorvaneLoginRegisterView::OnClickToLoginButtonClick() {
  screens_detail::Tap(*this);
  // Empties the subscribed forms before the switch, so the password typed here does not wait in a
  // form that is out of sight.
  CorvaneLoginParentView::clearAllEnteredData.Invoke();
  screens_detail::CloseAndOpen(*this, CvLoginScreen::Login);
}

// Sets the buttons and messages outright, so the outcome does not depend on whether emptying a
// field raises its change event.
void CorvaneLoginRegisterView::ClearAllEnteredData() {
  Empty(passwordInputField);
  Empty(emailInputField);
  Empty(nameInputField);
  HideInvalidText();
  SetShown(registerButton.get(), false);
  SetShown(registerDisabledButton.get(), true);
}

void CorvaneLoginRegisterView::HideInvalidText() {
  SetShown(invalidNameText.get(), false);
  SetShown(invalidEmailText.get(), false);
  SetShown(invalidPasswordText.get(), false);
}

void CorvaneLoginRegisterView::OnToggleClicked(bool /*on*/) { screens_detail::Tap(*this); }

void CorvaneLoginRegisterView::OnBackButtonClick() {
  // The static openView hook may be unset, and the tap then does nothing.
  if (CorvaneLoginParentView::openView) CorvaneLoginParentView::openView(CvLoginScreen::None);
}

void CorvaneLoginRegisterView::OnCloseButtonClick() {
  if (CorvaneLoginParentView::openView) CorvaneLoginParentView::openView(CvLoginScreen::None);
}

// ---- login form ----------------------------------------------------------

void CorvaneLoginView::Awake() {
  if (loginButton) {
    loginButton->onClick.RemoveAllListeners();
    loginButton->onClick.AddListener(engine::Delegate<>::Bind(this, &CorvaneLoginView::OnLoginButtonClick));
  }
  if (emailInputField) {
    emailInputField->onValueChanged.AddListener(
        engine::Delegate<const std::string&>::Bind(this, &CorvaneLoginView::OnEmailValueChanged));
    emailInputField->onEndEdit.AddListener(
        engine::Delegate<const std::string&>::Bind(this, &CorvaneLoginView::OnEditComplete));
  }
  if (rememberMeToggle) {
    rememberMeToggle->onValueChanged.RemoveAllListeners();
    rememberMeToggle->onValueChanged.AddListener(
        engine::Delegate<bool>::Bind(this, &CorvaneLoginView::OnToggleClicked));
  }
  if (passwordInputField) {
    passwordInputField->onValueChanged.AddListener(
        engine::Delegate<const std::string&>::Bind(this, &CorvaneLoginView::OnPasswordValueChanged));
    passwordInputField->onEndEdit.AddListener(
        engine::Delegate<const std::string&>::Bind(this, &CorvaneLoginView::OnPasswordEditComplete));
  }
  if (loginWithPasswordButton) {
    loginWithPasswordButton->onClick.RemoveAllListeners();
    loginWithPasswordButton->onClick.AddListener(
        engine::Delegate<>::Bind(this, &CorvaneLoginView::OnLoginWithPasswordButtonClick));
  }
  // The greyed twins stand where the buttons are while a field is wrong: their
  // tap says which field, where it would otherwise go unanswered.
  if (loginButtonDisabled) {
    // Shares the live button's handler, which judges the address again and so ends in a message
    // and not in a request.
    loginButtonDisabled->onClick.RemoveAllListeners();
    loginButtonDisabled->onClick.AddListener(engine::Delegate<>::Bind(this, &CorvaneLoginView::OnLoginButtonClick));
  }
  if (loginWithPasswordButtonDisabled) {
    loginWithPasswordButtonDisabled->onClick.RemoveAllListeners();
    loginWithPasswordButtonDisabled->onClick.AddListener(
        engine::Delegate<>::Bind(this, &CorvaneLoginView::OnLoginWithPasswordButtonClick));
  }
  // Nothing has been judged yet, so both greyed twins stand in for their buttons.
  SetShown(loginButton.get(), false);
  SetShown(loginButtonDisabled.get(), true);
  SetShown(invalidPasswordText.get(), false);
  SetShown(loginWithPasswordButton.get(), false);
  SetShown(loginWithPasswordButtonDisabled.get(), true);
  CorvaneLoginParentView::clearAllEnteredData += engine::Delegate<>::Bind(this, &CorvaneLoginView::ClearAllEnteredData);
}

void CorvaneLoginView::OnDestroy() {
  CorvaneLoginParentView::clearAllEnteredData -= engine::Delegate<>::Bind(this, &CorvaneLoginView::ClearAllEnteredData);
}

namespace {

// The password button shows while both entries are valid.
void ShowPasswordButton(CorvaneLoginView& view) {
  // Both fields are read anew, so the answer is the same whether the address or the password
  // handler asks.
  const bool ok = IsValidEmail(FieldText(view.emailInputField)) && IsValidPassword(FieldText(view.passwordInputField));
  SetShown(view.loginWithPasswordButton.get(), ok);
  SetShown(view.loginWithPasswordButtonDisabled.get(), !ok);
}

}  // namespace

// Takes the message away as soon as the player corrects the address. The password button follows
// each change, while the code button stays as it was until OnEditComplete.
void CorvaneLoginView::OnEmailValueChanged(const std::string& /*text*/) {
  SetShown(invalidEmailText.get(), false);
  ShowPasswordButton(*this);
}

// Judges the code button, which needs the address alone, and then the password button, which
// depends on the address as well. With a valid address and a password of 7 characters, the first
// is live and the second stays greyed.
void CorvaneLoginView::OnEditComplete(const std::string& /*text*/) {
  const std::string& email = FieldText(emailInputField);
  const bool ok = IsValidEmail(email);
  SetShown(invalidEmailText.get(), !ok && !email.empty());
  SetShown(loginButton.get(), ok);
  SetShown(loginButtonDisabled.get(), !ok);
  ShowPasswordButton(*this);
}

void CorvaneLoginView::OnPasswordValueChanged(const std::string& /*text*/) {
  SetShown(invalidPasswordText.get(), false);
  ShowPasswordButton(*this);
}

void CorvaneLoginView::OnPasswordEditComplete(const std::string& /*text*/) {
  const std::string& password = FieldText(passwordInputField);
  // An empty password is left unmarked, because a player who signs in by code does not need one.
  SetShown(invalidPasswordText.get(), !password.empty() && !IsValidPassword(password));
  ShowPasswordButton(*this);
}

void CorvaneLoginView::OnLoginWithPasswordButtonClick() {
  screens_detail::Tap(*this);
  // Copied because the reply handler stores emailEntered as the account's address, and the field
  // may hold something else by then.
  emailEntered = FieldText(emailInputField);
  passwordEntered = FieldText(passwordInputField);
  const bool ok = IsValidEmail(emailEntered) && IsValidPassword(passwordEntered);
  engine::Log::Info(std::string("valid  : ") + (ok ? "True" : "False"));
  // A field never typed into never ends its typing, so the tap is the first
  // moment its text can be judged; an empty field is as wrong as a short one.
  if (!ok) {
    SetShown(invalidEmailText.get(), !IsValidEmail(emailEntered));
    SetShown(invalidPasswordText.get(), !IsValidPassword(passwordEntered));
    return;
  }
  // Checked before the loader goes up, so stopping here leaves no loader over the form.
  if (StopWhenOffline()) return;
  Loader(true);
  CvLoginClient()->LoginWithPassword(emailEntered, passwordEntered,
                                     [at = engine::Ref<CorvaneLoginView>(this)](bool success, const std::string& r) {
                                       if (auto* view = at.get()) view->OnPasswordLoginResponse(success, r);
                                     });
}

// Checks the reply in full before it stores anything: without an account id or an access token no
// saved value changes. Then come the saved values, the success signal and the completion screen,
// in that order, so a listener to the signal finds the account already stored.
void CorvaneLoginView::OnPasswordLoginResponse(bool success, const std::string& result) {
  Loader(false);
  engine::Log::Info(std::string("API:: LoginWithPassword > success  : ") + (success ? "True" : "False"));
  engine::JsonNode body;
  if (!success || !ReadBody(result, body)) {
    ShowErrorMessage(result);
    return;
  }
  // The id may come under either name. cvid wins, and customer_id is read only when cvid is empty.
  std::string cvid = body["cvid"].Value();
  if (cvid.empty()) cvid = body["customer_id"].Value();
  if (cvid.empty() || body["access_token"].Value().empty()) {
    engine::Log::Warning("[CvLogin] the password sign-in's reply names no account; nothing is stored");
    ShowErrorMessage(result);
    return;
  }
  // Stored as a verified login code stores the account.
  std::shared_ptr<ICvLoginClient> client = CvLoginClient();
  client->set_EnteredEmailID(emailEntered);
  client->set_CvId(cvid);
  client->set_EmailId(emailEntered);
  client->set_RefreshToken(body["refresh_token"].Value());
  client->set_AccessToken(body["access_token"].Value());
  client->set_XsollaAccessToken(body["xsolla_access_token"].Value());
  client->set_TokenType(body["token_type"].Value());
  // The sign-in's reference is what the token refresh names.
  if (const std::string reference = body["referenceId"].Value(); !reference.empty()) client->set_ReferenceId(reference);
  client->set_SetCvIdToPlayfabPlayerData(true);
  client->set_tempCVID(cvid);
  // The completion view gets the reply before CloseAndOpen shows it, so the data is in place when
  // the view opens.
  RegistrationCompleteView::NoteVerifyReply(result);
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me().Fire(
      Corvane::Games::Signals::CvLoginSuccessSignal{});
  // The forms are emptied only when this view did close; a view that refuses keeps what the player
  // typed.
  if (screens_detail::CloseAndOpen(*this, CvLoginScreen::RegistrationSucceed))
    CorvaneLoginParentView::clearAllEnteredData.Invoke();
}

// Judges the address again even for the live button, because the field can have changed since
// typing last ended, and the greyed twin comes here too.
void CorvaneLoginView::OnLoginButtonClick() {
  screens_detail::Tap(*this);
  emailEntered = FieldText(emailInputField);
  const bool ok = IsValidEmail(emailEntered);
  engine::Log::Info(std::string("valid  : ") + (ok ? "True" : "False"));
  // The code needs only the address; the password field is left as it is.
  if (!ok) {
    SetShown(invalidEmailText.get(), true);
    return;
  }
  if (StopWhenOffline()) return;
  Loader(true);
  CvLoginClient()->VerifyPlayer(emailEntered,
                                [at = engine::Ref<CorvaneLoginView>(this)](bool success, const std::string& result) {
                                  if (auto* view = at.get()) view->OnPlayerVerificationResponse(success, result);
                                });
}

void CorvaneLoginView::OnPlayerVerificationResponse(bool isSuccess, const std::string& result) {
  engine::Log::Info(std::string("API:: OnPlayerVerificationResponse > success  : ") + (isSuccess ? "True" : "False"));
  engine::JsonNode body;
  if (!isSuccess || !ReadBody(result, body)) {
    Loader(false);
    ShowErrorMessage(result);
    return;
  }
  // The opposite of the register form's test: a login code needs an existing account, so a true
  // register goes on and a false one ends with the message. The loader stays up while the code is
  // requested.
  if (body["register"].AsBool()) {
    InvokeSendLoginOTPApi();
    return;
  }
  Loader(false);
  ShowMessage(Localized(*this, locaKeyForErrorMessage));
}

void CorvaneLoginView::InvokeSendLoginOTPApi() {
  CvLoginClient()->SendLoginOtp(emailEntered,
                                [at = engine::Ref<CorvaneLoginView>(this)](bool success, const std::string& result) {
                                  if (auto* view = at.get()) view->OnLoginOtpResponse(success, result);
                                });
}

void CorvaneLoginView::OnLoginOtpResponse(bool success, const std::string& result) {
  Loader(false);
  engine::Log::Info(std::string("API:: SendLoginOtp > success  : ") + (success ? "True" : "False"));
  engine::JsonNode body;
  if (!success || !ReadBody(result, body)) {
    ShowErrorMessage(result);
    return;
  }
  // The reference and the address are kept before the form closes, as in the register chain.
  KeepSentCode(body, FieldText(emailInputField));
  // Opens the login kind of code entry where the register form opens VerifyRegisterOtp; the client
  // has a separate verify request for each.
  screens_detail::CloseAndOpen(*this, CvLoginScreen::VerifyLoginOtp);
}

// Reached through the shared event, so another form's switch or success can empty this one as
// well. The state it leaves, with both greyed twins and no messages, is the one for empty fields.
void CorvaneLoginView::ClearAllEnteredData() {
  Empty(emailInputField);
  Empty(passwordInputField);
  SetShown(invalidEmailText.get(), false);
  SetShown(invalidPasswordText.get(), false);
  SetShown(loginButton.get(), false);
  SetShown(loginButtonDisabled.get(), true);
  SetShown(loginWithPasswordButton.get(), false);
  SetShown(loginWithPasswordButtonDisabled.get(), true);
}

void CorvaneLoginView::OnToggleClicked(bool /*on*/) { screens_detail::Tap(*this); }

// Swaps the forms through CloseAndOpen, whereas OnBackButtonClick asks the openView hook for the
// same screen.
void CorvaneLoginView::OnPressedBackBtn() {
  screens_detail::Tap(*this);
  screens_detail::CloseAndOpen(*this, CvLoginScreen::Register);
}

void CorvaneLoginView::OnBackButtonClick() {
  if (CorvaneLoginParentView::openView) CorvaneLoginParentView::openView(CvLoginScreen::Register);
}

void CorvaneLoginView::OnCloseButtonClick() {
  if (CorvaneLoginParentView::openView) CorvaneLoginParentView::openView(CvLoginScreen::None);
}

// ---- password view --------------------------------------------------------

void CorvaneChangePasswordView::Awake() {
  if (changePasswordButton) {
    changePasswordButton->onClick.RemoveAllListeners();
    changePasswordButton->onClick.AddListener(
        engine::Delegate<>::Bind(this, &CorvaneChangePasswordView::OnChangePasswordButtonClick));
  }
  // The greyed twin's tap says which field is wrong, where it went unanswered.
  if (changePasswordButtonDisabled) {
    changePasswordButtonDisabled->onClick.RemoveAllListeners();
    changePasswordButtonDisabled->onClick.AddListener(
        engine::Delegate<>::Bind(this, &CorvaneChangePasswordView::OnChangePasswordButtonClick));
  }
  // All three fields share the handlers, though only the new password and its confirmation decide
  // which button shows.
  for (auto* field : {currentPasswordInputField.get(), newPasswordInputField.get(), confirmPasswordInputField.get()})
    if (field) {
      field->onValueChanged.AddListener(
          engine::Delegate<const std::string&>::Bind(this, &CorvaneChangePasswordView::OnFieldValueChanged));
      field->onEndEdit.AddListener(
          engine::Delegate<const std::string&>::Bind(this, &CorvaneChangePasswordView::OnEditComplete));
    }
  CorvaneLoginParentView::clearAllEnteredData +=
      engine::Delegate<>::Bind(this, &CorvaneChangePasswordView::ClearAllEnteredData);
}

void CorvaneChangePasswordView::OnEnable() {
  CVUIView::OnEnable();
  // Emptied on each showing, so no password from an earlier visit is still in the fields.
  ClearAllEnteredData();
}

void CorvaneChangePasswordView::OnDestroy() {
  CorvaneLoginParentView::clearAllEnteredData -=
      engine::Delegate<>::Bind(this, &CorvaneChangePasswordView::ClearAllEnteredData);
}

// The current password is not judged, since leaving it empty is a valid choice that
// OnChangePasswordButtonClick acts on. The new one must be long enough and its confirmation
// exactly equal. The length test also keeps out two empty fields, which would otherwise match.
bool CorvaneChangePasswordView::AllFieldsValid() const {
  const std::string& chosen = FieldText(newPasswordInputField);
  return IsValidPassword(chosen) && FieldText(confirmPasswordInputField) == chosen;
}

void CorvaneChangePasswordView::OnFieldValueChanged(const std::string& /*text*/) {
  const bool ok = AllFieldsValid();
  SetShown(changePasswordButton.get(), ok);
  SetShown(changePasswordButtonDisabled.get(), !ok);
}

// Swaps the buttons by the common rule first, then sets the messages. The confirmation is only
// compared, so "abcde" typed the same way twice marks the new password as too short but not the
// confirmation.
void CorvaneChangePasswordView::OnEditComplete(const std::string& text) {
  OnFieldValueChanged(text);
  const std::string& chosen = FieldText(newPasswordInputField);
  const std::string& confirm = FieldText(confirmPasswordInputField);
  SetShown(invalidNewPasswordText.get(), !chosen.empty() && !IsValidPassword(chosen));
  SetShown(invalidConfirmPasswordText.get(), !confirm.empty() && confirm != chosen);
}

void CorvaneChangePasswordView::OnChangePasswordButtonClick() {
  screens_detail::Tap(*this);
  if (!AllFieldsValid()) {
    // An empty new password is as wrong as a short one; the current one may stay empty.
    const std::string& chosen = FieldText(newPasswordInputField);
    SetShown(invalidNewPasswordText.get(), !IsValidPassword(chosen));
    // An empty confirmation is marked here when it differs from the new password. With both fields
    // empty they are equal, so only the new password is marked.
    SetShown(invalidConfirmPasswordText.get(), FieldText(confirmPasswordInputField) != chosen);
    return;
  }
  if (StopWhenOffline()) return;
  Loader(true);
  // Copied out of the fields, because FieldText returns references and the request must carry the
  // text as it was at the tap.
  const std::string current = FieldText(currentPasswordInputField);
  const std::string chosen = FieldText(newPasswordInputField);
  auto reply = [at = engine::Ref<CorvaneChangePasswordView>(this)](bool ok, const std::string& result) {
    if (auto* view = at.get()) view->OnChangePasswordResponse(ok, result);
  };
  engine::Log::Info(std::string("API:: ") + (current.empty() ? "SetNewPassword" : "ChangePassword") + " sent");
  // An empty current password selects the request that does without it. Both requests answer to
  // the same handler, so the player sees the same ending either way.
  if (current.empty())
    CvLoginClient()->SetNewPassword(chosen, reply);
  else
    CvLoginClient()->ChangePassword(current, chosen, reply);
}

void CorvaneChangePasswordView::OnChangePasswordResponse(bool success, const std::string& result) {
  Loader(false);
  engine::Log::Info(std::string("API:: ChangePassword > success  : ") + (success ? "True" : "False"));
  engine::JsonNode body;
  if (!success || !ReadBody(result, body)) {
    ShowErrorMessage(result);
    return;
  }
  // Reached only after success; a failure leaves the entries in place for another try.
  ClearAllEnteredData();
  CVUIManager* manager = CVUIManager::Me();
  if (!OnClose()) return;
  // Taken off the shown list before the message comes up, so the manager no longer counts the
  // closed form as open.
  if (manager) manager->RemovePopupFromShown(this);
  ShowMessage(Localized(*this, locaKeyForChangedMessage));
}

// Runs on each showing, after a successful change and through the shared event, so it must work on
// a form that is already empty.
void CorvaneChangePasswordView::ClearAllEnteredData() {
  Empty(currentPasswordInputField);
  Empty(newPasswordInputField);
  Empty(confirmPasswordInputField);
  SetShown(invalidNewPasswordText.get(), false);
  SetShown(invalidConfirmPasswordText.get(), false);
  SetShown(changePasswordButton.get(), false);
  SetShown(changePasswordButtonDisabled.get(), true);
}

}  // namespace Corvane::Games::CvLogin
