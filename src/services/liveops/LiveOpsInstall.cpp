#include "services/liveops/LiveOpsInstall.h"

#include <memory>

#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/RemoteConfig.h"
#include "contracts/events/CarnivalSwitch.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Engine.h"
#include "engine/storage/Paths.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "services/liveops/LiveOpsConfig.h"
#include "services/liveops/carnival/CarnivalFirebaseDataHandler.h"
#include "services/liveops/dynamicdata/DynamicData.h"
#include "services/liveops/eventwindows/EventWindowsService.h"
#include "services/liveops/handlers/HandlersInstall.h"
#include "services/liveops/remoteconfig/LiveOpsSetup.h"
#include "services/liveops/remoteconfig/RemoteConfigWrapper.h"
#include "services/liveops/sheets/PartyBusSheets.h"
#include "services/liveops/themes/ThemesDependencies.h"
#include "services/liveops/xp/LiveOpsDataFiles.h"
#include "services/liveops/xp/XpRewards.h"

namespace liveops {
namespace {

// The run's remote configuration: its wrapper and its dispatch pass, held by
// the engine; both let go of the signal hub when the run ends.
struct RemoteConfigForRun {
  std::shared_ptr<RemoteConfigWrapper> wrapper;
  std::unique_ptr<LiveOpsSetup> setup;
  ~RemoteConfigForRun() {
    setup.reset();
    if (wrapper) wrapper->Detach();
  }
};

}  // namespace

void InstallLiveOpsForRun(engine::Engine& engine) {
  engine.SetService<contracts::RemoteConfig>(std::make_shared<LiveOpsConfig>());
  handlers::InstallHandlersForRun(engine);
  engine.SetService<contracts::CarnivalSwitch>(std::make_shared<carnival::CarnivalSwitchAnswer>());
  // The theme's record handler and bundle handler, in place of the data
  // registry's stand-ins, before anything resolves them.
  Corvane::ThemesAB::ThemesDependencies::Initialize();
  sheets::InstallPartyBusSheetsForRun(engine);
  eventwindows::InstallEventWindowsForRun(engine);
  // The product id sheet's, refill table's and XP tables' objects, and the run's XP rebalancing.
  datafiles::InitializeDependencies();
  xp::XpRebalancing::InstallForRun(engine);

  // The service reads from the back end scripts/play runs beside the game.
  const std::string backend = BackendSession::AddressFromEnvironment();
  platform::remoteconfig::InstallRemoteConfigService(engine, backend);
  auto run = std::make_shared<RemoteConfigForRun>();
  run->wrapper = std::make_shared<RemoteConfigWrapper>();
  run->wrapper->Init();
  run->setup = std::make_unique<LiveOpsSetup>(run->wrapper,
                                              LiveOpsSetup::LoadKeysToFetch(engine::Paths::assetsPath() + "/content"));
  run->setup->contentBaseUrl = backend;
  // After the carnival's two files, the dynamic level data and then the game data.
  run->setup->dynamicDownloads.push_back([] {
    if (auto downloader = dynamicdata::DynamicDataDependency::DynamicLevelDataDownloader()) downloader->DownloadData();
  });
  run->setup->dynamicDownloads.push_back([] {
    if (auto downloader = dynamicdata::DynamicDataDependency::DynamicProductDataDownloader())
      downloader->DownloadData();
  });
  // The daily login reward's table, by its remote record's version.
  run->setup->dynamicDownloads.push_back([] { contracts::Get<contracts::DailyReward>().DownloadData(); });
  // The race's bot score file, at the version its remote record names.
  run->setup->dynamicDownloads.push_back([] {
    if (auto race = Corvane::Tarvello::Dependepncy::DataDependencies::RaceEventFirebaseDataHandler())
      race->DownloadData();
  });
  engine.SetService<RemoteConfigForRun>(run);
  engine.AddSystem(engine::FramePhase::EarlyUpdate, [] {
    engine::Engine* current = engine::Engine::TryCurrent();
    if (auto* held = current ? current->FindService<RemoteConfigForRun>() : nullptr)
      if (held->setup) held->setup->Tick();
  });
}

}  // namespace liveops
