#pragma once
// The streak bundle's download popup, shown while the icon's tap brings the
// bundle in: the progress while it downloads, the no-connection panel when
// the network is missing, and closed by itself once the bundle is in, so its
// close callback (the icon's: open the main screen) runs. Its close buttons
// stop the download and open nothing after it.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "events/streak/ui/StreakEventUi.h"

namespace events::streak::ui {

class StreakEventDownloadPopup : public StreakEventUi {
  TRV_COMPONENT(StreakEventDownloadPopup, "Corvane.Tarvello.StreakEvent.StreakEventDownloadPopup")

 public:
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::GameObject> downloadPanel;
  engine::Ref<engine::GameObject> noInternetPanel;

  void OnEnable() override;
  void OnDisable() override;
  void OnCloseButtonTap();

 private:
  void ShowPanel(bool downloading);
  void OnProgress(float value);
  void OnDone();
  engine::Routine CloseWhenIn();
};

}  // namespace events::streak::ui
