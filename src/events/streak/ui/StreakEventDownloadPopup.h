#pragma once
// The streak bundle's download popup (the events' one, over the streak's
// popup base): its close callback is the icon's, opening the main screen.

#include <string>

#include "engine/core/Object.h"
#include "events/kit/EventDownloadPopup.h"
#include "events/streak/ui/StreakEventUi.h"

namespace events::streak::ui {

class StreakEventDownloadPopup : public kit::EventDownloadPopup<StreakEventUi> {
  TRV_COMPONENT(StreakEventDownloadPopup, "Corvane.Tarvello.StreakEvent.StreakEventDownloadPopup")

 protected:
  events::bundles::EventBundleHandler* EventBundle() const override;
  bool BundleLoaded() const override;
  std::string DownloadingText() const override;
};

}  // namespace events::streak::ui
