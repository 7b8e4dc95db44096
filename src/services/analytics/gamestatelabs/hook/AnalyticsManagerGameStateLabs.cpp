// AnalyticsManager's GameStateLabs block: the contract's GameStateLabs
// reports go to VIZManager. Built into the analytics front's library.
#include <variant>

#include "engine/core/Engine.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/PlatformOutlets.h"
#include "services/analytics/gamestatelabs/GameStateLabsInstall.h"
#include "services/analytics/gamestatelabs/VIZManager.h"
#include "services/analytics/gamestatelabs/hook/GameStateLabsHook.h"
#include "services/analytics/inhouse/InHouseModule.h"

namespace analytics {

namespace {

namespace viz = Corvane::Tarvello::VIZ_Scripts;

bool ConsentAllowsIdsOfTheRun() {
  AnalyticsManager* manager = AnalyticsManager::instance();
  return manager && manager->ConsentAllowsIds();
}

viz::PropertyList ToVizProperties(const AnalyticsProperties& properties) {
  viz::PropertyList converted;
  converted.reserve(properties.size());
  for (const auto& [key, value] : properties) {
    if (const int* i = std::get_if<int>(&value)) {
      converted.emplace_back(key, static_cast<std::int32_t>(*i));
    } else if (const double* d = std::get_if<double>(&value)) {
      converted.emplace_back(key, *d);
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
      converted.emplace_back(key, *text);
    } else {
      converted.emplace_back(key, viz::Value());
    }
  }
  return converted;
}

}  // namespace

void AnalyticsManager::Track_LevelAttempt_Event() { viz::VIZManager::Me().Track_LevelAttempt_Event(); }

void AnalyticsManager::Track_LevelComplete_Event() { viz::VIZManager::Me().Track_LevelComplete_Event(); }

void InstallGameStateLabs(engine::Engine& engine, AnalyticsManager& manager) {
  viz::InstallGameStateLabsForRun(engine, &ConsentAllowsIdsOfTheRun);
  if (auto* platformOutlets = dynamic_cast<PlatformOutlets*>(manager.outlets())) {
    platformOutlets->set_gameStateLabsTrack([](const std::string& eventName, const AnalyticsProperties& properties) {
      viz::VIZManager::Me().TrackEvent(eventName, ToVizProperties(properties));
    });
  }
  engine.SetService<Corvane::Engine::Modules::Analytics::InHouseModule>(
      Corvane::Engine::Modules::Analytics::MakeInHouseModule(&ConsentAllowsIdsOfTheRun));
}

}  // namespace analytics
