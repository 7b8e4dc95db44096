#include "events/race/ui/RaceEventView.h"

#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "engine/core/GameObject.h"

namespace events::race::ui {

bool RaceEventView::IsGameobjectActive() const {
  const engine::GameObject* go = gameObject();
  return go != nullptr && go->activeSelf();
}

void RaceEventView::ShowPopup(std::function<void()> onDone) {
  onClosePopUp = std::move(onDone);
  if (engine::GameObject* go = gameObject()) go->SetActive(true);
}

void RaceEventView::DisablePopup() {
  // A copy: the callback may show this popup again with a new one.
  if (std::function<void()> then = onClosePopUp) then();
  if (engine::GameObject* go = gameObject()) go->SetActive(false);
}

bool RaceEventView::OnBack() {
  if (!IsGameobjectActive()) return false;
  DisablePopup();
  return true;
}

void RaceEventView::PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void RaceEventView::EnableMenuHud(bool enable) {
  if (MenuSystem* menu = MenuSystem::instance()) menu->EnableMainMenuHud(enable);
}

void RaceEventPanelView::OnCloseButtonTap() {
  if (MenuSystem::isBackDisabled) return;
  PlayTap();
  OnBack();
}

}  // namespace events::race::ui
