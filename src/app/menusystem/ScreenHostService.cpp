/*
 * Passes the contract's calls on to a MenuSystem, which host() looks up again for each call that
 * needs the object. Without one, commands to it do nothing and currentStateID answers 0. The
 * timer, connection, back-key and demo-level calls go to statics or a free function, so they don't
 * depend on a live host.
 */
#include "app/menusystem/ScreenHostService.h"

#include <memory>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemDetail.h"
#include "engine/core/Engine.h"

ScreenHostService::ScreenHostService(MenuSystem* host) : own_(host != nullptr), host_(host) {}

// A service built for one host never turns to instance(), even once host_ is empty, so it can't
// act on a later host.
MenuSystem* ScreenHostService::host() { return own_ ? host_.get() : MenuSystem::instance(); }

int ScreenHostService::currentStateID() {
  MenuSystem* h = host();
  return h ? static_cast<int>(h->currentStateID) : 0;
}

void ScreenHostService::StartStateTransition() {
  if (MenuSystem* h = host()) h->StartStateTransition();
}

void ScreenHostService::HideCloud() {
  if (MenuSystem* h = host()) menusystem_detail::SetShownWithParent(h->cloudObject.get(), false);
}

void ScreenHostService::SetCloudTrigger(const std::string& trigger) {
  MenuSystem* h = host();
  if (h && h->cloudAnimator) h->cloudAnimator->SetTrigger(trigger);
}

void ScreenHostService::CloudStateTransition(int stateIndex) {
  if (MenuSystem* h = host()) h->CloudStateTransition(stateIndex);
}

void ScreenHostService::set_switchingMaps(bool value) {
  if (MenuSystem* h = host()) h->switchingMaps = value;
}

void ScreenHostService::EnableMainMenuHud(bool enable) {
  if (MenuSystem* h = host()) h->EnableMainMenuHud(enable);
}

void ScreenHostService::set_gameTimer(float seconds) { MenuSystem::gameTimer = seconds; }

std::optional<bool> ScreenHostService::CheckInternetConnection() { return MenuSystem::CheckInternetConnection(); }

bool ScreenHostService::isOnlinePlayer() { return MenuSystem::isOnlinePlayer; }

bool ScreenHostService::isBackDisabled() { return MenuSystem::isBackDisabled; }

bool ScreenHostService::OpenDemoLevel() { return menusystem_detail::OpenDemoLevel(); }

void InstallScreenHostForRun(engine::Engine& engine) {
  // Built without a host, so this one service follows whichever host is live at each call.
  engine.SetService<contracts::ScreenHost>(std::make_shared<ScreenHostService>());
}
