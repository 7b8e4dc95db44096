#include "services/liveops/LiveOpsInstall.h"

#include <memory>

#include "contracts/RemoteConfig.h"
#include "engine/core/Engine.h"
#include "services/liveops/LiveOpsConfig.h"
#include "services/liveops/eventwindows/EventWindowsService.h"
#include "services/liveops/sheets/PartyBusSheets.h"

namespace liveops {

void InstallLiveOpsForRun(engine::Engine& engine) {
  engine.SetService<contracts::RemoteConfig>(std::make_shared<LiveOpsConfig>());
  sheets::InstallPartyBusSheetsForRun(engine);
  eventwindows::InstallEventWindowsForRun(engine);
}

}  // namespace liveops
