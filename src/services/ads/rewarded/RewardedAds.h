#pragma once
// The rewarded placements: one show flow for every placement (guards, wait,
// connection and readiness checks, analytics, the show), the reward step
// bound to the ad that earned it, and the owning features' reward hooks.

#include <functional>

#include "contracts/Ads.h"

namespace engine {
class Engine;
}

namespace ads::rewarded {

// The contract's rewarded members (contracts::Ads), in its order.
bool IsRewardedAdAvailable(contracts::AdPlacement placement);
void ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool playedToEnd)> onClosed);
int reducePercentForExteriorUpgradeSpeedup();
int GetRewardAmountForLevelEarningBooster(int basicAmount);

void InstallForRun(engine::Engine& engine);

}  // namespace ads::rewarded
