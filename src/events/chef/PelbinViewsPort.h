#pragma once
// The bakery chef event's screens as its serving object reaches them: the
// city map's icon and timer, the main, end and extra-life popups, the level's
// HUD and the milestones' bar. The screens' library stands above this one and
// installs its handler here for the run. Until then the serving object
// decides every rule alone and shows nothing: the run's progress is still
// saved and its gems still paid.

#include <string>

#include "events/chef/ChefViewsPort.h"

namespace events::chef {

class PelbinViewsPort : public ChefViewsPort<PelbinViewsPort> {
 public:
  // The first run's introduction: the icon and the "pelbinHelloChef" lesson, at once.
  virtual void StartOnBoarding() = 0;
  // The main popup, opened by the event itself (once per start of the game).
  virtual void OpenMainPopUp() = 0;
  // The milestones' bar after a check; `milestone` (1 to 10) was just paid
  // `gems` when not 0 (the gem flight; the bar empties after milestones 1
  // and 2 and stays full after 3 to 10).
  virtual void UpdateMilestones(int milestone, int gems) = 0;
  // The end popup with the run's likes, the gems of the highest milestone
  // paid, and whether this end opened a recipe of the cookbook (its
  // "unlocked" line and the button to the book) or not (the "locked" line).
  virtual void ShowEndPopUp(int likes, int gems, bool recipeUnlocked) = 0;
  // Hides popup `number` (0 main .. 9 no internet); 3 also hides the icon.
  virtual void HidePopUp(int number) = 0;
  // Every shown popup of the event and its icon.
  virtual void CloseAll() = 0;
  // The screens redraw their counters (tickets, likes, milestones).
  virtual void UpdateUI() = 0;

  // --- What the rest of the game asks of the screens ---
  // Opens the event from the map: the main popup, the info popup on first use.
  virtual void TapOnGetStart() { OpenMainPopUp(); }
  // The recipe book popup and its close.
  virtual bool IsCookbookShown() { return false; }
  virtual void CloseCookbook() {}
  // A pack bought in the store was added: the tickets held redrawn, with the
  // purchase's sound.
  virtual void TicketPackGranted() {}
};

}  // namespace events::chef
