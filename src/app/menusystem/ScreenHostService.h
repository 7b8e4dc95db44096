#pragma once
// contracts::ScreenHost as the screen host answers it for the whole run: the
// live host's (MenuSystem::instance()) current screen, the contract's "not
// there" answer while no host lives.

#include "contracts/ScreenHost.h"

namespace engine {
class Engine;
}

class ScreenHostService final : public contracts::ScreenHost {
 public:
  int currentStateID() override;
};

// Puts the screen host in as contracts::ScreenHost for the run (the
// registration list's screen-host module).
void InstallScreenHostForRun(engine::Engine& engine);
