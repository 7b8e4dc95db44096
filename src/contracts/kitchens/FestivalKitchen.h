#pragma once
// The festival truck's kitchen (RVFCaribbeanKitchenManager.instance), as its
// appetizer stations, plates, pans and the pause screen see it. Missing: the
// start flags are not written, the portions carry no experience, the No-Burn
// booster is off and nothing is reset or told.

namespace contracts {

class FestivalKitchen {
 public:
  virtual ~FestivalKitchen() = default;
  virtual void set_canStartBarbieFry(bool value) {}
  virtual void set_canStartRoastFish(bool value) {}
  // The experience of a Barbie-fry and a jerk-fish portion (RVFProducts).
  virtual int BarbieFryXP() { return 0; }
  virtual int JerkFishRoastXP() { return 0; }
  // An appetizer plate was emptied.
  virtual void set_dontCheckForAppetizer(bool value) {}
  // The festival No-Burn booster of this level (noBurnBooster).
  virtual bool noBurnBooster() { return false; }
  // Resets the truck when the level is left from the pause screen.
  virtual void ResetProgress() {}
};

}  // namespace contracts
