#include "services/ads/system/AdsSystem.h"

namespace ads::system {

AdsSystemManager* Front() { return nullptr; }

void LaunchTestSuit() {}

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace ads::system
