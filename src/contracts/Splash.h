#pragma once
// The loading scene's controller (app/splash: ServerDataHandler), for the
// session service above it: the login choice and the update popup.
//
// Without it there is no loading scene to show them on.

#include "contracts/Defaults.h"

namespace contracts {

class Splash {
 public:
  virtual ~Splash() = default;
  // Shows the loading text, the login buttons and the terms buttons.
  virtual void SetFBUI() { TARVELLO_DEFAULT_ANSWER(); }
  // Shows the notification popup with the localised update texts.
  virtual void ShowUpdatePopUp() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
