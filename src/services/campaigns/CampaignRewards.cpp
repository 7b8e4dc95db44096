/*
 * Pays the multiplier and no-ads rewards of a campaign and works out the texts and numbers its
 * views draw. Payments go through the wallet, the experience and the offers contracts, with
 * amounts reckoned in 64 bits and clamped before they are narrowed. A coin payment also sends its
 * own sourced-currency report, while an experience payment recalculates the level and may open the
 * level-up screen. The remaining functions keep no state and only turn their input, or the current
 * menu state, into text, a fraction or a position.
 */
#include "services/campaigns/CampaignRewards.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/LevelSession.h"
#include "contracts/MainMenu.h"
#include "contracts/Offers.h"
#include "contracts/Wallet.h"
#include "core/storage/Utility.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace campaigns {
namespace {

constexpr int64_t kMaxAmount = std::numeric_limits<int32_t>::max();

// Each amount passes through here before it is cast to 32 bits, so the cast can't wrap.
int64_t Held(int64_t value) { return std::clamp<int64_t>(value, 0, kMaxAmount); }

}  // namespace

// With a value of 2, 300 coins and 50 tips this gives 500; with 100 coins and 120 tips the product
// is -40 and 0 is paid.
int32_t MultipliedCoins(int rewardValue, int coinsCollected, int tipsEarned) {
  const int64_t withoutTips = int64_t{coinsCollected} - int64_t{tipsEarned};
  return static_cast<int32_t>(Held(int64_t{rewardValue} * withoutTips));
}

void TrackCurrenySourcedAnalytics(int64_t gcSourcedValue, int64_t pcSourcedValue) {
  GameManagerWallet::AddMonetized(gcSourcedValue, pcSourcedValue);
  // The offer and pitch fields are overwritten before the report goes out and keep these values
  // afterwards.
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "";
  // The report's source type and name are the campaign's; the wallet sets
  // gcSourced and pcSourced as text and sends currency_sourced.
  contracts::Get<contracts::Wallet>().ReportSourced(gcSourcedValue, pcSourcedValue, {"Kinoa", "Kinoa Multiplier"});
}

// Several multipliers in one list are each paid in turn, and each is reckoned from the level's own
// totals, not from the one before. The result sums what was paid, with coins as the wallet's Add
// returned them.
MultiplierPayout DistributeRewardsForMultiplier(const std::vector<contracts::RewardsData>& rewardDatas) {
  using T = contracts::RewardDataType;
  MultiplierPayout paid;
  for (const contracts::RewardsData& reward : rewardDatas) {
    if (reward.rewardType == T::CoinMultiplier) {
      engine::Log::Info("[Kinoa Coin Multiplier] Invoked");
      const int base = contracts::Get<contracts::LevelSession>().coinsCollected();
      const int64_t withoutTip = int64_t{base} - Global::tipEarnedInCurrentLevel;
      const int32_t coins = MultipliedCoins(reward.rewardValue, base, Global::tipEarnedInCurrentLevel);
      engine::Log::Info(engine::Format(
          "[Kinoa Coin Multiplier] Rewarded Value - {0}, base Amount - {1} and base Amount Without tip - {2}", coins,
          base, withoutTip));
      paid.coins += contracts::Get<contracts::Wallet>().Add(contracts::Currency::Coins, coins,
                                                            {"Kinoa", std::string_view("Kinoa Multiplier")});
      TrackCurrenySourcedAnalytics(coins, 0);
    } else if (reward.rewardType == T::XPMultiplier) {
      const int32_t before = PlayerExperience::PX();
      engine::Log::Info(engine::Format(
          "[Kinoa XP Multiplier] XP before Reward - {0} , Toal Xp earned in the level - {1} , Reward Multipler Value "
          "- {2}",
          before, Global::totalXpEarnedPerLevel, reward.rewardValue));
      const int64_t added = Held(int64_t{reward.rewardValue} * Global::totalXpEarnedPerLevel);
      // The sum is clamped again because two amounts that each fit can overflow together:
      // 2147483000 held and 2000 added ends at 2147483647.
      PlayerExperience::set_PX(static_cast<int32_t>(Held(int64_t{before} + added)));
      // Read back after the set, so a sum cut at the limit counts only the part that was gained,
      // 647 in that example.
      paid.xp += PlayerExperience::PX() - int64_t{before};
      engine::Log::Info(engine::Format("[Kinoa XP Multiplier] XP after Reward - {0}", PlayerExperience::PX()));
      // Runs on the new experience and before the level-up question below; keep that order.
      PlayerExperience::CalculatePlayerExperience();
      if (Global::isPlayerLevelUp()) contracts::Get<contracts::MainMenu>().ShowPlayerLevelUp();
      engine::Log::Info("[Kinoa XP Multiplier] Invoked");
    }
  }
  return paid;
}

// Several no-ads rewards lead to a single grant. A list without one is a success, so the caller
// sees false only for a grant that failed.
bool GrantNoAdsRewards(const std::vector<contracts::RewardsData>& rewards) {
  const bool any = std::any_of(rewards.begin(), rewards.end(), [](const contracts::RewardsData& reward) {
    return reward.rewardType == contracts::RewardDataType::NoAds && reward.rewardValue > 0;
  });
  if (!any) return true;
  if (contracts::Get<contracts::Offers>().GrantNoAdsReward("Kinoa")) return true;
  engine::Log::Error("[Kinoa] The no-ads offer could not keep a campaign's no-ads reward");
  return false;
}

std::string PlacementOfState(StateID state) {
  static const std::map<StateID, std::string> inAppPlacementState = {
      {StateID::CitySelectionState, "city_selection"},
      {StateID::LevelSelectionState, "level_selection"},
      {StateID::LevelResultState, "level_result"},
      {StateID::StoreMenuState, "iap_store"},
      {StateID::PauseMenuState, "pause_menu"},
      {StateID::UpgradeMenuState, "interior_upgrade"},
      {StateID::ExteriorUpgradeState, "exterior_upgrade"},
  };
  auto it = inAppPlacementState.find(state);
  // A state missing from the table falls back to its own name, so a new state still gives some
  // placement text.
  return it != inAppPlacementState.end() ? it->second : StateIDName(state);
}

std::string GetCurrentPlacementBasedOnState() {
  MenuSystem* menus = MenuSystem::instance();
  if (!menus) return {};
  return PlacementOfState(menus->CurrentStateID());
}

std::string CountdownText(engine::TimeSpan remaining) {
  return Vessik::Core::Utilities::Utility::ToTimeFormatThreeDigit(remaining);
}

// The cut goes toward zero, so the text doesn't show a point before it is reached: 599.9 of 1000
// reads "599/1000".
std::string MilestoneProgressText(double currentProgress, int64_t maxScore) {
  return std::to_string(static_cast<int64_t>(std::trunc(currentProgress))) + "/" + std::to_string(maxScore);
}

// The guard keeps a campaign without milestones from dividing by zero. The result has no upper
// limit: 1200 of 1000 gives 1.2.
float MilestoneFraction(double currentProgress, int64_t maxScore) {
  if (maxScore <= 0) return 0.0f;
  return static_cast<float>(currentProgress / static_cast<double>(maxScore));
}

// A bar 400 units wide at scale 0.5 with its left end at 100 puts a fraction of 0.6 at 100 + 400 *
// 0.6 * 0.5 = 220.
float MarqueWorldX(float left, float width, float scale, float fraction) { return left + width * fraction * scale; }

// Amounts are replaced and not summed: coins 100 followed by coins 50 gives 50. The two flags tell
// a reward of 0 from no reward of that type.
CoinsAndGems CoinsAndGemsOf(const std::vector<contracts::RewardsData>& rewards) {
  CoinsAndGems values;
  for (const contracts::RewardsData& reward : rewards) {
    if (reward.rewardType == contracts::RewardDataType::Coins) {
      values.coins = reward.rewardValue;
      values.hasCoins = true;
    } else if (reward.rewardType == contracts::RewardDataType::Gems) {
      values.gems = reward.rewardValue;
      values.hasGems = true;
    }
  }
  return values;
}

}  // namespace campaigns
