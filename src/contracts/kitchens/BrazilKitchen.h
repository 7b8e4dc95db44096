#pragma once
// The Brazil street's kitchen (BrazilKitchenManager.instance), as the order
// callouts and the pans see it. Missing: level 0.

#include "contracts/Defaults.h"

namespace contracts {

class BrazilKitchen {
 public:
  virtual ~BrazilKitchen() = default;
  // The kitchen's current feijoada level, the index of porkDishSprite.fejioadaServing.
  virtual int fejioadaLevel() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
};

}  // namespace contracts
