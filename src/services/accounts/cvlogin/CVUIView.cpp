#include "services/accounts/cvlogin/CVUIView.h"

#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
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

void CVUIView::Unsubscribe() {
  if (backBtn) backBtn->onClick.RemoveListener(engine::Delegate<>::Bind(this, &CVUIView::OnPressedBackBtn));
  if (closeBtn) closeBtn->onClick.RemoveListener(engine::Delegate<>::Bind(this, &CVUIView::OnPressedCloseBtn));
}

void CVUIView::OnPressedBackBtn() {
  if (gameDataWrapper) gameDataWrapper->PlayTapSFX();
  OnClose();
}

void CVUIView::OnPressedCloseBtn() {
  if (gameDataWrapper) gameDataWrapper->PlayTapSFX();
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
  if (auto done = std::move(onClosePopUp)) {
    onClosePopUp = nullptr;
    done();
  }
}

bool CVUIView::OnClose() {
  if (!IsGameobjectActive()) return false;
  if (gameDataWrapper && gameDataWrapper->IsBackBtnDisabled()) return false;
  // TODO(screens): the exit animation ("Out") when an animator is set.
  DisablePopup();
  return true;
}

}  // namespace Corvane::Games::CvLogin
