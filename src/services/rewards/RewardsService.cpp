#include "services/rewards/RewardsService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "contracts/Wallet.h"
#include "contracts/events/Festival.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/liveops/xp/XpRewards.h"
#include "services/rewards/RewardTableDownloads.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace rewards {

namespace {

constexpr const char* kTag = "[Rewards] ";

}  // namespace

// The tables themselves are read by the two loads; the registry needs only
// the downloaders, which the live-ops data pass starts.
void RewardsService::InitializeDependencies() { RegisterRewardDownloaders(); }

void RewardsService::LoadData() {
  const std::string text = Utilities::BasicUtilities::ReadTextFile(RewardDataFileName, true);
  std::optional<RewardTable> table = ReadRewardTable(text);
  if (!table) {
    engine::Log::Error(std::string(kTag) + std::string(RewardDataFileName) +
                       " does not read as the reward table; the table already held stays");
    return;
  }
  rewards_ = std::move(*table);
  reportedGroups_.clear();
}

void RewardsService::LoadGroupData() {
  const std::string text = Utilities::BasicUtilities::ReadTextFile(RewardGroupDataFileName, true);
  std::optional<RewardGroupTable> table = ReadRewardGroupTable(text);
  if (!table) {
    engine::Log::Error(std::string(kTag) + std::string(RewardGroupDataFileName) +
                       " does not read as the reward-group table; the table already held stays");
    return;
  }
  groups_ = std::move(*table);
  reportedGroups_.clear();
}

// The player-level rewards are the live-ops XP table's.
void RewardsService::LoadXpRewardData() {
  if (auto handler = liveops::xp::XpDependencies::XpRewardDataHandler()) handler->LoadData();
}

std::vector<contracts::RewardsData> RewardsService::GetRewardData(const std::string& rewardId) {
  Resolution found = ResolveRewards(rewardId, rewards_, groups_);
  if ((!found.cycle.empty() || !found.unknown.empty()) && reportedGroups_.insert(rewardId).second) {
    if (!found.cycle.empty())
      engine::Log::Error(std::string(kTag) + "reward group " + rewardId + " comes back to the group " + found.cycle +
                         " inside itself; it is cut off there");
    for (const std::string& member : found.unknown)
      engine::Log::Error(std::string(kTag) + "reward group " + rewardId + " names the unknown reward " + member +
                         "; it is left out");
  }
  return std::move(found.rewards);
}

std::optional<contracts::RewardIconData> RewardsService::GetRewardIconData(const std::string& rewardId) {
  if (auto single = rewards_.find(rewardId); single != rewards_.end()) return single->second.rewardIcon;
  if (auto group = groups_.find(rewardId); group != groups_.end()) return group->second.rewardIconData;
  return std::nullopt;
}

namespace {

// A multiplier below 1 would take from the player or pay nothing: the
// rewards are paid once.
int CheckedMultiplier(int multiplierValue) {
  if (multiplierValue >= 1) return multiplierValue;
  engine::Log::Error(std::string(kTag) + "a reward multiplier of " + std::to_string(multiplierValue) +
                     " is not one; the rewards are paid once");
  return 1;
}

// Held before the first coin is paid: the wallet redraws the counters as it
// pays, and a held grant must leave them for its flight to release (a false
// flag lets go of an earlier hold and redraws them).
void HoldHud(bool dontUpdateHud) { contracts::Get<contracts::MainMenu>().set_dontUpdateHUD(dontUpdateHud); }

const std::string& SourceType(const contracts::RewardsData& reward) {
  return reward.trackingValue.empty() ? reward.analyticsSource : reward.trackingValue;
}
const std::string& SourceName(const contracts::RewardsData& reward) {
  return reward.trackingValueAttri2.empty() ? reward.analyticsItem : reward.trackingValueAttri2;
}

contracts::CurrencySource SourceOf(const contracts::RewardsData& reward, bool named) {
  contracts::CurrencySource source{SourceType(reward)};
  if (named) source.name = SourceName(reward);
  return source;
}

}  // namespace

void RewardsService::Distribute(const contracts::RewardsData& reward, int multiplierValue,
                                contracts::RewardAmounts& credited) {
  if (reward.rewardValue < 0) {
    engine::Log::Error(std::string(kTag) + "reward " + reward.rewardID + " has a negative value; not paid");
    return;
  }
  contracts::Wallet& wallet = contracts::Get<contracts::Wallet>();
  const int64_t times = static_cast<int64_t>(reward.rewardValue) * multiplierValue;
  const contracts::CurrencySource source{"Rewards", reward.rewardID};
  switch (reward.rewardType) {
    case contracts::RewardDataType::Coins:
      credited.coins += wallet.Add(contracts::Currency::Coins, times, source);
      return;
    case contracts::RewardDataType::Gems:
      credited.gems += wallet.Add(contracts::Currency::Gems, times, source);
      return;
    case contracts::RewardDataType::NoBurn:
    case contracts::RewardDataType::JukeBox: {
      const contracts::BoosterType booster = reward.rewardType == contracts::RewardDataType::NoBurn
                                                 ? contracts::BoosterType::NoBurn
                                                 : contracts::BoosterType::Jukebox;
      // The festival keeps the booster counters; while no festival serves
      // them the boosters would vanish into its defaults, so they are named.
      if (!contracts::Get<contracts::Festival>().BoostersCounted()) {
        engine::Log::Warning(
            std::string(kTag) + "reward " + reward.rewardID + ": " + std::to_string(reward.rewardValue) + " " +
            contracts::RewardDataTypeName(reward.rewardType) + " not paid: the festival's counters are not built");
        return;
      }
      // The multiplier is for coins and gems only.
      contracts::Get<contracts::Festival>().AddBoosterCount(booster, reward.rewardValue);
      (booster == contracts::BoosterType::NoBurn ? credited.noBurn : credited.jukebox) += reward.rewardValue;
      return;
    }
    case contracts::RewardDataType::KCash:
    case contracts::RewardDataType::CoinMultiplier:
    case contracts::RewardDataType::XPMultiplier:
    case contracts::RewardDataType::NoAds:
      // The feature offering one of these pays it itself (the partner
      // wallet, the no-ads offer); the grant changes no balance.
      engine::Log::Info(std::string(kTag) + "reward " + reward.rewardID + " of kind " +
                        contracts::RewardDataTypeName(reward.rewardType) +
                        " has no counter here; no balance changes (its feature pays it)");
      return;
  }
}

contracts::RewardAmounts RewardsService::GiveRewards(const std::vector<contracts::RewardsData>& rewards,
                                                     bool dontUpdateHud, engine::Vector3 flyFrom, bool trackAnalytics,
                                                     int multiplierValue) {
  multiplierValue = CheckedMultiplier(multiplierValue);
  HoldHud(dontUpdateHud);
  contracts::RewardAmounts credited;
  for (const contracts::RewardsData& reward : rewards) Distribute(reward, multiplierValue, credited);
  // The coins are paid above; a flight from flyFrom would be decoration only
  // and the game has none for these rewards yet.
  (void)flyFrom;
  // One point per grant, whatever it held.
  PlayerExperience::IncreaseXPForSourceAndSync();
  if (trackAnalytics) TrackRewards(rewards);
  return credited;
}

contracts::RewardAmounts RewardsService::GiveRewards(const contracts::RewardsData& reward, bool dontUpdateHud,
                                                     engine::Vector3 flyFrom, bool trackAnalytics,
                                                     int multiplierValue) {
  multiplierValue = CheckedMultiplier(multiplierValue);
  HoldHud(dontUpdateHud);
  contracts::RewardAmounts credited;
  Distribute(reward, multiplierValue, credited);
  (void)flyFrom;
  PlayerExperience::IncreaseXPForSourceAndSync();
  if (trackAnalytics) TrackReward(reward);
  return credited;
}

// The reports carry the amounts before the multiplier, as the game always
// reported them; the first record's tracking fields stand for the list.
void RewardsService::TrackRewards(const std::vector<contracts::RewardsData>& rewards) {
  if (rewards.empty()) return;
  int64_t coins = 0, gems = 0, jukebox = 0, noBurn = 0;
  for (const contracts::RewardsData& reward : rewards) {
    switch (reward.rewardType) {
      case contracts::RewardDataType::Coins:
        coins += reward.rewardValue;
        break;
      case contracts::RewardDataType::Gems:
        gems += reward.rewardValue;
        break;
      case contracts::RewardDataType::JukeBox:
        jukebox += reward.rewardValue;
        break;
      case contracts::RewardDataType::NoBurn:
        noBurn += reward.rewardValue;
        break;
      default:
        break;
    }
  }
  // Boosters the festival could not count were not paid: reporting them as
  // sourced would name boosters the player never got.
  if (!contracts::Get<contracts::Festival>().BoostersCounted()) jukebox = noBurn = 0;
  const contracts::RewardsData& first = rewards.front();
  if (coins != 0 || gems != 0) {
    Global::milestoneNum = first.trackingValueMetric3;
    Global::pitchID = first.trackingValueAttri3;
    Global::offerID = "";
    contracts::Get<contracts::Wallet>().ReportSourced(coins, gems, SourceOf(first, true));
  }
  if (jukebox != 0)
    TrackBooster(static_cast<int>(jukebox), SourceType(first), contracts::RewardDataType::JukeBox,
                 first.trackingValueAttri3);
  if (noBurn != 0)
    TrackBooster(static_cast<int>(noBurn), SourceType(first), contracts::RewardDataType::NoBurn,
                 first.trackingValueAttri3);
}

// One record reports alone: a coin or gem record even for 0, and without a
// milestone, a source name or a pitch.
void RewardsService::TrackReward(const contracts::RewardsData& reward) {
  switch (reward.rewardType) {
    case contracts::RewardDataType::NoBurn:
    case contracts::RewardDataType::JukeBox:
      if (contracts::Get<contracts::Festival>().BoostersCounted())
        TrackBooster(reward.rewardValue, SourceType(reward), reward.rewardType, "");
      return;
    case contracts::RewardDataType::Coins:
    case contracts::RewardDataType::Gems: {
      const bool coins = reward.rewardType == contracts::RewardDataType::Coins;
      Global::pitchID = "";
      Global::offerID = "";
      contracts::CurrencySource source = SourceOf(reward, false);
      source.name = std::string_view();
      contracts::Get<contracts::Wallet>().ReportSourced(coins ? reward.rewardValue : 0, coins ? 0 : reward.rewardValue,
                                                        source);
      return;
    }
    default:
      return;
  }
}

void RewardsService::TrackBooster(int count, const std::string& trackingValue, contracts::RewardDataType type,
                                  const std::string& attrib3) {
  contracts::EventAnalyticsSlots slots;
  slots.CustomMetric1 = count;
  slots.CustomAttrib1 = trackingValue;
  slots.CustomAttrib2 = contracts::GetBoosterName(
      type == contracts::RewardDataType::JukeBox ? contracts::BoosterType::Jukebox : contracts::BoosterType::NoBurn);
  slots.CustomAttrib3 = attrib3;
  // Answered only while it goes out: afterwards a booster_sourced report is
  // the festival's own, read from the festival's slots.
  boosterReport_ = std::move(slots);
  struct Sent {
    std::optional<contracts::EventAnalyticsSlots>& report;
    ~Sent() { report.reset(); }
  } sent{boosterReport_};
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(contracts::AnalyticsEventName::booster_sourced);
}

const contracts::EventAnalyticsSlots* RewardsService::BoosterReport() {
  return boosterReport_ ? &*boosterReport_ : nullptr;
}

bool RewardsService::HasLowCurrency(const std::vector<contracts::RewardsData>& prices) {
  contracts::Wallet& wallet = contracts::Get<contracts::Wallet>();
  for (const contracts::RewardsData& price : prices) {
    if (price.rewardType == contracts::RewardDataType::Coins &&
        price.rewardValue > wallet.Balance(contracts::Currency::Coins))
      return true;
    if (price.rewardType == contracts::RewardDataType::Gems &&
        price.rewardValue > wallet.Balance(contracts::Currency::Gems))
      return true;
  }
  return false;
}

contracts::RewardAmounts RewardsService::DeductCurrencies(const std::vector<contracts::RewardsData>& prices,
                                                          const std::string& sinkType, int itemLevel) {
  contracts::Wallet& wallet = contracts::Get<contracts::Wallet>();
  contracts::RewardAmounts spent;
  // The report names the prices it took, in order; one that took none names
  // nothing, never an earlier spend's item.
  std::optional<std::string> taken;
  for (const contracts::RewardsData& price : prices) {
    const bool coins = price.rewardType == contracts::RewardDataType::Coins;
    if (!coins && price.rewardType != contracts::RewardDataType::Gems) continue;
    if (price.rewardValue < 0) {
      engine::Log::Error(std::string(kTag) + "price " + price.rewardID + " is below 0; nothing is taken for it");
      continue;
    }
    const contracts::Currency currency = coins ? contracts::Currency::Coins : contracts::Currency::Gems;
    // The wallet takes nothing it cannot cover.
    if (!wallet.Spend(currency, price.rewardValue, {sinkType, price.rewardID})) {
      engine::Log::Warning(std::string(kTag) + "Not enough " + (coins ? "Coins" : "Gems") + " to deduct " +
                           std::to_string(price.rewardValue));
      continue;
    }
    (coins ? spent.coins : spent.gems) += price.rewardValue;
    taken = taken ? *taken + "," + price.rewardID : price.rewardID;
  }
  PlayerExperience::IncreaseXPForSourceAndSync();
  contracts::Get<contracts::Wallet>().ReportSpent(spent.coins, spent.gems, {sinkType, contracts::SourceName(taken)},
                                                  itemLevel);
  return spent;
}

void InstallRewardsForRun(engine::Engine& engine) {
  engine.SetService<contracts::Rewards>(std::make_shared<RewardsService>());
}

}  // namespace rewards
