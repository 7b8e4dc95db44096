#include "services/ads/claims/RewardClaims.h"

namespace ads::claims {

void ClaimReward(const std::string& /*impressionId*/, const std::string& /*placement*/,
                 std::function<void(bool granted)> onDone) {
  if (onDone) onDone(false);
}

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace ads::claims
