#pragma once
// The weekly chef challenge's screens as its serving object reaches them:
// the main, level-start, end and extra-life popups, the level's HUD and the
// city map's icon and timer. The screens' library stands above this one and
// installs its handler here for the run. Until then the serving object
// decides every rule alone and shows nothing: the popup queue's flags are
// still set, the run's progress still saved and its gems still paid.

#include <string>

#include "events/chef/ChefViewsPort.h"

namespace engine {
class Transform;
}  // namespace engine

namespace events::chef {

class SuperChefViewsPort : public ChefViewsPort<SuperChefViewsPort> {
 public:
  // The first run's introduction: waits for the popups and lessons to clear,
  // then shows the icon and its lesson. Asked again while it waits, it
  // starts no second wait.
  virtual void StartOnBoarding() = 0;
  // The milestones' bar and dots after a check; `milestone` (1 to 3) was just
  // paid `gems` when not 0 (the gem flight).
  virtual void UpdateMilestones(int milestone, int gems) = 0;
  // The end popup with the run's likes and the gems its milestones paid.
  virtual void ShowEndPopUp(int likes, int gems) = 0;

  // --- What the rest of the game asks of the screens ---
  // Opens the event: the main popup, or the info popup on first use.
  virtual void TapOnGetStart() {}
  // The city map's icon; null where the scene has none.
  virtual engine::GameObject* SuperChefIcon() { return nullptr; }
  // Closes the popup of that number with its follow-up.
  virtual void DisablePopUp(contracts::ChefEventPopUp /*popup*/) {}
};

}  // namespace events::chef
