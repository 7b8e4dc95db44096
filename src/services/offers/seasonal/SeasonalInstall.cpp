#include "services/offers/seasonal/SeasonalInstall.h"

#include <exception>
#include <memory>
#include <string>

#include "app/menusystem/LevelScenes.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/IVarWrapper.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "services/liveops/remoteconfig/RemoteConfigSignals.h"
#include "services/offers/seasonal/HolidayEventsService.h"
#include "services/offers/seasonal/SeasonalCalendar.h"
#include "services/offers/seasonal/SeasonalOffers.h"
#include "services/offers/seasonal/SeasonalStore.h"

namespace offers::seasonal {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

void ApplySeasonalRecord(const std::string& text) {
  if (text.empty()) {
    engine::Log::Info("[RC] " + std::string(kSeasonalOffersKey) + " is not set; the seasonal offers stay off");
    return;
  }
  if (std::optional<SeasonalWindows> windows = SeasonalWindows::Parse(text)) ApplyWindows(*windows);
}

namespace {

void ReadSeasonalRecord(const RemoteConfigActivatedSignal&) {
  std::shared_ptr<IVarWrapper> remote = ::DependencyResolver::Resolve<IVarWrapper>();
  if (!remote) return;
  std::string text;
  try {
    text = remote->GetValue(kSeasonalOffersKey).StringValue();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[RC] ") + kSeasonalOffersKey + " could not be read: " + e.what());
    return;
  }
  ApplySeasonalRecord(text);
}

}  // namespace

void InstallSeasonalForRun(engine::Engine& engine) {
  engine.SetService<contracts::HolidayEvents>(std::make_shared<HolidayEventsService>());
  // Each run starts with the built-in windows and every switch off, until
  // remote configuration says otherwise.
  ApplyWindows(SeasonalWindows{});
  SeasonalOffers::DestroyInstance();
  SeasonalOffers::EnsureInstance();
  const auto listener = engine::Delegate<const RemoteConfigActivatedSignal&>(&ReadSeasonalRecord);
  Hub::Me().UnsubscribeSignal<RemoteConfigActivatedSignal>(listener);
  Hub::Me().SubscribeSignal<RemoteConfigActivatedSignal>(listener);
  // The store pays the day's bonus and the double payout, and counts them.
  InstallSeasonalStore();
  // A level's scene plays the in-game seasonal loop while Christmas has a
  // day; the menu's driver brings back the menu's loop.
  engine.sceneLoaded.Add(
      engine::Delegate<engine::Scene&, engine::LoadSceneMode>([](engine::Scene& scene, engine::LoadSceneMode) {
        SeasonalOffers* offers = SeasonalOffers::Instance();
        if (offers && menusystem::IsLevelScene(scene.name())) offers->PlayChristmasInGameMusic();
      }));
}

}  // namespace offers::seasonal
