#include "events/streak/ui/StreakEventDownloadPopup.h"

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "events/bundles/EventBundleHandler.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/StreakUiParts.h"

namespace events::streak::ui {

void StreakEventDownloadPopup::OnEnable() {
  ShowPanel(true);
  OnProgress(0.0f);
  EnableMenuHud(false);
  StreakService* service = ServingStreak();
  if (!service) return;
  events::bundles::EventBundleHandler& bundle = service->bundle();
  bundle.progress.Add(engine::Delegate<float>::Bind(this, &StreakEventDownloadPopup::OnProgress));
  bundle.onDone.Add(engine::Delegate<>::Bind(this, &StreakEventDownloadPopup::OnDone));
  bundle.showDownloadPanel = [self = engine::Ref<StreakEventDownloadPopup>(this)] {
    if (self) self->ShowPanel(true);
  };
  bundle.showNoInternetPanel = [self = engine::Ref<StreakEventDownloadPopup>(this)] {
    if (self) self->ShowPanel(false);
  };
  // The bundle may be in already (a copy on the device opened by the same
  // tap, before this popup listened): the popup closes on the next frame.
  if (service->IsBundleLoaded()) StartCoroutine(CloseWhenIn());
}

void StreakEventDownloadPopup::OnDisable() {
  EnableMenuHud(true);
  StreakService* service = ServingStreak();
  if (!service) return;
  events::bundles::EventBundleHandler& bundle = service->bundle();
  bundle.progress.Remove(engine::Delegate<float>::Bind(this, &StreakEventDownloadPopup::OnProgress));
  bundle.onDone.Remove(engine::Delegate<>::Bind(this, &StreakEventDownloadPopup::OnDone));
  bundle.showDownloadPanel = nullptr;
  bundle.showNoInternetPanel = nullptr;
}

engine::Routine StreakEventDownloadPopup::CloseWhenIn() {
  co_yield nullptr;
  OnDone();
}

void StreakEventDownloadPopup::ShowPanel(bool downloading) {
  if (engine::GameObject* panel = downloadPanel.get()) panel->SetActive(downloading);
  if (engine::GameObject* panel = noInternetPanel.get()) panel->SetActive(!downloading);
}

void StreakEventDownloadPopup::OnProgress(float value) {
  if (engine::ui::Text* text = progressText.get())
    text->set_text(events::bundles::DownloadProgressText(Localization::Get("downloadingContent"), value));
}

void StreakEventDownloadPopup::OnDone() {
  if (!IsGameobjectActive()) return;
  // In: the popup closes and its callback opens the streak. A fetch that
  // brought nothing leaves the popup open on its no-connection panel.
  StreakService* service = ServingStreak();
  if (service && service->IsBundleLoaded())
    OnBack();
  else
    ShowPanel(false);
}

void StreakEventDownloadPopup::OnCloseButtonTap() {
  if (MenuSystem::isBackDisabled) return;
  PlayTap();
  if (StreakService* service = ServingStreak()) service->bundle().StopDownload();
  // Closed by hand: nothing opens after it.
  onClosePopUp = nullptr;
  OnBack();
}

}  // namespace events::streak::ui
