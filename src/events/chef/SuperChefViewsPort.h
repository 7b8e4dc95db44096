#pragma once
// The weekly chef challenge's screens as its serving object reaches them:
// the main, level-start, end and extra-life popups, the level's HUD and the
// city map's icon and timer. The screens' library stands above this one and
// installs its handler here for the run. Until then the serving object
// decides every rule alone and shows nothing: the popup queue's flags are
// still set, the run's progress still saved and its gems still paid.

#include <string>

#include "events/kit/EventViewsPort.h"

namespace events::chef {

class SuperChefViewsPort : public kit::EventViewsPort<SuperChefViewsPort> {
 public:
  // The city map's icon.
  virtual void ShowIcon(bool shown) = 0;
  // The first run's introduction: waits for the popups and lessons to clear,
  // then shows the icon and its lesson. Asked again while it waits, it
  // starts no second wait.
  virtual void StartOnBoarding() = 0;
  // The run's time left on the city map and the main popup.
  virtual void ShowTimeRemaining(const std::string& text) = 0;
  // The level's lives on its HUD.
  virtual void UpdateLifeCountInHUD(int lives) = 0;
  // The last life went: the extra-life offer the first time in a level, the
  // lost level's result after it.
  virtual void ShowExtraLifePurchasePopUp() = 0;
  virtual void ShowLevelResultPopUp() = 0;
  // The milestones' bar and dots after a check; `milestone` (1 to 3) was just
  // paid `gems` when not 0 (the gem flight).
  virtual void UpdateMilestones(int milestone, int gems) = 0;
  // The end popup with the run's likes and the gems its milestones paid.
  virtual void ShowEndPopUp(int likes, int gems) = 0;
};

}  // namespace events::chef
