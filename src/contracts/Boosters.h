#pragma once
// The in-level booster offer (BoostUIHandler, while it is the scene's
// handler): what the level session, the level screen's back key and the
// customers ask of it. Without the offer there is no handler and no popup:
// the level end goes on to its next choice, the back key passes it by and
// nothing holds the customers.

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}

namespace contracts {

class Boosters {
 public:
  virtual ~Boosters() = default;

  // A booster offer is in the scene; the level end offers it only then.
  virtual bool HasHandler() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Opens the offer (stops the level clock and shows the popup).
  virtual void EnableBoostPopUp() { TARVELLO_DEFAULT_ANSWER(); }
  // The offer's popup object (BoostPopUp); null when the handler has none.
  virtual engine::GameObject* BoostPopUp() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // Closes the offer without a booster and hands the level to the result.
  virtual void DisableBoostPopUp() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
