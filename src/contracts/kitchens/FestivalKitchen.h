#pragma once
// The festival truck's kitchen (RVFCaribbeanKitchenManager.instance), as its
// appetizer stations, plates, pans and the pause screen see it. Missing: the
// start flags are not written, the portions carry no experience, the No-Burn
// booster is off and nothing is reset or told.

#include "contracts/Defaults.h"

namespace contracts {

class FestivalKitchen {
 public:
  virtual ~FestivalKitchen() = default;
  virtual void set_canStartBarbieFry(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_canStartRoastFish(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The experience of a Barbie-fry and a jerk-fish portion (RVFProducts).
  virtual int BarbieFryXP() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int JerkFishRoastXP() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // An appetizer plate was emptied.
  virtual void set_dontCheckForAppetizer(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  // The festival No-Burn booster of this level (noBurnBooster).
  virtual bool noBurnBooster() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Resets the truck when the level is left from the pause screen.
  virtual void ResetProgress() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
