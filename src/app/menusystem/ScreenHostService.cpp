#include "app/menusystem/ScreenHostService.h"

#include <memory>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/Engine.h"

int ScreenHostService::currentStateID() {
  MenuSystem* host = MenuSystem::instance();
  return host ? static_cast<int>(host->currentStateID) : 0;
}

void InstallScreenHostForRun(engine::Engine& engine) {
  engine.SetService<contracts::ScreenHost>(std::make_shared<ScreenHostService>());
}
