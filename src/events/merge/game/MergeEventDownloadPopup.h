#pragma once
// The popup that covers the download of a merge event's bundles on the maps,
// opened by the HUD button's tap while the event's content is not all on the
// device. It shows the event's name and the download's progress (the bar and
// "{0}%", halves to even); when the bundles are in it closes and the event
// opens. A failed download switches it to its error view: Retry asks for the
// bundles again, the cross (and the back key) close it and abort a running
// download. A download's answer after the popup closed changes nothing.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace events::merge {

class MergeEventDownloadPopupView : public engine::Behaviour {
  TRV_COMPONENT(MergeEventDownloadPopupView, "Corvane.Modules.MergeEvent.View.MergeEventDownloadPopupView")

 public:
  static constexpr const char* kTitleKey = "mergeEventTitle";
  static constexpr const char* kErrorKey = "mergeEventDownloadFailed";

  // The popup's object (shown while it is open); the view stays on its canvas.
  engine::Ref<engine::GameObject> popup;
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtSubTitle;
  engine::Ref<engine::ui::Text> txtProgress;
  engine::Ref<engine::ui::Text> txtErrorText;
  engine::Ref<engine::ui::Image> imageProgress;
  engine::Ref<engine::GameObject> withInternet;
  engine::Ref<engine::GameObject> withoutInternet;

  void OnEnable() override;
  void OnDisable() override;

  // Opens the popup and asks for the running event's bundles.
  void StartDownload(const std::string& eventName);
  void Retry();
  // The cross: aborts a running download and closes the popup.
  void ClosePopup();
  // The maps' back key: closes the popup when it is open.
  bool HandleBack();
  bool IsShown() const { return popup && popup->activeSelf(); }
  bool IsDownloadRunning() const { return isDownloadRunning_; }
  void UpdateProgress(float progress);
  // The progress text of `progress` (0..1).
  static std::string ProgressText(float progress);

  // The scene's popup; null when the scene has none.
  static MergeEventDownloadPopupView* Instance();

 private:
  void OnProgress(float progress);
  void OnComplete(bool success, std::string error);
  void Listen(bool on);
  void Draw(float progress);
  std::string eventName_;
  bool isDownloadRunning_ = false;
  bool listening_ = false;
};

}  // namespace events::merge
