#include "services/offers/rollingoffers/RollingOffersInstall.h"

#include "engine/core/Engine.h"

namespace offers::rollingoffers {

void InstallRollingOffersForRun(engine::Engine& /*engine*/) {}

}  // namespace offers::rollingoffers
