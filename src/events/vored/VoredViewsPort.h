#pragma once
// The delivery event's screens as the serving object reaches them. The
// screens' library (ui/, VoredEventUiManager) stands above this one and
// installs its manager here for the run. Until it is installed the serving
// object shows nothing, takes no back key and hands the popup queue nothing.

#include <functional>
#include <vector>

#include "contracts/events/VoredEvent.h"
#include "events/kit/EventViewsPort.h"

class PopUp;

namespace events::vored {

class VoredViewsPort : public kit::EventViewsPort<VoredViewsPort> {
 public:
  virtual ~VoredViewsPort() = default;

  virtual void ShowPopup(contracts::VoredEventPopup popup, std::function<void()> onDone) = 0;
  virtual bool OnBack() = 0;
  virtual void PreLoadAutoPopups() = 0;
  virtual std::vector<PopUp*> GetPopUpForAutoPopup() = 0;
};

}  // namespace events::vored
