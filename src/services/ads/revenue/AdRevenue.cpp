#include "services/ads/revenue/AdRevenue.h"

namespace ads::revenue {

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace ads::revenue
