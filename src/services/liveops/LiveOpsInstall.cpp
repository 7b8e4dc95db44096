#include "services/liveops/LiveOpsInstall.h"

#include <memory>

#include "contracts/RemoteConfig.h"
#include "engine/core/Engine.h"
#include "services/liveops/LiveOpsConfig.h"
#include "services/liveops/handlers/HandlersInstall.h"
#include "services/liveops/xp/LiveOpsDataFiles.h"
#include "services/liveops/xp/XpRewards.h"

namespace liveops {

void InstallLiveOpsForRun(engine::Engine& engine) {
  engine.SetService<contracts::RemoteConfig>(std::make_shared<LiveOpsConfig>());
  handlers::InstallHandlersForRun(engine);
  datafiles::InitializeDependencies();
  xp::XpRebalancing::InstallForRun(engine);
}

}  // namespace liveops
