/*
 * Runs one download from opening the popup to opening the event. The handler asks for the screen
 * and starts the view now on top; StartDownload then subscribes to the port's two asset events and
 * asks it for the bundles. isDownloadRunning_ gates both event handlers, so a progress or
 * completion outside a run changes nothing. A success goes back a screen and opens the event,
 * while a failure leaves the error view up, from where Retry starts over with the name kept in
 * eventName_.
 */
#include "events/merge/game/MergeEventDownloadPopup.h"

#include <cmath>

#include "app/localisation/Localization.h"
#include "engine/core/Log.h"
#include "events/merge/data/ResourcesManager.h"
#include "events/merge/game/MergeEventHudIcon.h"
#include "events/merge/game/MergeEventPort.h"
#include "events/merge/game/MergeEventService.h"
#include "events/merge/port/MergeEventStateHandler.h"
#include "events/merge/port/ViewSignals.h"

namespace events::merge {

namespace mev = Corvane::Modules::MergeEvent;

bool MergeEventDownloadPopupHandler::StartDownload(const std::string& eventName) {
  mev::View::Signals::FireScreenChange(mev::EventScreen::DownloadPopup, mev::ScreenOption::ShowAsDialog);
  // The signal gives no answer, so the result is read back from the switcher: any other screen on
  // top makes the cast null and the caller hears false.
  auto* popup = dynamic_cast<MergeEventDownloadPopupView*>(mev::MergeEventStateHandler::Instance().CurrentScreen());
  if (!popup) return false;
  popup->StartDownload(eventName);
  return true;
}

// 0.125 becomes 12.5 and so "12%", while 0.375 becomes 37.5 and "38%".
std::string MergeEventDownloadPopupView::ProgressText(float progress) {
  // nearbyint rounds halves to the even neighbour.
  const double percent = std::nearbyint(static_cast<double>(progress) * 100.0);
  return std::to_string(static_cast<int>(percent)) + "%";
}

// Ends the run for this view only; the download itself is cancelled by ClosePopup alone.
void MergeEventDownloadPopupView::OnDisable() {
  Listen(false);
  isDownloadRunning_ = false;
}

void MergeEventDownloadPopupView::OnDestroy() {
  Listen(false);
  UIView::OnDestroy();
}

void MergeEventDownloadPopupView::Listen(bool on) {
  MergeEventPort* port = MergeEventService::RunningPort();
  // The flag keeps a repeated call from adding or removing the handlers twice, as closing,
  // disabling and destroying each ask for the removal.
  if (!port || on == listening_) return;
  listening_ = on;
  const auto progress = engine::Delegate<float>::Bind(this, &MergeEventDownloadPopupView::OnProgress);
  const auto complete = engine::Delegate<bool, std::string>::Bind(this, &MergeEventDownloadPopupView::OnComplete);
  if (on) {
    port->AssetDownloadProgressEvent.Add(progress);
    port->AssetDownloadCompleteEvent.Add(complete);
  } else {
    port->AssetDownloadProgressEvent.Remove(progress);
    port->AssetDownloadCompleteEvent.Remove(complete);
  }
}

void MergeEventDownloadPopupView::StartDownload(const std::string& eventName) {
  MergeEventPort* port = MergeEventService::RunningPort();
  if (!port || port->EventId() == 0) return;
  eventName_ = eventName;
  if (withoutInternet) withoutInternet->SetActive(false);
  if (withInternet) withInternet->SetActive(true);
  Draw(0);
  if (isDownloadRunning_) return;  // the bundles are on their way
  // Flag and listeners come before LoadAssets, because OnComplete drops a completion that arrives
  // while no run is marked.
  isDownloadRunning_ = true;
  Listen(true);
  port->LoadAssets(port->EventId());
}

void MergeEventDownloadPopupView::Retry() {
  if (!isDownloadRunning_) StartDownload(eventName_);
}

void MergeEventDownloadPopupView::Draw(float progress) {
  if (txtTitle) txtTitle->set_text(Localization::Get(kTitleKey));
  if (imageProgress) imageProgress->set_fillAmount(progress);
  if (txtProgress) txtProgress->set_text(ProgressText(progress));
  if (txtSubTitle) txtSubTitle->set_text(eventName_);
}

void MergeEventDownloadPopupView::UpdateProgress(float progress) {
  if (isDownloadRunning_) Draw(progress);
}

void MergeEventDownloadPopupView::OnProgress(float progress) {
  if (!isDownloadRunning_) return;
  engine::Log::Info("[Merge-Event] - Download Popup Progress: " + ProgressText(progress));
  Draw(progress);
}

void MergeEventDownloadPopupView::OnComplete(bool success, std::string error) {
  if (!isDownloadRunning_) return;
  // Cleared on failure too, or Retry would refuse to start again.
  isDownloadRunning_ = false;
  Listen(false);
  if (!success) {
    engine::Log::Warning("[Merge-Event] - the event's bundles did not come: " + error);
    if (withInternet) withInternet->SetActive(false);
    if (withoutInternet) withoutInternet->SetActive(true);
    if (txtErrorText) txtErrorText->set_text(Localization::Get(kErrorKey));
    return;
  }
  // The popup goes first, so that the intro or the scene isn't opened underneath it.
  mev::View::Signals::FireGoBackOnScreen();
  MergeEventPort* port = MergeEventService::RunningPort();
  // A success alone isn't enough: IsAssetReady also wants the generic bundle and the played
  // events' stickers.
  if (port && port->IsAssetReady()) MergeEventHudIconView::OpenEvent();
}

void MergeEventDownloadPopupView::ClosePopup() {
  if (isDownloadRunning_) {
    if (MergeEventPort* port = MergeEventService::RunningPort()) port->Resources().CancelAllOnGoingDownload();
    isDownloadRunning_ = false;
  }
  Listen(false);
  mev::View::Signals::FireGoBackOnScreen();
}

bool MergeEventDownloadPopupView::HandleBackButton() {
  ClosePopup();
  return true;
}

}  // namespace events::merge
