#pragma once
// The rewarded ad's claim at the back end: a reward is paid only against the
// back end's record of the ad network's server-side reward callback for that
// one showing, and only once.
//
//   ads::claims::ClaimReward(ad.impressionId, "Free_Coins", [](bool granted) {
//     if (granted) ...pay...;
//   });
//
// onDone runs once, on a later frame: false when the back end has no record,
// the reward was claimed before, the back end cannot be reached, or its
// answer did not come within the wait.

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace ads::claims {

void ClaimReward(const std::string& impressionId, const std::string& placement,
                 std::function<void(bool granted)> onDone);

void InstallForRun(engine::Engine& engine);

}  // namespace ads::claims
