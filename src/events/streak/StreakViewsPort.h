#pragma once
// The streak's popups as the serving object reaches them. The popups' library
// (ui/, StreakEventUiManager) stands above this one and installs its manager
// here for the run. Until it is installed the serving object shows nothing,
// but it still answers a show request's callback at once, so a retry or a
// restart that waits for the main screen goes on.

#include <functional>

#include "contracts/events/StreakEvent.h"

class PopUp;

namespace events::streak {

class StreakViewsPort {
 public:
  virtual ~StreakViewsPort() = default;

  virtual void ShowPopup(contracts::StreakEventPopup popup, std::function<void()> onDone) = 0;
  virtual bool OnBack() = 0;
  virtual bool IsMainPopupLoaded() = 0;
  virtual PopUp* LoadMainPopup() = 0;
  // The HUD icon handler of the scene decides again whether the icon shows.
  virtual void RefreshIconState() = 0;

  // The run's popup manager; an empty source uninstalls it.
  static void Install(std::function<StreakViewsPort*()> source);
  // Null while none is installed.
  static StreakViewsPort* Current();
};

}  // namespace events::streak
