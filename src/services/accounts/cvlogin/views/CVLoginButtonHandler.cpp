/*
 * Decides which account buttons show and whether they can be tapped, and handles their taps.
 * CheckAndSetButton gathers the state from the remote configuration, the game's wrapper, the
 * connection and the stored account, and SetUIForButtons applies it. It runs on enable, on a
 * successful login and after a logout. Login and change password share an online check before they
 * open a popup, while logout first asks for confirmation.
 */
#include "services/accounts/cvlogin/views/CVLoginButtonHandler.h"

#include "core/cvlogin/AccountSignals.h"
#include "core/cvlogin/CvLoginHandler.h"
#include "core/cvlogin/DIManager.h"
#include "core/net/NetworkUtility.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"
#include "services/accounts/cvlogin/screens/LoginPanel.h"

namespace Corvane::Games::CvLogin {

using Vessik::Core::Dependency::DependencyResolver;
using Vessik::Engine::Utilities::NetworkUtility;

namespace {
Vessik::Core::SignalSystem::SignalManager& ButtonsHub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}
}  // namespace

void CVLoginButtonHandler::Awake() {
  // The result may still be null here; Wrapper() tries again on later use.
  gameDataWrapper = DependencyResolver::Resolve<IGameDataWrapper>();
  DIManager::Register();
}

// The game registers its side when its scene object is made, which may come
// after the buttons: a missing port is looked up again when it is needed.
IGameDataWrapper* CVLoginButtonHandler::Wrapper() {
  if (!gameDataWrapper) gameDataWrapper = DependencyResolver::Resolve<IGameDataWrapper>();
  return gameDataWrapper.get();
}

void CVLoginButtonHandler::OnEnable() {
  if (loginBtn) loginBtn->onClick.AddListener(engine::Delegate<>::Bind(this, &CVLoginButtonHandler::OnClickedLogIn));
  if (logOutBtn) logOutBtn->onClick.AddListener(engine::Delegate<>::Bind(this, &CVLoginButtonHandler::OnClickedLogOut));
  if (changePasswordBtn)
    changePasswordBtn->onClick.AddListener(
        engine::Delegate<>::Bind(this, &CVLoginButtonHandler::OnClickedChangePassword));
  ButtonsHub().SubscribeSignal<Corvane::Games::Signals::CvLoginSuccessSignal>(this,
                                                                              &CVLoginButtonHandler::CheckAndSetButton);
  // A login signalled while the component was disabled did not reach it, so the state is read
  // afresh.
  CheckAndSetButton();
}

// Takes off exactly what OnEnable added, by binding the same object and methods; listeners that
// others put on the buttons stay. A listener added there needs its removal here, or it would pile
// up with each enable.
void CVLoginButtonHandler::OnDisable() {
  if (loginBtn) loginBtn->onClick.RemoveListener(engine::Delegate<>::Bind(this, &CVLoginButtonHandler::OnClickedLogIn));
  if (logOutBtn)
    logOutBtn->onClick.RemoveListener(engine::Delegate<>::Bind(this, &CVLoginButtonHandler::OnClickedLogOut));
  if (changePasswordBtn)
    changePasswordBtn->onClick.RemoveListener(
        engine::Delegate<>::Bind(this, &CVLoginButtonHandler::OnClickedChangePassword));
  ButtonsHub().UnsubscribeSignal<Corvane::Games::Signals::CvLoginSuccessSignal>(
      this, &CVLoginButtonHandler::CheckAndSetButton);
}

void CVLoginButtonHandler::CheckAndSetButton() {
  std::shared_ptr<CVLoginFirebaseDataHandler> config = DependencyResolver::Resolve<CVLoginFirebaseDataHandler>();
  IGameDataWrapper* game = Wrapper();
  // The order guards the pointers: config and game are tested before they are used. Being offline
  // hides the buttons as well. Past the early return game is known to be non-null, which the last
  // line relies on.
  const bool offered =
      config && config->CvLoginData().IsActive() && game && game->IsOldUser() && NetworkUtility::IsInternetConnection();
  if (!offered) {
    if (loginBtn) loginBtn->gameObject()->SetActive(false);
    if (logOutBtn) logOutBtn->gameObject()->SetActive(false);
    if (changePasswordBtn) changePasswordBtn->gameObject()->SetActive(false);
    return;
  }
  // Stays false when no login handler is registered. This check also writes: with an id of "abc"
  // but an empty access token, the id is cleared and the login button is shown.
  bool loggedIn = false;
  if (std::shared_ptr<CvLoginHandler> login = DependencyResolver::Resolve<CvLoginHandler>()) {
    // An account without its tokens cannot be used: it counts as logged out.
    if (login->AccessToken().empty() || login->TokenType().empty()) login->set_CvId("");
    loggedIn = !login->CvId().empty();
  }
  SetUIForButtons(loggedIn, game->CanEnableCVLogOutButton());
}

// Login is shown against the other two, and canEnable governs all three. Logged in with canEnable
// false, logout and change password are visible but cannot be tapped and carry the disabled
// sprite.
void CVLoginButtonHandler::SetUIForButtons(bool isLoggedIn, bool canEnable) {
  if (loginBtn) {
    loginBtn->gameObject()->SetActive(!isLoggedIn);
    loginBtn->set_interactable(canEnable);
  }
  if (logOutBtn) {
    logOutBtn->gameObject()->SetActive(isLoggedIn);
    logOutBtn->set_interactable(canEnable);
  }
  if (changePasswordBtn) {
    changePasswordBtn->gameObject()->SetActive(isLoggedIn);
    changePasswordBtn->set_interactable(canEnable);
  }
  if (logOutImg) logOutImg->set_sprite(canEnable ? logOutEnableState : disabledState);
  if (logInImg) logInImg->set_sprite(canEnable ? logInEnabledState : disabledState);
  // Change password has no enabled sprite of its own here and shares the logout button's.
  if (changePasswordImg) changePasswordImg->set_sprite(canEnable ? logOutEnableState : disabledState);
}

// Returns the manager when the tap may go on and null when it must stop. The tap sound plays in
// either case, and offline the no-internet popup has already been opened.
CVUIManager* CVLoginButtonHandler::TappedWhileOnline() {
  if (IGameDataWrapper* game = Wrapper()) game->PlayTapSFX();
  CVUIManager* manager = CVUIManager::Me();
  if (!manager) return nullptr;
  if (!NetworkUtility::IsInternetConnection()) {
    manager->SetActiveLoader(false);
    manager->ShowPopup(CvLoginScreen::NoInternet, nullptr);
    return nullptr;
  }
  return manager;
}

void CVLoginButtonHandler::OnClickedLogIn() {
  CVUIManager* manager = TappedWhileOnline();
  if (!manager) return;
  manager->ShowPopup(CvLoginScreen::Register, nullptr);
  // Comes after ShowPopup, so a view that subscribes while it is being opened is cleared too. The
  // code views also drop their countdown and reference id on this event.
  CorvaneLoginParentView::clearAllEnteredData.Invoke();
}

void CVLoginButtonHandler::OnClickedChangePassword() {
  if (CVUIManager* manager = TappedWhileOnline()) manager->ShowPopup(CvLoginScreen::ChangePassword, nullptr);
}

void CVLoginButtonHandler::OnClickedLogOut() {
  IGameDataWrapper* game = Wrapper();
  // The confirmation is shown by the game's wrapper, so without it there is no logout.
  if (!game) return;
  game->PlayTapSFX();
  // The player may answer after this component is gone. The logout and its signal still go ahead
  // then, and just the button refresh is skipped.
  engine::Ref<CVLoginButtonHandler> self(this);
  game->ShowConfirmationPopup([self] {
    // Every token goes with the id: a logged-out device keeps nothing that
    // would let the next player act as the account.
    if (std::shared_ptr<CvLoginHandler> login = DependencyResolver::Resolve<CvLoginHandler>()) login->Logout();
    // Fired after Logout, so listeners find the account already cleared. The buttons subscribe to
    // the login signal alone, hence the direct call that follows.
    ButtonsHub().Fire<Corvane::Games::Signals::CVSLoggedOut>();
    if (CVLoginButtonHandler* buttons = self.get()) buttons->CheckAndSetButton();
  });
}

}  // namespace Corvane::Games::CvLogin
