#include "services/analytics/gamestatelabs/GameStateLabsInstall.h"

#include <memory>

#include "core/rest/BackendSession.h"
#include "engine/core/Engine.h"
#include "services/analytics/gamestatelabs/VIZManager.h"
#include "services/analytics/gamestatelabs/VIZ_Initializer.h"

namespace Corvane::Tarvello::VIZ_Scripts {

void InstallGameStateLabsForRun(engine::Engine& engine, Corvane::Engine::Modules::Analytics::IdsMayLeave idsMayLeave) {
  VIZManager::Me().set_idsMayLeave(std::move(idsMayLeave));
  engine.SetService<VIZ_Initializer>(std::make_shared<VIZ_Initializer>());
  // At the first frame: the program puts its web transport in after the features.
  auto asked = std::make_shared<bool>(false);
  engine.AddSystem(engine::FramePhase::EarlyUpdate, [asked] {
    if (*asked) return;
    *asked = true;
    BackendSession::LogIn();
  });
}

}  // namespace Corvane::Tarvello::VIZ_Scripts
