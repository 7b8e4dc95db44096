/*
 * Gives the event's screens one way to open and close: enabling binds the canvas to the camera,
 * and both the back key and the close button go through OnBack, which refuses or leads to the
 * close.
 */
#include "events/vored/ui/VoredEventUIView.h"

#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "events/vored/ui/VoredEventUiManager.h"

namespace events::vored::ui {

void VoredEventUIView::OnEnable() { InitCam(); }

void VoredEventUIView::InitCam() {
  if (!canvas) canvas = engine::Ref<engine::ui::Canvas>(GetComponent<engine::ui::Canvas>());
  engine::ui::Canvas* own = canvas.get();
  if (!own) return;
  // Looked up at each opening, since the main camera may have changed; without one, the canvas
  // keeps its current camera.
  if (engine::Camera* main = engine::Camera::main()) own->set_worldCamera(main);
}

void VoredEventUIView::DisablePopup() {
  // Removed before the callback runs, so a screen opened by it is listed after this one has gone.
  VoredEventUiManager::Instance().RemovePopupFromShown(this);
  if (engine::GameObject* go = gameObject()) go->SetActive(false);
  // Taken out first: the callback may open this screen again with a new one.
  std::function<void()> then = std::exchange(onClosePopUp, nullptr);
  if (then) then();
}

bool VoredEventUIView::OnBack() {
  if (!IsGameobjectActive() || MenuSystem::isBackDisabled) return false;
  if (popupAnimator) return LeaveThroughExitClip();
  DisablePopup();
  return true;
}

void VoredEventUIView::OnPressedCloseBtn() {
  PlayTap();
  OnBack();
}

}  // namespace events::vored::ui
