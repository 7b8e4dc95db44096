#pragma once
// The race bundle's download popup, shown while the icon's tap brings the
// bundle in: the progress while it downloads, the no-connection panel when
// the network is missing, and closed by itself once the bundle is in, so
// its close callback (the icon's: settle the round and open its screen)
// runs. The close button stops the download.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "events/race/ui/RaceEventView.h"

namespace events::race::ui {

class RaceEventDownloadPopupScreen : public RaceEventView {
  TRV_COMPONENT(RaceEventDownloadPopupScreen, "Corvane.Tarvello.RaceEvent.RaceEventDownloadPopupScreen")

 public:
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::GameObject> downloadPopup;
  engine::Ref<engine::GameObject> noInternetPopup;

  void OnEnable() override;
  void OnDisable() override;
  void OnCloseButtonTap();

 private:
  void ShowPanel(bool downloading);
  void OnProgress(float value);
  void OnDone();
};

}  // namespace events::race::ui
