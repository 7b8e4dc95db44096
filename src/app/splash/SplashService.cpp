/*
 * Holds no state of its own: the two UI calls look the controller up each time and do nothing
 * without one, while the demo-level flag goes through static functions and needs no controller.
 */
#include "app/splash/SplashService.h"

#include <memory>

#include "app/splash/ServerDataHandler.h"
#include "engine/core/Engine.h"

void SplashService::SetFBUI() {
  if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->SetFBUI();
}

void SplashService::ShowUpdatePopUp() {
  if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->ShowUpdatePopUp();
}

bool SplashService::OpenDemoLevel() { return ServerDataHandler::OpenDemoLevel(); }

void SplashService::set_OpenDemoLevel(bool value) { ServerDataHandler::set_OpenDemoLevel(value); }

void InstallSplashForRun(engine::Engine& engine) {
  engine.SetService<contracts::Splash>(std::make_shared<SplashService>());
}
