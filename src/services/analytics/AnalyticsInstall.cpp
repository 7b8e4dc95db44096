#include "services/analytics/AnalyticsInstall.h"

#include <memory>

#include "contracts/Analytics.h"
#include "engine/core/Engine.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/consent/ConsentFormHelper.h"

namespace analytics {

void InstallAnalyticsForRun(engine::Engine& engine) {
  auto manager = std::make_shared<AnalyticsManager>();
  manager->set_consentAllowsIds([] { return ConsentFormHelper::ConsentAllowsIds(); });
  engine.SetService<contracts::Analytics>(manager);
}

}  // namespace analytics
