#pragma once
// The super-chef event: SuperChefMaster.Instance with its screen handler
// superChefUIHandler, its remote switch (SuperChefFirebaseDataHandler) and the
// handler's statics. Missing: the event is off, no tickets, nothing shown.

#include "contracts/events/ChefEvent.h"

namespace engine {
class GameObject;
}

namespace contracts {

class SuperChef : public ChefEvent {
 public:
  // SuperChefFirebaseDataHandler.IsEventActivated.
  virtual bool IsEventActivated() { return false; }
  // The event runs now (its tooltips on the level map).
  virtual bool IsSuperChefEventActive() { return false; }

  // The handler's static ticketCollectForSuperChef: the next gem flight shows a ticket.
  virtual bool ticketCollectForSuperChef() { return false; }
  virtual void set_ticketCollectForSuperChef(bool value) {}

  // DecreaseLikeForFoodItemsThrown, EnableMinusLikesAnim and
  // DisableVedazaPartyBuyPopUp are the chef events' (ChefEvent.h).

  // The popup queue's steps.
  virtual void TapOnGetStart() {}
  virtual void ShowSuperChefEventEndPopUp() {}
  virtual void CheckForSuperChefEvent() {}
  // superChefUIHandler.superChefIcon, the event's icon on the city map; null without one.
  virtual engine::GameObject* superChefIcon() { return nullptr; }

  // --- While the session service wakes (in the session's fixed order) ---
  // SuperChefDataHandler.LoadData.
  virtual void LoadData() {}
};

}  // namespace contracts
