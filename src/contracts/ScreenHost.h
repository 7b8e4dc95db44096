#pragma once
// The scene's screen host (app/menusystem: MenuSystem), for the layers below
// it: which screen state is up.
//
// Without it no screen is up (state 0).

#include "contracts/Defaults.h"

namespace contracts {

class ScreenHost {
 public:
  virtual ~ScreenHost() = default;
  // The number of the host's current StateID; 0 while there is no host.
  virtual int currentStateID() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
};

}  // namespace contracts
