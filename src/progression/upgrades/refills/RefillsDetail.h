#pragma once
// Small helpers the refill screens' source files share. Internal to this library.

#include "app/menusystem/MenuSystem.h"

namespace refills_detail {

// A level is being played (the in-game screen shows).
inline bool InLevel() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::InGameState;
}

}  // namespace refills_detail
