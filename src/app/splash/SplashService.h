#pragma once
// contracts::Splash as the loading scene answers it for the whole run: the
// controller of the moment (ServerDataHandler::instance(), which keeps
// pointing at the controller after the loading scene is left), nothing while
// there is none; its saved demo-level flag, a static of the controller's.

#include "contracts/Splash.h"

namespace engine {
class Engine;
}

class SplashService final : public contracts::Splash {
 public:
  void SetFBUI() override;
  void ShowUpdatePopUp() override;
  bool OpenDemoLevel() override;
  void set_OpenDemoLevel(bool value) override;
};

// Puts the loading scene in as contracts::Splash for the run (the
// registration list's loading-scene module).
void InstallSplashForRun(engine::Engine& engine);
