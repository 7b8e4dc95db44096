#include "events/festival/ui/FestivalView.h"

#include <utility>

#include "app/sound/SoundManager.h"
#include "engine/core/GameObject.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

bool FestivalView::IsOpen() const {
  const engine::GameObject* go = gameObject();
  return go != nullptr && go->activeInHierarchy();
}

void FestivalView::Show() {
  if (engine::GameObject* go = gameObject()) go->SetActive(true);
}

void FestivalView::Hide() {
  if (engine::GameObject* go = gameObject()) go->SetActive(false);
}

void FestivalView::CloseWithTap() {
  PlayTap();
  Hide();
  // Taken first: the callback may open this view again with a new one.
  if (std::function<void()> then = std::exchange(onClose, nullptr)) then();
}

void FestivalView::PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void FestivalView::PlayRefusedTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE, false);
}

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
