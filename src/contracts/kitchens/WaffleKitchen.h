#pragma once
// The waffle street's kitchen (WaffleKitchenManager), as its waffle maker sees
// it. Missing: no permission, so the maker does not start.

#include "contracts/Defaults.h"

namespace contracts {

class WaffleKitchen {
 public:
  virtual ~WaffleKitchen() = default;
  // The permission to start the waffle maker (the static startWafflemaker):
  // the kitchen's tap raises it right before asking the maker to start; the
  // maker clears it when it takes the start and when a waffle leaves its stack.
  virtual bool startWafflemaker() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_startWafflemaker(bool value) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
