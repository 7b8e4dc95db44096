#pragma once
// The rewarded flow's per-placement steps: the tap and show analytics, and
// the reward step that pays a granted ad of a placement (coins, gems, the
// speed-ups' analytics, the capped TV, the free spin) or calls the reward
// hook of the feature that pays it.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "contracts/Ads.h"

namespace ads::system {
class AdsSystemManager;
}

namespace ads::manager {
class AdManager;
}

namespace ads::rewarded {

// The ads module's front the flow uses: the run's, or a test's.
system::AdsSystemManager* FrontInUse();

// What a show operation knows of its ad beyond the placement.
struct FlowContext {
  std::string upgradeName;  // the kitchen upgrade's name (interior speed-up)
  int upgradeLevel = 0;
  bool isForIngredient = false;
  std::string dealId;        // the deal of a free deal slot
  std::string dealRewardId;  // the tapped slot's reward id, empty for all
};

// The tap analytics' label of the placement.
std::string TapLabelOf(contracts::AdPlacement placement, const FlowContext& context);
// Global.pitchID, then "swrve_ads_tapped"; zeroed first clears the sourced
// experience.
void WriteTapAnalytics(const std::string& label, bool zeroed);
// Global.placementName and the placement's custom fields, then
// "ad_waswatched" when asked.
void WriteShowStepAnalytics(contracts::AdPlacement placement, const FlowContext& context, bool wasWatched);

// Pays one granted ad of the placement. hooks are the features' reward hooks;
// callerWaits: the flow's caller is told of the grant right after (its
// answer is the hook of the kitchen and exterior speed-ups). grantedAmount:
// the back end's amount for the placement, which the placements whose
// reward is an amount pay (the free coins' coins, the doubling's and the
// exterior speed-up's percent, the capped TV's gems); without one they pay
// nothing, and the log says so. False when it paid nothing for that reason.
bool RewardForPlacement(contracts::AdPlacement placement, const FlowContext& context,
                        const std::map<contracts::AdPlacement, std::function<void()>>& hooks, bool callerWaits,
                        const std::optional<double>& grantedAmount);

// After a rewarded ad closed: a party bus or free spin paid during it lets
// the main music play again (not on the casino's screens).
void AfterBoosterClosed();

// The capped TV's and the free spin's waits.
bool CappedTvWaitRunning();
bool FreeSpinCoolDownRunning();

// One flag of the scene's ad manager (its per-scene state); a scene without a
// manager lends a spare flag that is false each time it is asked for.
bool& SceneFlag(bool manager::AdManager::*flag);

}  // namespace ads::rewarded
