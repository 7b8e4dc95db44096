#include "services/liveops/LiveOpsInstall.h"

#include <memory>

#include "contracts/RemoteConfig.h"
#include "contracts/events/CarnivalSwitch.h"
#include "engine/core/Engine.h"
#include "services/liveops/LiveOpsConfig.h"
#include "services/liveops/carnival/CarnivalFirebaseDataHandler.h"
#include "services/liveops/eventwindows/EventWindowsService.h"
#include "services/liveops/handlers/HandlersInstall.h"
#include "services/liveops/sheets/PartyBusSheets.h"
#include "services/liveops/themes/ThemesDependencies.h"

namespace liveops {

void InstallLiveOpsForRun(engine::Engine& engine) {
  engine.SetService<contracts::RemoteConfig>(std::make_shared<LiveOpsConfig>());
  handlers::InstallHandlersForRun(engine);
  engine.SetService<contracts::CarnivalSwitch>(std::make_shared<carnival::CarnivalSwitchAnswer>());
  // The theme's record handler and bundle handler, in place of the data
  // registry's stand-ins, before anything resolves them.
  Corvane::ThemesAB::ThemesDependencies::Initialize();
  sheets::InstallPartyBusSheetsForRun(engine);
  eventwindows::InstallEventWindowsForRun(engine);
}

}  // namespace liveops
