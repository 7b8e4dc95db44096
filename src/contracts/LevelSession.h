#pragma once
// The level session (GameManager, while it is the scene's manager): what the
// screen host and the pause screen ask of the level being played. Without a
// session the level cannot be interrupted, nothing was collected, the
// challenge level is 0 and the quit's clean-up does nothing.

#include "contracts/Defaults.h"

namespace contracts {

class LevelSession {
 public:
  virtual ~LevelSession() = default;

  // The level may be paused by a loss of focus.
  virtual bool isInterruptable() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The coins earned in the level being played (its run's earnings) and the
  // challenge level being played.
  virtual int coinsCollected() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int challangeLevelNumber() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // The pause screen's quit: empties currentCustomerDetails, and resets the
  // level HUD (earned label, progress bar, stars, labels).
  virtual void ClearCurrentCustomerDetails() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void ResetCoinLabel() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
