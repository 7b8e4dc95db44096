#include "services/liveops/LiveOpsInstall.h"

#include <memory>

#include "contracts/RemoteConfig.h"
#include "engine/core/Engine.h"
#include "services/liveops/LiveOpsConfig.h"
#include "services/liveops/themes/ThemesDependencies.h"

namespace liveops {

void InstallLiveOpsForRun(engine::Engine& engine) {
  engine.SetService<contracts::RemoteConfig>(std::make_shared<LiveOpsConfig>());
  // The theme's record handler and bundle handler, in place of the data
  // registry's stand-ins, before anything resolves them.
  Corvane::ThemesAB::ThemesDependencies::Initialize();
}

}  // namespace liveops
