#pragma once
// The one-time start of the plug-ins (app/connectivity: InitPlugins),
// answered for the whole run through the registered starter of the moment:
// the screen host reads its switch when it comes back online.
//
// Without a starter the social SDK is not wanted.

#include "contracts/Defaults.h"

namespace contracts {

class Plugins {
 public:
  virtual ~Plugins() = default;

  // InitPlugins.instance.initFB: the social SDK is wanted.
  virtual bool initFB() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
};

}  // namespace contracts
