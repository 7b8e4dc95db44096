#pragma once
// The streak's popups as the serving object reaches them. The popups' library
// (ui/, StreakEventUiManager) stands above this one and installs its manager
// here for the run. Until it is installed the serving object shows nothing,
// but it still answers a show request's callback at once, so a retry or a
// restart that waits for the main screen goes on.

#include <functional>

#include "contracts/events/StreakEvent.h"
#include "events/kit/EventViewsPort.h"

class PopUp;

namespace events::streak {

class StreakViewsPort : public kit::EventViewsPort<StreakViewsPort> {
 public:
  virtual void ShowPopup(contracts::StreakEventPopup popup, std::function<void()> onDone) = 0;
  virtual bool OnBack() = 0;
  virtual bool IsMainPopupLoaded() = 0;
  virtual PopUp* LoadMainPopup() = 0;
  // The HUD icon handler of the scene decides again whether the icon shows.
  virtual void RefreshIconState() = 0;
};

}  // namespace events::streak
