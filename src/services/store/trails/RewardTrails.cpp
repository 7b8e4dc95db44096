#include "services/store/trails/RewardTrails.h"

namespace store::trails {

void PlayTrailEffect(const std::string& /*rewardId*/, const engine::Rect& /*from*/, std::function<void()> /*onDone*/) {}

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::trails
