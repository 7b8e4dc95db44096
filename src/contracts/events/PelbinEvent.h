#pragma once
// The Pelbin event: PelbinEventMaster.Instance with its screen handler
// pelbinEventUIHandler, and the master's statics. Missing: nothing shown,
// no tickets.

#include "contracts/Defaults.h"
#include "contracts/events/ChefEvent.h"

namespace contracts {

// PelbinEventMaster's milestone enumeration.
enum class PelbinEventMilestone {
  Milestone_1 = 0,
  Milestone_2 = 1,
  Milestone_3 = 2,
  Milestone_4 = 3,
  Milestone_5 = 4,
  Milestone_6 = 5,
  Milestone_7 = 6,
  Milestone_8 = 7,
  Milestone_9 = 8,
  Milestone_10 = 9,
  None = 10,
};

class PelbinEvent : public ChefEvent {
 public:
  // The static PelbinEventMaster.e_pelbinEvent_MilestoneRunning.
  virtual void set_e_pelbinEvent_MilestoneRunning(PelbinEventMilestone milestone) { TARVELLO_DEFAULT_ANSWER(); }
  // The event is on for this player (its tooltips on the level map).
  virtual bool IsPelbinEventActivatedForplayer() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // PelbinEventUIHandler.TapOnGetStart: opens the event from the city map.
  virtual void TapOnGetStart() { TARVELLO_DEFAULT_ANSWER(); }
  // PelbinEventMaster.CheckForPelbinEvent: starts, ends or closes the event by its own rules.
  virtual void CheckForPelbinEvent() { TARVELLO_DEFAULT_ANSWER(); }

  // The event cookbook popup (CookBookHandler.instance._goCookbookPopup) and its close.
  virtual bool IsCookbookPopupShown() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void OnDisableCookbook() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
