#include "services/ads/adapters/Adapters.h"

namespace ads::adapters {

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace ads::adapters
