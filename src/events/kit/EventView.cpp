#include "events/kit/EventView.h"

#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "engine/core/GameObject.h"

namespace events::kit {

bool EventView::IsGameobjectActive() const {
  const engine::GameObject* go = gameObject();
  return go != nullptr && go->activeSelf();
}

void EventView::ShowPopup(std::function<void()> onDone) {
  onClosePopUp = std::move(onDone);
  if (engine::GameObject* go = gameObject()) go->SetActive(true);
}

void EventView::DisablePopup() {
  // A copy: the callback may show this popup again with a new one.
  if (std::function<void()> then = onClosePopUp) then();
  if (engine::GameObject* go = gameObject()) go->SetActive(false);
}

bool EventView::OnBack() {
  if (!IsGameobjectActive()) return false;
  DisablePopup();
  return true;
}

void EventView::PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void EventView::EnableMenuHud(bool enable) {
  if (MenuSystem* menu = MenuSystem::instance()) menu->EnableMainMenuHud(enable);
}

}  // namespace events::kit
