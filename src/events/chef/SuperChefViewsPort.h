#pragma once
// The weekly chef challenge's screens as its serving object reaches them:
// the main, level-start, end and extra-life popups, the level's HUD and the
// city map's icon and timer. The screens' library stands above this one and
// installs its handler here for the run. Until then the serving object
// decides every rule alone and shows nothing: the popup queue's flags are
// still set, the run's progress still saved and its gems still paid.

#include <string>

#include "contracts/events/ChefEvent.h"
#include "events/kit/EventViewsPort.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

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

  // --- What the rest of the game asks of the screens ---
  // Nothing shown and nothing open while a port leaves them as they are.
  // Opens the event: the main popup, or the info popup on first use.
  virtual void TapOnGetStart() {}
  // The city map's icon; null where the scene has none.
  virtual engine::GameObject* SuperChefIcon() { return nullptr; }
  // The level's clock text, likes and tickets on the mode's HUD.
  virtual void UpdateTimeInHUD(const std::string& /*text*/) {}
  // The Tasty Pastry button reacts to taps.
  virtual void SetVedazaPartyClickable(bool /*value*/) {}
  // The Tasty Pastry button's attention animation.
  virtual void PlayVedazaPastryAnimation(bool /*play*/) {}
  virtual engine::Animator* HeartBreakAnim() { return nullptr; }
  virtual void EnableMinusLikesAnim() {}
  virtual void DisableVedazaPartyBuyPopUp() {}
  // The pause screen's restart and quit confirmations.
  virtual void SetLevelRestartPopUp() {}
  virtual void SetGotoMainMenuPopUp() {}
  // A mode or restart button already took its tickets.
  virtual void SetTapped(bool /*value*/) {}
  virtual engine::GameObject* ExtraLifePurchasePopUp() { return nullptr; }
  // The level's own result: books its likes times the mode.
  virtual void ShowLevelResultScreen(bool /*isFailed*/) {}
  // Tickets earned on an ordinary level.
  virtual void ShowNormalLevelTicketPopUp() {}
  virtual bool IsPopUpShown(contracts::ChefEventPopUp /*popup*/) { return false; }
  // Closes the popup of that number with its follow-up.
  virtual void DisablePopUp(contracts::ChefEventPopUp /*popup*/) {}
  virtual void ResetLevelStartPopUpOnMapEnter() {}
};

}  // namespace events::chef
