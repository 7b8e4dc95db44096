// The rewarded flow's state until the ad manager (manager/) keeps it.
#include "services/ads/manager/AdManager.h"

namespace ads::manager {

RewardedFlowState& RewardedState() {
  static RewardedFlowState state;
  return state;
}

}  // namespace ads::manager
