#include "events/race/ui/RaceEventDownloadPopupScreen.h"

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "events/bundles/EventBundleHandler.h"
#include "events/race/RaceService.h"

namespace events::race::ui {

namespace {

events::bundles::EventBundleHandler* Bundle() {
  auto* service = dynamic_cast<RaceService*>(&contracts::Get<contracts::RaceEvent>());
  return service ? &service->bundle() : nullptr;
}

}  // namespace

void RaceEventDownloadPopupScreen::OnEnable() {
  ShowPanel(true);
  OnProgress(0.0f);
  if (events::bundles::EventBundleHandler* bundle = Bundle()) {
    bundle->progress.Add(engine::Delegate<float>::Bind(this, &RaceEventDownloadPopupScreen::OnProgress));
    bundle->onDone.Add(engine::Delegate<>::Bind(this, &RaceEventDownloadPopupScreen::OnDone));
    bundle->showDownloadPanel = [self = engine::Ref<RaceEventDownloadPopupScreen>(this)] {
      if (self) self->ShowPanel(true);
    };
    bundle->showNoInternetPanel = [self = engine::Ref<RaceEventDownloadPopupScreen>(this)] {
      if (self) self->ShowPanel(false);
    };
  }
  EnableMenuHud(false);
}

void RaceEventDownloadPopupScreen::OnDisable() {
  if (events::bundles::EventBundleHandler* bundle = Bundle()) {
    bundle->progress.Remove(engine::Delegate<float>::Bind(this, &RaceEventDownloadPopupScreen::OnProgress));
    bundle->onDone.Remove(engine::Delegate<>::Bind(this, &RaceEventDownloadPopupScreen::OnDone));
    bundle->showDownloadPanel = nullptr;
    bundle->showNoInternetPanel = nullptr;
  }
  EnableMenuHud(true);
}

void RaceEventDownloadPopupScreen::ShowPanel(bool downloading) {
  if (downloadPopup) downloadPopup->SetActive(downloading);
  if (noInternetPopup) noInternetPopup->SetActive(!downloading);
}

void RaceEventDownloadPopupScreen::OnProgress(float value) {
  if (progressText)
    progressText->set_text(events::bundles::DownloadProgressText(Localization::Get("downloadingContent"), value));
}

void RaceEventDownloadPopupScreen::OnDone() {
  // In: the popup closes and its callback opens the race. A fetch that
  // brought nothing leaves the popup open on its no-connection panel.
  if (contracts::Get<contracts::RaceEvent>().IsBundleLoaded())
    OnBack();
  else
    ShowPanel(false);
}

void RaceEventDownloadPopupScreen::OnCloseButtonTap() {
  if (MenuSystem::isBackDisabled) return;
  PlayTap();
  if (events::bundles::EventBundleHandler* bundle = Bundle()) bundle->StopDownload();
  // Closed by hand: nothing is opened after it.
  onClosePopUp = nullptr;
  OnBack();
}

}  // namespace events::race::ui
