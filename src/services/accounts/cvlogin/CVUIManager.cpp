#include "services/accounts/cvlogin/CVUIManager.h"

#include <algorithm>

#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/GameObject.h"
#include "services/accounts/cvlogin/CVUIView.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"

namespace Corvane::Games::CvLogin {

using Vessik::Core::Dependency::DependencyResolver;

void CVUIManager::Awake() {
  Singleton::Awake();
  if (Me() == this) Init();
}

void CVUIManager::Init() {
  dictCVEventPopup.clear();
  for (const auto& view : availablePopups)
    if (view) dictCVEventPopup[view->cvPopupType] = view.get();
  InitCamera();
}

void CVUIManager::InitCamera() {}

void CVUIManager::ShowPopup(CvLoginScreen type, std::function<void()> onDone) {
  SetBGpanel(true);
  CVUIView* view = GetPopUp(type);
  if (!view || view->IsGameobjectActive()) return;
  view->ShowPopup(std::move(onDone));
  shownCVPopups.push_back(view);
}

CVUIView* CVUIManager::GetPopUp(CvLoginScreen type) {
  auto it = dictCVEventPopup.find(type);
  return it == dictCVEventPopup.end() ? nullptr : it->second;
}

bool CVUIManager::OnBack() {
  if (shownCVPopups.empty()) return false;
  shownCVPopups.back()->OnPressedBackBtn();
  return true;
}

bool CVUIManager::OnClose() {
  if (shownCVPopups.empty()) return false;
  CVUIView* top = shownCVPopups.back();
  if (!top->OnClose()) return false;
  RemovePopupFromShown(top);
  return true;
}

void CVUIManager::RemovePopupFromShown(CVUIView* view) {
  std::erase(shownCVPopups, view);
  if (shownCVPopups.empty()) SetBGpanel(false);
}

void CVUIManager::SetActiveLoader(bool on) {
  if (!loaderObj) return;
  if (!gameDataWrapper) gameDataWrapper = DependencyResolver::Resolve<IGameDataWrapper>();
  if (gameDataWrapper) gameDataWrapper->set_IsBackBtnDisabled(on);
  loaderObj->SetActive(on);
}

void CVUIManager::SetBGpanel(bool on) {
  if (bgPanelObj) bgPanelObj->SetActive(on);
}

}  // namespace Corvane::Games::CvLogin
