#pragma once
// The super-chef event: SuperChefMaster.Instance with its screen handler
// superChefUIHandler, its remote switch (SuperChefFirebaseDataHandler) and the
// handler's statics. Missing: the event is off, no tickets, nothing shown.

#include <array>

#include "contracts/Defaults.h"
#include "contracts/events/ChefEvent.h"

namespace engine {
class GameObject;
}

namespace contracts {

// The streets the weekly challenge takes turns on, a window each: the
// street of a window is kSuperChefStreets[Global::superChefCityIndex()].
inline constexpr std::array<int, 3> kSuperChefStreets = {8, 11, 15};

class SuperChef : public ChefEvent {
 public:
  // SuperChefFirebaseDataHandler.IsEventActivated.
  virtual bool IsEventActivated() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The event runs now (its tooltips on the level map).
  virtual bool IsSuperChefEventActive() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // The handler's static ticketCollectForSuperChef: the next gem flight shows a ticket.
  virtual bool ticketCollectForSuperChef() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_ticketCollectForSuperChef(bool value) { TARVELLO_DEFAULT_ANSWER(); }

  // DecreaseLikeForFoodItemsThrown, EnableMinusLikesAnim and
  // DisableVedazaPartyBuyPopUp are the chef events' (ChefEvent.h).

  // The popup queue's steps.
  virtual void TapOnGetStart() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ShowSuperChefEventEndPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void CheckForSuperChefEvent() { TARVELLO_DEFAULT_ANSWER(); }
  // superChefUIHandler.superChefIcon, the event's icon on the city map; null without one.
  virtual engine::GameObject* superChefIcon() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- While the session service wakes (in the session's fixed order) ---
  // SuperChefDataHandler.LoadData.
  virtual void LoadData() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
