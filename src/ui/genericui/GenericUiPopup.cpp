#include "ui/genericui/GenericUiPopup.h"

#include <memory>

#include "app/sound/SoundManager.h"
#include "engine/system/MainThreadQueue.h"
#include "ui/genericui/GenericUi.h"

namespace Corvane::Tarvello::Generi::Ui {

void GenericUiPopup::OnCloseButtonTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  gameObject()->SetActive(false);
}

void GenericRewardPopup::OnCloseButtonTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  gameObject()->SetActive(false);
}

void GenericRewardPopup::OnDisable() {
  // Deferred: the popup is usually hidden from inside its Ok button's click,
  // and the next reward must not rebind that button while it is still running
  // the shown reward's listeners.
  engine::MainThreadQueue::Post([] {
    if (std::shared_ptr<GenericUi> ui = GenericUiDependencies::GenericUi()) ui->OnRewardPopupHidden();
  });
}

}  // namespace Corvane::Tarvello::Generi::Ui
