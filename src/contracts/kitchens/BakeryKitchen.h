#pragma once
// The bakery street's kitchen (BakeryKitchenManager.instance), as its ovens
// see it. Missing: no tint table (every tint is white) and the oven lights
// stay as they are.

#include "contracts/Defaults.h"

struct BakeryCakeColors;

namespace contracts {

class BakeryKitchen {
 public:
  virtual ~BakeryKitchen() = default;
  // The cake tints; null when none.
  virtual const BakeryCakeColors* cakeColors() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // For every bakery slot: red light while it isBaking and isUnlocked, green otherwise.
  virtual void SetBakeryOvenOnOffLight() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
