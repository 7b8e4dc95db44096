#pragma once
// The loading scene's controller (ServerDataHandler), answered for the whole
// run: its saved demo-level flag ("OpenDemoLevel"), which the progress wipe
// keeps across a wipe. Without it the flag reads false and a write is dropped.

#include "contracts/Defaults.h"

namespace contracts {

class Splash {
 public:
  virtual ~Splash() = default;

  // ServerDataHandler.OpenDemoLevel.
  virtual bool OpenDemoLevel() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_OpenDemoLevel(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
