/*
 * Takes a one-time code from the entry to the back end and acts on the answer. Typing is mirrored
 * into the boxes, the end of typing picks which submit button shows, and a submit goes through the
 * virtual ResolveVerifyOTP to the register or login request. A good reply stops the countdown,
 * opens the finished-registration screen and clears the entered data through a static event. The
 * static referenceId ties a verification to the code last sent, and resentOtpTicker holds the
 * countdown's id, with -1 for none. Reply and timer callbacks hold a Ref and check it, because the
 * view may be gone by then.
 */
#include "services/accounts/cvlogin/screens/OtpViews.h"

#include "core/cvlogin/AccountSignals.h"
#include "core/net/ServerTime.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "core/signals/SignalManager.h"
#include "core/timing/Ticker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"
#include "services/accounts/cvlogin/screens/CvLoginClient.h"
#include "services/accounts/cvlogin/screens/LoginForms.h"
#include "services/accounts/cvlogin/screens/LoginPanel.h"
#include "services/accounts/cvlogin/screens/MessagePopups.h"
#include "services/accounts/cvlogin/views/RegistrationCompleteView.h"

namespace Corvane::Games::CvLogin {

namespace {

using Corvane::Core::Automation::Scheduling::TickerParameter;
using Corvane::Core::Automation::Scheduling::Timer;
using Corvane::Engine::Utilities::ServerTime;
using screens_detail::Loader;
using screens_detail::ReadBody;
using screens_detail::SetShown;

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement that contains the pattern is not
  // replaced again. The pattern must not be empty, or the loop would not end.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

void CorvaneOtpVerification::Awake() {
  for (const auto& box : txtOtpList)
    if (box) {
      // The boxes just display the code; typing goes into txtEnterOtp.
      box->set_interactable(false);
      box->onValueChanged.RemoveAllListeners();
    }
  if (btnSubmit) {
    btnSubmit->onClick.RemoveAllListeners();
    btnSubmit->onClick.AddListener(engine::Delegate<>::Bind(this, &CorvaneOtpVerification::OnSubmitButtonClick));
  }
  // The greyed twin stands where Submit is while the code is short: its tap
  // says so, where it would otherwise go unanswered.
  if (btnSubmitDisabled) {
    btnSubmitDisabled->onClick.RemoveAllListeners();
    btnSubmitDisabled->onClick.AddListener(
        engine::Delegate<>::Bind(this, &CorvaneOtpVerification::OnSubmitButtonClick));
  }
  if (btnResendOtp) {
    btnResendOtp->onClick.RemoveAllListeners();
    btnResendOtp->onClick.AddListener(engine::Delegate<>::Bind(this, &CorvaneOtpVerification::OnResendOtpButtonClick));
  }
  if (txtEnterOtp) {
    txtEnterOtp->onValueChanged.RemoveAllListeners();
    txtEnterOtp->onValueChanged.AddListener(
        engine::Delegate<const std::string&>::Bind(this, &CorvaneOtpVerification::OnEnterOtpValueChanged));
    txtEnterOtp->onEndEdit.RemoveAllListeners();
    txtEnterOtp->onEndEdit.AddListener(
        engine::Delegate<const std::string&>::Bind(this, &CorvaneOtpVerification::OnOtpValueEntered));
  }
  SetShown(btnSubmit.get(), false);
  SetShown(btnSubmitDisabled.get(), true);
  EnableDisableWrongOtpOutline(false);
  // The event is static and outlives the view, so OnDestroy takes off the same object and method
  // pair.
  CorvaneLoginParentView::clearAllEnteredData +=
      engine::Delegate<>::Bind(this, &CorvaneOtpVerification::ClearAllEnteredData);
}

void CorvaneOtpVerification::OnEnable() {
  CVUIView::OnEnable();
  const std::string email = CvLoginClient()->EnteredEmailID();
  if (txtEmail) txtEmail->set_text(email);
  SetShown(txtInvalidOtp.get(), false);
  // A countdown for the same address is left alone when the player returns; another address, or an
  // id of -1, starts one. The id stays set when a countdown runs out by itself, so coming back to
  // that address afterwards does not begin a new wait.
  if (emailIdEnteredPreviously != email || resentOtpTicker == -1) StartResendTickerTimer();
}

void CorvaneOtpVerification::OnDisable() {
  CVUIView::OnDisable();
  // Kept for the comparison in the next OnEnable.
  emailIdEnteredPreviously = CvLoginClient()->EnteredEmailID();
}

void CorvaneOtpVerification::OnDestroy() {
  StopResendTickerTimer();
  CorvaneLoginParentView::clearAllEnteredData -=
      engine::Delegate<>::Bind(this, &CorvaneOtpVerification::ClearAllEnteredData);
}

void CorvaneOtpVerification::OnEnterOtpValueChanged(const std::string& code) {
  SetShown(txtInvalidOtp.get(), false);
  // Box i shows character i and the boxes past the end are emptied: "123" fills the first three of
  // six and blanks the rest. Sizes count bytes, so this suits single-byte characters such as
  // digits.
  for (size_t i = 0; i < txtOtpList.size(); ++i)
    if (engine::ui::InputField* box = txtOtpList[i].get())
      box->set_text(i < code.size() ? code.substr(i, 1) : std::string());
  // The last character takes the focus off the entry. The submit buttons are not switched here but
  // in OnOtpValueEntered, which listens for the end of the edit.
  if (code.size() == kOtpLength && txtEnterOtp && txtEnterOtp->isFocused()) txtEnterOtp->DeactivateInputField();
  // A refused code's outline lasts until the next change to the entry.
  EnableDisableWrongOtpOutline(false);
}

void CorvaneOtpVerification::OnOtpValueEntered(const std::string& code) {
  // "12345" has size 5, so the invalid text and the greyed twin show; "123456" has size 6 and
  // brings up Submit.
  const bool full = code.size() == kOtpLength;
  SetShown(txtInvalidOtp.get(), !full);
  SetShown(btnSubmit.get(), full);
  SetShown(btnSubmitDisabled.get(), !full);
}

void CorvaneOtpVerification::OnSubmitButtonClick() {
  screens_detail::Tap(*this);
  // The code itself is never logged.
  const std::string code = txtEnterOtp ? txtEnterOtp->text() : std::string();
  engine::Log::Info("Otp Entered  : " + std::to_string(code.size()) + " characters");
  // A code never typed into never ends its typing, so the tap is the first
  // moment it can be judged; an empty code is as short as a partial one.
  if (code.size() < kOtpLength) {
    engine::Log::Info("Please enter Full Otp");
    SetShown(txtInvalidOtp.get(), true);
    return;
  }
  // Raised before the request so that it covers the wait. It comes down in the reply handler, or
  // in StopWhenOffline when ResolveVerifyOTP finds no connection.
  Loader(true);
  ResolveVerifyOTP(code);
}

void CorvaneOtpVerification::OnResendOtpButtonClick() {
  screens_detail::Tap(*this);
  for (const auto& box : txtOtpList)
    if (box) box->SetTextWithoutNotify("");
  if (StopWhenOffline()) return;
  Loader(true);
  // The callback holds a Ref instead of a bare this: the reply may arrive after the view is
  // destroyed, and is then dropped.
  CvLoginClient()->SendLoginOtp(CvLoginClient()->EnteredEmailID(),
                                [at = engine::Ref<CorvaneOtpVerification>(this)](bool ok, const std::string& result) {
                                  if (auto* view = at.get()) view->OnResendOtpResponse(ok, result);
                                });
}

void CorvaneOtpVerification::OnResendOtpResponse(bool success, const std::string& result) {
  Loader(false);
  engine::Log::Info(std::string("API:: OnResendOtpResponse > success  : ") + TrueFalse(success));
  engine::JsonNode body;
  // A reply marked successful whose body cannot be read is treated as a failure. No countdown
  // starts on this path, so the player can ask again at once.
  if (!success || !ReadBody(result, body)) {
    engine::Log::Info("API:: OnResendOtpResponse > error");
    ShowErrorMessage(result);
    return;
  }
  // The new id replaces the old one for both views and for the client; the next verification is
  // sent with it.
  referenceId = body["referenceId"].Value();
  CvLoginClient()->set_ReferenceId(referenceId);
  StartResendTickerTimer();
}

// With "{0}:{1:00}" and 65 seconds left, the minutes are 1 and the seconds 5, which gives "1:05";
// "{1}" in place of "{1:00}" would give "1:5". A negative count is shown as zero.
std::string CorvaneOtpVerification::ResendLabel(long long secondsLeft) {
  if (secondsLeft < 0) secondsLeft = 0;
  const engine::TimeSpan left = engine::TimeSpan::FromSeconds(static_cast<double>(secondsLeft));
  // Without the game's wrapper the key itself serves as the format, so a plain text with the
  // placeholders works too.
  std::string format =
      gameDataWrapper ? gameDataWrapper->GetLocalizedData(locaKeyForResendOTPWithTimer) : locaKeyForResendOTPWithTimer;
  std::string seconds = std::to_string(left.Seconds());
  format = ReplaceAll(std::move(format), "{1:00}", seconds.size() < 2 ? "0" + seconds : seconds);
  format = ReplaceAll(std::move(format), "{0}", std::to_string(left.Minutes()));
  return ReplaceAll(std::move(format), "{1}", seconds);
}

// Locks the resend button and fades its label to half opacity for the length of the wait; the
// second callback below undoes both.
void CorvaneOtpVerification::StartResendTickerTimer() {
  if (txtResendOtp) {
    engine::Color c = txtResendOtp->color();
    c.a = 0.5f;
    txtResendOtp->set_color(c);
  }
  if (btnResendOtp) btnResendOtp->set_interactable(false);
  int duration = kDefaultResendSeconds;
  // The default holds just while fbData is null; otherwise the record's value is taken as it is.
  if (fbData) duration = fbData->CvLoginData().CvLoginOTPResendDuration();
  // Set here so that the label is right before the first tick arrives.
  if (txtResendOtp) txtResendOtp->set_text(ResendLabel(duration));
  // One reading of the clock gives both the start and the end, so the span between them is exactly
  // the duration.
  const engine::DateTime now = ServerTime::OptionBasedTime();
  TickerParameter ticker(
      now.AddSeconds(duration),
      [at = engine::Ref<CorvaneOtpVerification>(this)](engine::TimeSpan left, float) {
        CorvaneOtpVerification* view = at.get();
        // The cast drops the fraction: 59.9 seconds left are shown as 59.
        if (view && view->txtResendOtp)
          view->txtResendOtp->set_text(view->ResendLabel(static_cast<long long>(left.TotalSeconds())));
      },
      [at = engine::Ref<CorvaneOtpVerification>(this)] {
        CorvaneOtpVerification* view = at.get();
        if (!view) return;
        if (view->btnResendOtp) view->btnResendOtp->set_interactable(true);
        if (view->txtResendOtp) {
          engine::Color c = view->txtResendOtp->color();
          c.a = 1.0f;
          view->txtResendOtp->set_color(c);
          view->txtResendOtp->set_text(view->gameDataWrapper
                                           ? view->gameDataWrapper->GetLocalizedData(view->locaKeyForResendOTP)
                                           : view->locaKeyForResendOTP);
        }
      });
  ticker.startTime = now;
  ticker.tag = "resendOtpTimer";
  // Without a Timer nothing is scheduled and resentOtpTicker keeps its earlier value.
  if (Timer* timer = Timer::Me()) resentOtpTicker = timer->Schedule(ticker);
}

void CorvaneOtpVerification::StopResendTickerTimer() {
  // An id of -1 means there is nothing to remove, so repeated calls do no more.
  if (resentOtpTicker == -1) return;
  if (Timer* timer = Vessik::Engine::Singleton::Singleton<Timer>::Me()) timer->Remove(resentOtpTicker);
  // The button and label stay as they are; with the id at -1 the next OnEnable starts a fresh
  // countdown.
  resentOtpTicker = -1;
}

void CorvaneOtpVerification::EnableDisableWrongOtpOutline(bool on) {
  for (const auto& outline : imgWrongOtp)
    if (outline) outline->set_enabled(on);
}

// Runs through the static event, so any part of the module can reset the view. It puts the submit
// buttons back as Awake left them, and clearing referenceId clears it for both views at once.
void CorvaneOtpVerification::ClearAllEnteredData() {
  if (txtEnterOtp) txtEnterOtp->set_text("");
  StopResendTickerTimer();
  referenceId.clear();
  SetShown(btnSubmit.get(), false);
  SetShown(btnSubmitDisabled.get(), true);
}

void CorvaneOtpVerification::OnBackButtonClick() {
  if (CVUIManager* manager = CVUIManager::Me()) {
    // When the manager refuses to close, the player stays on this view and no form is opened.
    if (!manager->OnClose()) return;
    manager->ShowPopup(verifyForRegister ? CvLoginScreen::Register : CvLoginScreen::Login, nullptr);
  }
}

void CorvaneOtpVerification::OnCloseButtonClick() {
  // openView may be unset, and the tap then does nothing.
  if (CorvaneLoginParentView::openView) CorvaneLoginParentView::openView(CvLoginScreen::None);
}

void CorvaneOtpVerification::BackTo(CvLoginScreen form) {
  screens_detail::Tap(*this);
  screens_detail::CloseAndOpen(*this, form);
}

void CorvaneOtpVerification::OnVerifyFailed(const std::string& result) {
  // The typed code is left in place for correction; the outline goes with the next edit.
  EnableDisableWrongOtpOutline(true);
  ShowErrorMessage(result);
}

// ---- registration code ----------------------------------------------------

void CorvaneRegisterOtpVerification::ResolveVerifyOTP(const std::string& otp) {
  if (StopWhenOffline()) return;
  CvLoginClient()->VerifyOtp(referenceId, otp,
                             [at = engine::Ref<CorvaneRegisterOtpVerification>(this)](bool ok, const std::string& r) {
                               if (auto* view = at.get()) view->OnVerifyRegisterOtpResponse(ok, r);
                             });
}

void CorvaneRegisterOtpVerification::OnVerifyRegisterOtpResponse(bool success, const std::string& result) {
  Loader(false);
  engine::Log::Info(std::string("API:: OnVerifyRegisterOtpResponse > success  : ") + TrueFalse(success));
  engine::JsonNode body;
  if (!success || !ReadBody(result, body)) {
    engine::Log::Info("OnVerifyRegisterOtpResponse  > Error");
    OnVerifyFailed(result);
    return;
  }
  // The code has been accepted, so the wait for another one ends before the screen changes.
  StopResendTickerTimer();
  // The back end says whether this account's first-login reward is still due.
  RegistrationCompleteView::NoteVerifyReply(result);
  // The account is kept when the player confirms the finished registration.
  if (screens_detail::CloseAndOpen(*this, CvLoginScreen::RegistrationSucceed))
    CorvaneLoginParentView::clearAllEnteredData.Invoke();
}

void CorvaneRegisterOtpVerification::OnPressedBackBtn() { BackTo(CvLoginScreen::Register); }

// ---- login code -----------------------------------------------------------

void CorvaneLoginOtpVerification::ResolveVerifyOTP(const std::string& otp) {
  if (StopWhenOffline()) return;
  CvLoginClient()->VerifyLoginOtp(referenceId, otp,
                                  [at = engine::Ref<CorvaneLoginOtpVerification>(this)](bool ok, const std::string& r) {
                                    if (auto* view = at.get()) view->OnVerifyLoginOtpResponse(ok, r);
                                  });
}

// On success stores the account on the client, then tells the rest of the game, then changes the
// screen. On failure nothing is stored and the view stays open with the outline and the error.
void CorvaneLoginOtpVerification::OnVerifyLoginOtpResponse(bool success, const std::string& result) {
  Loader(false);
  engine::Log::Info(std::string("API:: OnVerifyLoginOtpResponse > success  : ") + TrueFalse(success));
  engine::JsonNode body;
  if (!success || !ReadBody(result, body)) {
    engine::Log::Info("API:: OnVerifyLoginOtpResponse  > Error");
    OnVerifyFailed(result);
    return;
  }
  StopResendTickerTimer();
  std::shared_ptr<ICvLoginClient> client = CvLoginClient();
  const std::string cvid = body["cvid"].Value();
  client->set_CvId(cvid);
  // The address typed for the request becomes the account's address here, after the back end has
  // accepted the code.
  client->set_EmailId(client->EnteredEmailID());
  client->set_RefreshToken(body["refresh_token"].Value());
  client->set_AccessToken(body["access_token"].Value());
  client->set_XsollaAccessToken(body["xsolla_access_token"].Value());
  client->set_TokenType(body["token_type"].Value());
  client->set_SetCvIdToPlayfabPlayerData(true);
  client->set_tempCVID(cvid);
  // Noted before the finished-registration screen is opened below, so that the reply is already
  // there when it shows.
  RegistrationCompleteView::NoteVerifyReply(result);
  // Fired after the setters, so that a listener reading the account finds the new values.
  // CVLoginButtonHandler::CheckAndSetButton is one that runs on this signal.
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me().Fire(
      Corvane::Games::Signals::CvLoginSuccessSignal{});
  // The entered data is cleared once the next screen has opened; if the change is refused, it
  // stays.
  if (screens_detail::CloseAndOpen(*this, CvLoginScreen::RegistrationSucceed))
    CorvaneLoginParentView::clearAllEnteredData.Invoke();
}

void CorvaneLoginOtpVerification::OnPressedBackBtn() { BackTo(CvLoginScreen::Login); }

}  // namespace Corvane::Games::CvLogin
