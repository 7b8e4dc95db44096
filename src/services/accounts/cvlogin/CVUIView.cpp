/*
 * Carries a popup view from show to close. ShowPopup stores the closing action and activates the
 * object, and enabling it resolves the ports and hooks up the buttons. Both buttons end in
 * OnClose, which goes to DisablePopup directly or by way of the exit animation. The game's
 * back-key lock is what keeps a second close out while that animation runs.
 */
#include "services/accounts/cvlogin/CVUIView.h"

#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"

namespace Corvane::Games::CvLogin {

using Vessik::Core::Dependency::DependencyResolver;

void CVUIView::OnEnable() {
  if (!gameDataWrapper) gameDataWrapper = DependencyResolver::Resolve<IGameDataWrapper>();
  if (!fbData) fbData = DependencyResolver::Resolve<CVLoginFirebaseDataHandler>();
  Subscribe();
}

void CVUIView::OnDisable() { Unsubscribe(); }

void CVUIView::Subscribe() {
  if (backBtn) backBtn->onClick.AddListener(engine::Delegate<>::Bind(this, &CVUIView::OnPressedBackBtn));
  if (closeBtn) closeBtn->onClick.AddListener(engine::Delegate<>::Bind(this, &CVUIView::OnPressedCloseBtn));
}

// Bound to the same object and methods as in Subscribe, so each enable and disable pair leaves no
// listener behind and a view shown again answers a press once.
void CVUIView::Unsubscribe() {
  if (backBtn) backBtn->onClick.RemoveListener(engine::Delegate<>::Bind(this, &CVUIView::OnPressedBackBtn));
  if (closeBtn) closeBtn->onClick.RemoveListener(engine::Delegate<>::Bind(this, &CVUIView::OnPressedCloseBtn));
}

IGameDataWrapper* CVUIView::Wrapper() {
  if (!gameDataWrapper) gameDataWrapper = DependencyResolver::Resolve<IGameDataWrapper>();
  return gameDataWrapper.get();
}

void CVUIView::OnPressedBackBtn() {
  if (IGameDataWrapper* port = Wrapper()) port->PlayTapSFX();
  OnClose();
}

void CVUIView::OnPressedCloseBtn() {
  if (IGameDataWrapper* port = Wrapper()) port->PlayTapSFX();
  OnClose();
}

bool CVUIView::IsGameobjectActive() { return gameObject()->activeSelf(); }

void CVUIView::ShowPopup(std::function<void()> onDone) {
  onClosePopUp = std::move(onDone);
  gameObject()->SetActive(true);
}

void CVUIView::DisablePopup() {
  if (CVUIManager* manager = CVUIManager::Me()) manager->RemovePopupFromShown(this);
  gameObject()->SetActive(false);
  // The action is taken out and the field cleared before it runs, with the view already inactive.
  // It may therefore show this same view again, and the new action it stores is kept.
  if (auto done = std::move(onClosePopUp)) {
    onClosePopUp = nullptr;
    done();
  }
}

bool CVUIView::OnClose() {
  if (!IsGameobjectActive()) return false;
  IGameDataWrapper* port = Wrapper();
  if (port && port->IsBackBtnDisabled()) return false;
  if (animator)
    StartCoroutine(PlayExitAnimation());
  else
    DisablePopup();
  // True means the close has begun; with an animator the view may still be on screen.
  return true;
}

engine::Routine CVUIView::PlayExitAnimation() {
  if (IGameDataWrapper* port = Wrapper()) port->set_IsBackBtnDisabled(true);
  if (engine::Animator* out = animator.get()) {
    out->SetTrigger("Out");
    // Leaves the animator a frame to act on the trigger, so the loop does not read the progress of
    // the state before it. A normalizedTime of 0.5 is halfway through the state and 1.0 its end.
    co_yield engine::WaitForEndOfFrame{};
    while (animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f) co_yield nullptr;
    co_yield engine::WaitForEndOfFrame{};
  }
  // Lifted before the view goes down: its object's end stops this routine.
  if (IGameDataWrapper* port = Wrapper()) port->set_IsBackBtnDisabled(false);
  DisablePopup();
}

}  // namespace Corvane::Games::CvLogin
