#include "services/ads/rewarded/RewardedAds.h"

namespace ads::rewarded {

bool IsRewardedAdAvailable(contracts::AdPlacement /*placement*/) { return false; }
void ShowRewardedAd(contracts::AdPlacement /*placement*/, std::function<void(bool playedToEnd)> onClosed) {
  if (onClosed) onClosed(false);
}
int reducePercentForExteriorUpgradeSpeedup() { return 50; }
int GetRewardAmountForLevelEarningBooster(int basicAmount) { return basicAmount; }

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace ads::rewarded
