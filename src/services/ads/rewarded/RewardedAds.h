#pragma once
// The rewarded placements: one show flow for every placement (guards, wait,
// connection and readiness checks, analytics, the show), the reward step
// bound to the ad that earned it, and the owning features' reward hooks.
//
//   ads::rewarded::ShowAdForFreeCoin();              // the store's free-coins button
//   ads::rewarded::ShowRewardedAd(contracts::AdPlacement::Interior_Upgrade_Speedup,
//                                 [](bool granted) { if (granted) ...take time off...; });
//
// A rewarded ad pays only on its own reward event: the event names the
// showing (its impressionId) and the placement that showing was asked for,
// and the reward is paid for that placement, never for whichever placement
// happens to be in flight when the event arrives. Before paying, the back
// end's record of the network's reward callback for that showing must
// answer granted (ads::claims::ClaimReward); each showing pays once, and a
// placement whose reward is an amount (the free coins, the result screen's
// doubling percent, the exterior speed-up's percent, the capped TV's gems)
// pays the amount the back end's answer names, never the game's own. An ad
// hidden without its reward event pays nothing; a tap pays nothing.
//
// Main thread only. The waits run on a small object kept across scene loads.

#include <functional>
#include <string>

#include "contracts/Ads.h"
#include "engine/core/Event.h"
#include "services/ads/claims/RewardClaims.h"

namespace engine {
class Engine;
}

namespace ads::system {
class AdsSystemManager;
}

namespace ads::rewarded {

// The contract's rewarded members (contracts::Ads), in its order.
bool IsRewardedAdAvailable(contracts::AdPlacement placement);
// Raised when the ads module reports a rewarded ad loaded, whichever
// placement asked for it. Its listeners outlive a run's front: each front
// in use relays to it.
engine::Event<>& RewardedAdReady();
// Asks the front in use for a rewarded ad of the placement; nothing without
// a front.
void LoadRewardedAd(contracts::AdPlacement placement);
// Runs the placement's show flow; onClosed is told true once the ad's reward
// has been granted by the back end and paid, false when the flow ends without
// a reward (offline, no ad ready, the ad failed, was closed early, or the
// back end refused). Called once per flow, also when no ad is shown.
void ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool playedToEnd)> onClosed);
int reducePercentForExteriorUpgradeSpeedup();
// basicAmount x the level-earning percent / 100, kept as the amount the
// result screen's doubling ad pays for this level.
int GetRewardAmountForLevelEarningBooster(int basicAmount);

// --- The show operations, one per placement (AdManager.ShowAdFor...) ---
void ShowAdForLevelEarningBooster();
void ShowAdForFreeCoin();
void ShowAdForExteriorUpgradeSpeedUp();
void ShowAdForInteriorUpgradeSpeedUp(const std::string& upgradeName, int upgradeLevel, bool isForIngredient);
void ShowAdForForRvfLifeRegain();
void ShowAdForStreakEventRestore();
void ShowAdForDailyReward();
void ShowAdForRollingOffers();
void ShowAdForKinoa();
void ShowAdForVored();
void ShowAdForFreeSpin();
void ShowAdForCappedTV();
void ShowAdForPartyBus();
// A free slot of a deal: the deal's id and the tapped slot's reward id (empty:
// every reward of the deal). The deal's rewards are paid by its hook.
void ShowAdForLTDOTD_Rewards(const std::string& cycleId, const std::string& rewardIdForClickedSlot);

// --- The reward amounts ("AdsData", else the authored defaults) ---
int rewardCoinAmountForFreeCoin();
int rewardPercentForLevelEarningBooster();
int rewardAmountForLevelEarningBooster();

// --- Reward hooks (AdManager.onAdRewardFor...) ---
// The hook a feature attaches for a placement whose reward it pays itself
// (the festival's life, the streak, the daily reward, the rolling offers,
// Kinoa, Vored, the deal slots, the party bus). Called once per granted ad of
// that placement, after the back end granted it; an empty hook detaches.
// A granted ad of a placement with no hook attached pays nothing and says so
// in the log.
void SetRewardHook(contracts::AdPlacement placement, std::function<void()> hook);

// --- For tests ---
// The claim at the back end (ads::claims::ClaimReward by default).
using ClaimFunction =
    std::function<void(const std::string& impressionId, const std::string& placement, claims::ClaimDone)>;
void SetClaimForTests(ClaimFunction claim);
// The ads module's front the flow uses (ads::system::Front() by default);
// subscribes to its events. Null goes back to the run's front.
void UseFrontForTests(system::AdsSystemManager* front);
// Forgets every flow, showing, hook and amount.
void ResetForTests();

void InstallForRun(engine::Engine& engine);

}  // namespace ads::rewarded
