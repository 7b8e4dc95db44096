/*
 * Requests the start of the engine's online services with the configured environment and returns
 * without waiting for the result.
 */
#include "services/analytics/consent/EngineServicesInitialization.h"

#include "engine/core/Log.h"
#include "platform/analytics/OutsideServices.h"

void EngineServicesInitialization::Start() {
  platform::analytics::OutsideServices* services = platform::analytics::OutsideServices::Current();
  if (!services) {
    engine::Log::Warning("[Engine Service] - no online services in this run: nothing is started");
    return;
  }
  platform::analytics::InitializationOptions options;
  options.environment = environment;
  // The callback captures nothing, so it does not depend on this object still being alive.
  services->engineServices().InitializeAsync(options, [](const platform::analytics::TaskResult& result) {
    if (result.ok) return;
    engine::Log::Error("[Engine Service] - Initialize Failed with: ERROR: " + result.error);
  });
}
