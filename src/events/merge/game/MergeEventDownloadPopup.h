#pragma once
// The popup that covers the download of a merge event's bundles on the maps,
// opened by the HUD button's tap while the event's content is not all on the
// device. It is one of the event's screens (DownloadPopup): the handler asks
// the switcher for it as a dialog (ScreenChangeSignal) and starts the one
// now on top. It shows the event's name and the download's progress (the bar
// and "{0}%", halves to even); when the bundles are in it closes and the
// event opens. A failed download switches it to its error view: Retry asks
// for the bundles again, the cross (and the back key) close it and abort a
// running download. A download's answer after the popup closed changes
// nothing (the closed view is gone, and with it its listeners).

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/merge/port/MergeEventStateHandler.h"

namespace events::merge {

class MergeEventDownloadPopupView : public Corvane::Modules::MergeEvent::UIView {
  TRV_COMPONENT(MergeEventDownloadPopupView, "Corvane.Modules.MergeEvent.View.MergeEventDownloadPopupView")

 public:
  static constexpr const char* kTitleKey = "mergeEventTitle";
  static constexpr const char* kErrorKey = "mergeEventDownloadFailed";

  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtSubTitle;
  engine::Ref<engine::ui::Text> txtProgress;
  engine::Ref<engine::ui::Text> txtErrorText;
  engine::Ref<engine::ui::Image> imageProgress;
  engine::Ref<engine::GameObject> withInternet;
  engine::Ref<engine::GameObject> withoutInternet;

  void OnDisable() override;
  void OnDestroy() override;

  // Opens the popup and asks for the running event's bundles.
  void StartDownload(const std::string& eventName);
  void Retry();
  // The cross: aborts a running download and closes the popup.
  void ClosePopup();
  // The back key does what the cross does.
  bool HandleBackButton() override;
  bool IsDownloadRunning() const { return isDownloadRunning_; }
  void UpdateProgress(float progress);
  // The progress text of `progress` (0..1).
  static std::string ProgressText(float progress);

 private:
  void OnProgress(float progress);
  void OnComplete(bool success, std::string error);
  void Listen(bool on);
  void Draw(float progress);
  std::string eventName_;
  bool isDownloadRunning_ = false;
  bool listening_ = false;
};

// Opens the download popup over the screen on view and starts it with the
// running event's bundles; false when no popup could open (none registered,
// or no canvas for it).
class MergeEventDownloadPopupHandler {
 public:
  static bool StartDownload(const std::string& eventName);
};

}  // namespace events::merge
