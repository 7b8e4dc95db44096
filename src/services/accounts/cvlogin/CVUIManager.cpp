/*
 * Shows the account popups by screen type, taking each view from the registered ones or building
 * it on first request. The manager outlives scene loads and points its canvas at the new main
 * camera after each scene change. ShowPopup lists the view it activates, the back key goes to the
 * last one listed, and a closing view comes off the list through RemovePopupFromShown, which drops
 * the background panel with the last view. The loader shares the game's back-key lock, so views
 * refuse to close while it is up.
 */
#include "services/accounts/cvlogin/CVUIManager.h"

#include <algorithm>
#include <string>

#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "services/accounts/cvlogin/CVUIView.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"

namespace Corvane::Games::CvLogin {

using Vessik::Core::Dependency::DependencyResolver;

// A function-local static, so a builder can be registered before any manager exists; the map does
// not belong to one manager.
std::map<CvLoginScreen, CVUIManager::ViewBuilder>& CVUIManager::Builders() {
  static std::map<CvLoginScreen, ViewBuilder> builders;
  return builders;
}

void CVUIManager::SetViewBuilder(CvLoginScreen type, ViewBuilder build) { Builders()[type] = std::move(build); }

void CVUIManager::ResetForTests() {
  Singleton::ResetForTests();
  Builders().clear();
}

void CVUIManager::Awake() {
  Singleton::Awake();
  // A second manager stops here: it neither outlives its scene nor registers views.
  if (Me() != this) return;
  engine::DontDestroyOnLoad(gameObject());
  Init();
}

void CVUIManager::OnEnable() {
  engine::SceneManager::activeSceneChanged() +=
      engine::Delegate<engine::Scene&, engine::Scene&>::Bind(this, &CVUIManager::OnActiveSceneChanged);
}

void CVUIManager::OnDisable() {
  engine::SceneManager::activeSceneChanged() -=
      engine::Delegate<engine::Scene&, engine::Scene&>::Bind(this, &CVUIManager::OnActiveSceneChanged);
}

void CVUIManager::OnActiveSceneChanged(engine::Scene& /*from*/, engine::Scene& /*to*/) { InitCamera(); }

void CVUIManager::Init() {
  if (!gameDataWrapper) gameDataWrapper = DependencyResolver::Resolve<IGameDataWrapper>();
  // Register deactivates each placed view, which ShowPopup relies on: it takes an active view for
  // one already shown.
  for (const auto& view : availablePopups)
    if (view) Register(view.get());
  InitCamera();
}

void CVUIManager::Register(CVUIView* view) {
  view->gameObject()->SetActive(false);
  dictCVEventPopup[view->cvPopupType] = view;
}

// An overlay canvas draws without one; a camera canvas follows the scene's.
void CVUIManager::InitCamera() {
  if (myCanvas) myCanvas->set_worldCamera(engine::Camera::main());
}

void CVUIManager::ShowPopup(CvLoginScreen type, std::function<void()> onDone) {
  CVUIView* view = GetPopUp(type);
  if (!view) {
    // Nothing to show: the dim panel would stand alone over the game, with
    // no view to close it.
    engine::Log::Error("The account layer has no view for screen " + std::to_string(static_cast<int>(type)), "CvLogin");
    return;
  }
  SetBGpanel(true);
  // A view that is already up keeps the onDone it was first shown with and is not listed twice;
  // the new onDone is dropped.
  if (view->IsGameobjectActive()) return;
  // The newest view on top of the layer, the loader in front of it.
  view->transform()->SetAsLastSibling();
  if (loaderObj) loaderObj->transform()->SetAsLastSibling();
  view->ShowPopup(std::move(onDone));
  shownCVPopups.push_back(view);
}

CVUIView* CVUIManager::GetPopUp(CvLoginScreen type) {
  auto it = dictCVEventPopup.find(type);
  if (it != dictCVEventPopup.end() && it->second) return it->second;
  auto build = Builders().find(type);
  if (build == Builders().end() || !build->second) return nullptr;
  engine::Transform* parent = myCanvas ? myCanvas->gameObject()->transform() : gameObject()->transform();
  CVUIView* view = build->second(parent);
  if (!view) return nullptr;
  // Set before Register, which files the view under this field; otherwise the next request for the
  // type could miss it and build a second view.
  view->cvPopupType = type;
  availablePopups.emplace_back(view);
  Register(view);
  // The loader stays in front of every view.
  if (loaderObj) loaderObj->transform()->SetAsLastSibling();
  return view;
}

// True says that a view took the key, not that it closed: the view's OnClose may refuse.
bool CVUIManager::OnBack() {
  if (shownCVPopups.empty()) return false;
  shownCVPopups.back()->OnPressedBackBtn();
  return true;
}

bool CVUIManager::OnClose() {
  if (shownCVPopups.empty()) return false;
  CVUIView* top = shownCVPopups.back();
  if (!top->OnClose()) return false;
  // With an exit animation the view is still playing here but leaves the list at once; the removal
  // in DisablePopup then finds nothing to erase.
  RemovePopupFromShown(top);
  return true;
}

void CVUIManager::RemovePopupFromShown(CVUIView* view) {
  std::erase(shownCVPopups, view);
  if (shownCVPopups.empty()) SetBGpanel(false);
}

void CVUIManager::SetActiveLoader(bool on) {
  // Without a loader the back-key lock is left alone too, so the key is not locked with nothing on
  // screen to show why.
  if (!loaderObj) return;
  if (!gameDataWrapper) gameDataWrapper = DependencyResolver::Resolve<IGameDataWrapper>();
  if (on) loaderObj->transform()->SetAsLastSibling();
  if (gameDataWrapper) gameDataWrapper->set_IsBackBtnDisabled(on);
  loaderObj->SetActive(on);
}

void CVUIManager::SetBGpanel(bool on) {
  if (bgPanelObj) bgPanelObj->SetActive(on);
}

}  // namespace Corvane::Games::CvLogin
