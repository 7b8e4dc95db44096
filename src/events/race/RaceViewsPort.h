#pragma once
// The race's popups and HUD icon as the serving object reaches them. The
// popups' library (ui/, RaceEventUIManager) stands above this one and
// installs its manager here for the run. Until it is installed the serving
// object shows nothing and hands the popup queue nothing.

#include <functional>
#include <vector>

#include "contracts/events/RaceEvent.h"
#include "events/kit/EventViewsPort.h"

class PopUp;

namespace engine {
class GameObject;
}

namespace events::race {

class RaceViewsPort : public kit::EventViewsPort<RaceViewsPort> {
 public:
  virtual void ShowPopup(contracts::RaceEventPopup popup, std::function<void()> onDone) = 0;
  virtual bool OnBack() = 0;
  // The main screen's object when it is made in this scene; null otherwise.
  virtual engine::GameObject* MainScreen() = 0;
  virtual void PreLoadAutoPopups() = 0;
  virtual std::vector<PopUp*> GetPopUpForAutoPopup() = 0;
  // The HUD icon handler of the scene decides again whether the icon shows.
  virtual void RefreshIconState() = 0;
};

}  // namespace events::race
