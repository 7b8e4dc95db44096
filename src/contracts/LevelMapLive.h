#pragma once
// The level map's live side: the countdowns its later features start on the
// map. Without it nothing happens.

#include "contracts/Defaults.h"

namespace contracts {

class LevelMapLive {
 public:
  virtual ~LevelMapLive() = default;

  // Countdowns: the location discount of a street, and the carnival
  // countdown of the current street when a street's challenge timer is
  // stored and the countdown is not running yet.
  virtual void ShowLocationDiscountPopUp(int /*street*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void StartChallengeCountdowns() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
