#pragma once
// The race bundle's download popup (the events' one, over the race's popup
// base): its close callback is the icon's, settling the round and opening
// the race's screen.

#include <string>

#include "engine/core/Object.h"
#include "events/kit/EventDownloadPopup.h"
#include "events/race/ui/RaceEventView.h"

namespace events::race::ui {

class RaceEventDownloadPopupScreen : public kit::EventDownloadPopup<RaceEventView> {
  TRV_COMPONENT(RaceEventDownloadPopupScreen, "Corvane.Tarvello.RaceEvent.RaceEventDownloadPopupScreen")

 protected:
  events::bundles::EventBundleHandler* EventBundle() const override;
  bool BundleLoaded() const override;
  std::string DownloadingText() const override;
};

}  // namespace events::race::ui
