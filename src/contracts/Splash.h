#pragma once
// The loading scene's controller (app/splash: ServerDataHandler), answered for
// the whole run: the login choice and the update popup for the session
// service above it, and its saved demo-level flag ("OpenDemoLevel"), which the
// progress wipe keeps across a wipe.
//
// Without it there is no loading scene to show them on, the flag reads false
// and a write is dropped.

#include "contracts/Defaults.h"

namespace contracts {

class Splash {
 public:
  virtual ~Splash() = default;
  // Shows the loading text, the login buttons and the terms buttons.
  virtual void SetFBUI() { TARVELLO_DEFAULT_ANSWER(); }
  // Shows the notification popup with the localised update texts.
  virtual void ShowUpdatePopUp() { TARVELLO_DEFAULT_ANSWER(); }

  // ServerDataHandler.OpenDemoLevel.
  virtual bool OpenDemoLevel() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_OpenDemoLevel(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
