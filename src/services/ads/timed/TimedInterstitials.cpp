#include "services/ads/timed/TimedInterstitials.h"

namespace ads::timed {

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace ads::timed
