#include "services/analytics/AnalyticsInstall.h"

#include <memory>

#include "contracts/Analytics.h"
#include "engine/core/Engine.h"
#include "services/analytics/AnalyticsManager.h"

namespace analytics {

void InstallAnalyticsForRun(engine::Engine& engine) {
  auto manager = std::make_shared<AnalyticsManager>();
  engine.SetService<contracts::Analytics>(manager);
}

}  // namespace analytics
