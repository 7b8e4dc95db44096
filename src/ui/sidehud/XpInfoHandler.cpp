/*
 * Keeps one registered handler that creates the popup on demand, then only shows and hides it. The
 * popup's close button and the back key both end in HideInfoPopup, so the object and
 * isInfoPopupOpened change together.
 */
#include "ui/sidehud/XpInfoHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

void RegisterXpInfoMethods() {
  using engine::MethodRegistry;
  MethodRegistry::Register<XpInfoHandler>("DisplayInfoPopup", &XpInfoHandler::DisplayInfoPopup);
  MethodRegistry::Register<XpInfoHandler>("HideInfoPopup", &XpInfoHandler::HideInfoPopup);
  MethodRegistry::Register<XpInfoPopup>("HidePopup", &XpInfoPopup::HidePopup);
}

XpInfoHandler* XpInfoHandler::Instance() { return instance_.get(); }

void XpInfoHandler::ResetForTests() { instance_ = nullptr; }

void XpInfoHandler::Awake() {
  if (instance_ && instance_.get() != this) {
    // The handler registered first stays; a later one removes its whole game object, not just this
    // component.
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
}

void XpInfoHandler::OnDestroy() {
  // A duplicate destroyed in Awake also gets here and must not unregister the handler that stayed.
  if (instance_.get() == this) instance_ = nullptr;
}

void XpInfoHandler::OnApplicationQuit() {
  if (instance_.get() == this) instance_ = nullptr;
}

void XpInfoHandler::DisplayInfoPopup() {
  if (!infoPopup) infoPopup = engine::Instantiate(XP_INFO_POPUP_NAME);
  // Leaves the flag untouched when creation fails; the next call tries again.
  if (!infoPopup) return;
  infoPopup->SetActive(true);
  isInfoPopupOpened = true;
}

void XpInfoHandler::HideInfoPopup() {
  if (infoPopup) infoPopup->SetActive(false);
  isInfoPopupOpened = false;
}

bool XpInfoHandler::OnBack() {
  // Asks the object itself rather than the flag whether the popup is showing.
  if (!infoPopup || !infoPopup->activeSelf()) return false;
  HideInfoPopup();
  return true;
}

void XpInfoPopup::Awake() {
  if (auto* canvas = GetComponent<engine::ui::Canvas>()) canvas->set_worldCamera(engine::Camera::main());
}

void XpInfoPopup::HidePopup() {
  if (XpInfoHandler* handler = XpInfoHandler::Instance()) handler->HideInfoPopup();
}
