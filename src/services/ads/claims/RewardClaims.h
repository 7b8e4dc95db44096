#pragma once
// The rewarded ad's claim at the back end: a reward is paid only against the
// back end's record of the ad network's signed server-side reward callback
// for that one showing, only once, and by the amount the back end's
// placement table gives the placement.
//
//   ads::claims::ClaimReward(ad.impressionId, "Free_Coins", [](const ads::claims::ClaimAnswer& answer) {
//     if (answer.granted && answer.rewardAmount) ...pay *answer.rewardAmount...;
//   });
//
// onDone runs once, on a later frame: not granted when the back end has no
// record, the reward was claimed before, the back end cannot be reached, or
// its answer did not come within the wait.

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace ads::claims {

struct ClaimAnswer {
  bool granted = false;
  // The back end's amount for the placement ("rewardAmount", with its
  // "rewardName"): none when its table names none for the placement.
  std::optional<double> rewardAmount;
  std::string rewardName;
};

using ClaimDone = std::function<void(const ClaimAnswer& answer)>;

void ClaimReward(const std::string& impressionId, const std::string& placement, ClaimDone onDone);

void InstallForRun(engine::Engine& engine);

}  // namespace ads::claims
