/*
 * Runs a self-contained set of account screens, from the row of sign-in choices through an options
 * popup to a panel that swaps its forms, and adds a two-choice logout popup. Control goes down by
 * activating objects: the row activates the popup, the popup activates the panel, and enabling the
 * panel opens the register form. News comes back up through events: the panel's closing event
 * reaches the popup, which raises its own for the row. The row keeps a flag from those events to
 * decide whether it may reappear. Event subscriptions are made in OnEnable and undone in
 * OnDisable, so a disabled listener is not called.
 */
#include "services/accounts/cvlogin/screens/LoginPanel.h"

#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "core/cvlogin/AccountSignals.h"
#include "core/net/NetworkUtility.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/screens/LoginForms.h"
#include "services/accounts/cvlogin/screens/MessagePopups.h"
#include "services/accounts/cvlogin/screens/OtpViews.h"

namespace Corvane::Games::CvLogin {

namespace {

using screens_detail::SetShown;

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Replaces whatever the button already had, so binding again cannot make one tap run twice;
// listeners added from code elsewhere before this call are dropped too. A button that is not
// assigned is skipped, so a layout may leave some out.
template <class T>
void Bind(const engine::Ref<engine::ui::Button>& button, T* target, void (T::*method)()) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(engine::Delegate<>::Bind(target, method));
}

Vessik::Core::SignalSystem::SignalManager& Hub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}

}  // namespace

// ---- the embedded panel ---------------------------------------------------

void CorvaneLoginParentView::OnEnable() {
  // Each time the panel is enabled it starts on the register form, whichever screen it was left
  // on. openView is static and shared, so the module expects one enabled panel at a time: a second
  // would replace the first's function, and disabling either would empty it.
  OpenLoginView(CvLoginScreen::Register);
  openView = [at = engine::Ref<CorvaneLoginParentView>(this)](CvLoginScreen screen) {
    if (CorvaneLoginParentView* panel = at.get()) panel->OpenLoginView(screen);
  };
}

// Callers must test openView before using it, since calling an empty std::function throws.
void CorvaneLoginParentView::OnDisable() { openView = nullptr; }

// Hides all four views first, then shows the one for the screen, so two forms are never left up
// together. The screen is recorded even when the panel has no view for it, which would leave the
// panel active but blank; Holds answers that question beforehand.
void CorvaneLoginParentView::OpenLoginView(CvLoginScreen screen) {
  currentLoginScreen = screen;
  SetShown(corvaneLoginView.get(), false);
  SetShown(corvaneLoginOtpVerification.get(), false);
  SetShown(corvaneLoginRegisterView.get(), false);
  SetShown(registrationCompleteView.get(), false);
  switch (screen) {
    case CvLoginScreen::None:
      // None closes the panel itself. Its object goes off before the event, so listeners already
      // find the panel closed, and the entered data is wiped last.
      gameObject()->SetActive(false);
      OnClosingViewEvent.Invoke();
      clearAllEnteredData.Invoke();
      break;
    case CvLoginScreen::Register:
      SetShown(corvaneLoginRegisterView.get(), true);
      break;
    case CvLoginScreen::VerifyRegisterOtp:
    case CvLoginScreen::VerifyLoginOtp:
      SetShown(corvaneLoginOtpVerification.get(), true);
      // One view serves both code screens, so it has to be told which code it is checking: true
      // for the register code, false for the login code.
      if (corvaneLoginOtpVerification)
        corvaneLoginOtpVerification->SetOtpVerificationFor(screen == CvLoginScreen::VerifyRegisterOtp);
      break;
    case CvLoginScreen::Login:
      SetShown(corvaneLoginView.get(), true);
      break;
    case CvLoginScreen::RegistrationSucceed:
      SetShown(registrationCompleteView.get(), true);
      break;
    default:
      break;
  }
}

bool CorvaneLoginParentView::Holds(CvLoginScreen screen) const {
  switch (screen) {
    case CvLoginScreen::Register:
      return static_cast<bool>(corvaneLoginRegisterView);
    case CvLoginScreen::Login:
      return static_cast<bool>(corvaneLoginView);
    case CvLoginScreen::VerifyRegisterOtp:
    case CvLoginScreen::VerifyLoginOtp:
      return static_cast<bool>(corvaneLoginOtpVerification);
    case CvLoginScreen::RegistrationSucceed:
      return static_cast<bool>(registrationCompleteView);
    default:
      return false;
  }
}

// Unlike OpenLoginView(None), this keeps what was typed in the forms and leaves currentLoginScreen
// as it was; OnEnable resets the screen when the panel next comes up.
void CorvaneLoginParentView::CloseCVLoginView() {
  gameObject()->SetActive(false);
  OnClosingViewEvent.Invoke();
}

void CorvaneLoginParentView::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

// The checks run from the topmost layer down, and one press undoes one layer at most. A visible
// loader swallows the key, so a running request cannot be backed out of. An open message popup is
// closed next, and the form under it stays.
void CorvaneLoginParentView::OnBackKey() {
  LoginPopupView* popup = loginPopupView.get();
  if (popup && popup->LoadingActivity() && popup->LoadingActivity()->activeInHierarchy()) return;
  // The account layer's own popups over the panel take the key first.
  if (CVUIManager* manager = CVUIManager::Me(); manager && !manager->shownCVPopups.empty()) return;
  if (popup && popup->genericMessage() && popup->genericMessage()->IsGameobjectActive()) {
    popup->genericMessage()->gameObject()->SetActive(false);
    return;
  }
  if (popup && popup->noInternet() && popup->noInternet()->IsGameobjectActive()) {
    popup->noInternet()->gameObject()->SetActive(false);
    return;
  }
  // Steps back along the path that led here. From the login code screen, three presses go to
  // Login, then Register, then close the panel.
  switch (currentLoginScreen) {
    case CvLoginScreen::Register:
      OpenLoginView(CvLoginScreen::None);
      break;
    case CvLoginScreen::VerifyRegisterOtp:
    case CvLoginScreen::Login:
      OpenLoginView(CvLoginScreen::Register);
      break;
    case CvLoginScreen::VerifyLoginOtp:
      OpenLoginView(CvLoginScreen::Login);
      break;
    case CvLoginScreen::RegistrationSucceed:
      if (registrationCompleteView) registrationCompleteView->OnPressedBackBtn();
      break;
    default:
      break;
  }
}

// ---- the login options popup ----------------------------------------------

void LoginPopupView::Awake() {
  Bind(btnClose, this, &LoginPopupView::OnCloseButtonClick);
  Bind(btnLoginWithFacebook, this, &LoginPopupView::OnFacebookLoginButtonClick);
  Bind(btnLoginWithApple, this, &LoginPopupView::OnAppleLoginButtonClick);
  Bind(btnLoginWithCorvane, this, &LoginPopupView::OnCorvaneLoginButtonClick);
  CheckLoginStatus();
}

// The Corvane button is the one choice offered here. The Facebook texts are still kept opposite to
// each other: when signed in, the log-out text is on and the login text off.
void LoginPopupView::CheckLoginStatus() {
  SetShown(btnLoginWithCorvane.get(), true);
  SetShown(btnLoginWithFacebook.get(), false);
  SetShown(btnLoginWithApple.get(), false);
  const bool facebook = contracts::Get<contracts::Social>().IsLoggedIn();
  Show(txtLoginWithFacebook.get(), !facebook);
  Show(txtLogOutWithFacebook.get(), facebook);
}

void LoginPopupView::OnEnable() {
  if (CorvaneLoginParentView* panel = corvaneLoginParentView.get()) {
    panel->OnClosingViewEvent += engine::Delegate<>::Bind(this, &LoginPopupView::OnCVLoginClosed);
    // Switched off directly rather than through OpenLoginView(None), so no closing event is raised
    // and entered data is not cleared by this step.
    panel->gameObject()->SetActive(false);
  }
}

void LoginPopupView::OnDisable() {
  if (CorvaneLoginParentView* panel = corvaneLoginParentView.get())
    panel->OnClosingViewEvent -= engine::Delegate<>::Bind(this, &LoginPopupView::OnCVLoginClosed);
  // Taken down with the popup, so it is not still up when the popup is opened again.
  if (noInternetPopup) noInternetPopup->gameObject()->SetActive(false);
}

// The loader covers the connection check and goes off on both outcomes; offline, ShowNoInternet
// does it. Activating the panel is enough to open a form, because its OnEnable picks the register
// one. Without a panel no opened event is raised, so the row's flag stays unchanged.
void LoginPopupView::OnCorvaneLoginButtonClick() {
  Show(loader.get(), true);
  if (!Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection()) {
    ShowNoInternet();
    return;
  }
  // The panel comes up on the register form; the loader is for requests.
  Show(loader.get(), false);
  if (CorvaneLoginParentView* panel = corvaneLoginParentView.get()) {
    panel->gameObject()->SetActive(true);
    OnCVLoginViewOpenedEvent.Invoke();
  }
}

void LoginPopupView::ShowNoInternet() {
  Show(loader.get(), false);
  if (noInternetPopup) noInternetPopup->Show([] { engine::Log::Info("Tapped No Internet Close on button"); });
}

void LoginPopupView::OnCloseButtonClick() {
  gameObject()->SetActive(false);
  Show(loginParentView.get(), true);
  OnClosingPopupViewEvent.Invoke();
}

void LoginPopupView::OnCVLoginClosed() { OnCVLoginViewClosedEvent.Invoke(); }

// Hides the panel without its closing event, so it raises the popup's closed event itself;
// otherwise the row would go on believing the panel is open.
void LoginPopupView::OnCVLoginCompleted() {
  if (CorvaneLoginParentView* panel = corvaneLoginParentView.get()) {
    panel->gameObject()->SetActive(false);
    OnCVLoginViewClosedEvent.Invoke();
  }
}

// ---- the row of sign-in choices -------------------------------------------

void LoginButtonsView::Awake() {
  Bind(playAsGuest, this, &LoginButtonsView::OnClickPlayAsGuest);
  Bind(loginWithCV, this, &LoginButtonsView::OnClickLoginWithCV);
  Bind(loginWithFacebook, this, &LoginButtonsView::OnClickLoginWithFacebook);
  Bind(loginWithApple, this, &LoginButtonsView::OnClickLoginWithApple);
  Bind(saveProgressButton, this, &LoginButtonsView::OnSaveProgressButtonClick);
}

void LoginButtonsView::Start() { SetLoginButtons(); }

// Leaves the guest and CV buttons as the layout has them.
void LoginButtonsView::SetLoginButtons() {
  SetShown(saveProgressButton.get(), true);
  SetShown(loginWithApple.get(), false);
  SetShown(loginWithFacebook.get(), false);
}

void LoginButtonsView::OnEnable() {
  Hub().SubscribeSignal<Corvane::Games::Signals::CvLoginSuccessSignal>(
      engine::Delegate<>::Bind(this, &LoginButtonsView::CvLoginSuccessSignalListener));
  if (LoginPopupView* popup = loginPopupView.get()) {
    popup->OnCVLoginViewClosedEvent +=
        engine::Delegate<>::Bind(this, &LoginButtonsView::CVLoginViewClosedEventListener);
    popup->OnCVLoginViewOpenedEvent += engine::Delegate<>::Bind(this, &LoginButtonsView::CVLoginViewOpenedEvent);
    popup->OnClosingPopupViewEvent += engine::Delegate<>::Bind(this, &LoginButtonsView::LoginViewClosedEventListener);
  }
}

void LoginButtonsView::OnDisable() {
  // Removal relies on a delegate built from the same object and method as in OnEnable, so the two
  // lists must be changed together.
  Hub().UnsubscribeSignal<Corvane::Games::Signals::CvLoginSuccessSignal>(
      engine::Delegate<>::Bind(this, &LoginButtonsView::CvLoginSuccessSignalListener));
  if (LoginPopupView* popup = loginPopupView.get()) {
    popup->OnCVLoginViewClosedEvent -=
        engine::Delegate<>::Bind(this, &LoginButtonsView::CVLoginViewClosedEventListener);
    popup->OnCVLoginViewOpenedEvent -= engine::Delegate<>::Bind(this, &LoginButtonsView::CVLoginViewOpenedEvent);
    popup->OnClosingPopupViewEvent -= engine::Delegate<>::Bind(this, &LoginButtonsView::LoginViewClosedEventListener);
  }
}

// This class turns the loading object on but never off; whoever finishes the chosen action has to
// do that.
void LoginButtonsView::HideRowShowLoading() {
  Show(loginButtonsParentObj.get(), false);
  Show(loadingViewPortObj.get(), true);
}

void LoginButtonsView::OnClickPlayAsGuest() {
  engine::Log::Info("[Play] On click Play button");
  HideRowShowLoading();
}

void LoginButtonsView::OnClickLoginWithCV() { HideRowShowLoading(); }
void LoginButtonsView::OnClickLoginWithFacebook() { HideRowShowLoading(); }
void LoginButtonsView::OnClickLoginWithApple() { HideRowShowLoading(); }

void LoginButtonsView::OnSaveProgressButtonClick() {
  Hub().Fire(Corvane::Games::Signals::OpenLoginInWithPopup{});
  if (loginPopupView) loginPopupView->gameObject()->SetActive(true);
  Show(loginButtonsParentObj.get(), false);
}

void LoginButtonsView::CVLoginViewOpenedEvent() { isCvLoginVisible = true; }
void LoginButtonsView::CVLoginViewClosedEventListener() { isCvLoginVisible = false; }
// The row returns when the options popup closes, unless the panel was last reported open. For
// example, closing the panel sets the flag to false, and closing the popup after that shows the
// row.
void LoginButtonsView::LoginViewClosedEventListener() { Show(loginButtonsParentObj.get(), !isCvLoginVisible); }
void LoginButtonsView::CvLoginSuccessSignalListener() { Show(loginButtonsParentObj.get(), false); }

// ---- the logout popup -----------------------------------------------------

void LogoutPopupView::Show(std::function<void()> affirmativeAction, std::function<void()> negativeAction) {
  const auto bind = [this](const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, action = std::move(action)] {
      if (action) action();
      Hide();
    });
  };
  bind(affirmativeButton, affirmativeAction);
  bind(negativeButton, negativeAction);
  bind(closeButton, negativeAction);
  gameObject()->SetActive(true);
}

void LogoutPopupView::Hide() { gameObject()->SetActive(false); }

}  // namespace Corvane::Games::CvLogin
